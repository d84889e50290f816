// corvel-cli offgame and results: a solitaire game saved with two battles sent to the table is
// described, refused what the rules refuse (nothing written), and taken on once both results are
// entered, into the next orders phase.
#include <gtest/gtest.h>

#include "engine/combat/off_game_results.h"
#include "engine/shell/exchange_states.h"
#include "engine/state/record_io.h"
#include "support/off_game_fixture.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

// The game is played in process up to its battle phase, two battles are sent to the table, and the
// record is saved. From then on only the command-line tool touches the files.
TEST(CorvelCliOffGame, DescribesRefusesAndEntersTheResultsBattleByBattle) {
    test::TempFolder folder;
    const auto run = [&](const std::string& arguments) {
        return test::RunCommand(CORVEL_CLI, arguments, folder.path());
    };
    Game game;
    const std::vector<int> battles = test::PlayToBattlePhase(game);
    // At least two battles are needed, so that entering one result still leaves the other one
    // pending.
    ASSERT_GE(battles.size(), 2u);
    test::SendToTheTable(game, battles[0]);
    test::SendToTheTable(game, battles[1]);
    // The pending mark returns the first battle that waits, so b0 is the one the tool should list
    // first.
    ASSERT_EQ(MarkOffGameResultsPending(game), battles[0]);
    ASSERT_EQ(WriteRecord(game.state, folder / "table.adx"), "");
    const std::string table = test::ShellQuoted(folder / "table.adx");
    const int b0 = battles[0], b1 = battles[1];
    const int division = ListedDivisions(game.state, b0, kSideFrance).front();
    // before refers into game.state, which is not changed again, so it keeps the division's
    // pre-battle strength and morale for the checks below.
    const Division& before = game.state.Division(division);
    const std::string name = before.DivisionName.Str();
    // absent ends at the first division, counting from 1, that is not in a battle; it drives the
    // "did not fight" refusal.
    int absent = 1;
    while (game.state.Division(absent).InBattle)
        ++absent;

    const test::CommandResult described = run("offgame " + table);
    ASSERT_EQ(described.exitCode, 0) << described.err;
    // rfind at position 0 matches only at the very start, so the output must open with b0's
    // heading; b1 comes later on its own line.
    EXPECT_EQ(described.out.rfind("Battle " + std::to_string(b0) + " at ", 0), 0u) << described.out;
    EXPECT_NE(described.out.find("\nBattle " + std::to_string(b1) + " at "), std::string::npos);
    EXPECT_NE(described.out.find("Start : "), std::string::npos);
    EXPECT_NE(described.out.find("French forces\n  " + std::to_string(division) + "  " + name),
              std::string::npos)
        << described.out;

    // out.adx must stay absent through every refusal; only the first accepted command creates it.
    const std::string out = test::ShellQuoted(folder / "out.adx");
    const std::string head = "results " + table + " --out " + out + " --battle ";
    const std::string d = " --division " + std::to_string(division);
    const std::string strength = std::to_string(before.Strength.Get());
    // Each refused command is paired with a fragment its error must contain.
    const struct {
        std::string arguments;
        std::string why;
    } refused[] = {
        {head + std::to_string(b0) + " --winner france" + d + " --strength " +
             std::to_string(before.Strength + 1),
         "what is left after the battle is 0 to " + strength},
        {head + std::to_string(b0) + " --winner france" + d + " --fatigue 13", "0 to 12, not 13"},
        {head + std::to_string(b0) + " --winner france" + d + " --morale brave", "not brave"},
        {head + std::to_string(b0) + " --winner france --strength 3" + d, "give --division N"},
        {head + std::to_string(b0) + " --winner nobody", "not nobody"},
        {head + "15 --winner draw", "Battle 15 was not sent to the table."},
        {head + std::to_string(b0) + " --winner france --division " + std::to_string(absent),
         "did not fight"},
    };
    // Each refusal must exit with 2, give its reason on stderr and still leave out.adx unwritten.
    for (const auto& c : refused) {
        const test::CommandResult r = run(c.arguments);
        EXPECT_EQ(r.exitCode, 2) << c.arguments;
        EXPECT_NE(r.err.find(c.why), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(folder / "out.adx")) << c.arguments;
    }

    // The first battle: two points lost, morale as it was shown.
    const std::string word = before.Morale == 0   ? "shattered"
                             : before.Morale <= 3 ? "wavering"
                             : before.Morale <= 6 ? "brittle"
                             : before.Morale <= 9 ? "steady"
                                                  : "confident";
    const test::CommandResult first =
        run(head + std::to_string(b0) + " --winner france" + d + " --strength " +
            std::to_string(before.Strength - 2) + " --morale " + word + " --seed 5");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_NE(first.out.find("Still waiting for the result of battle " + std::to_string(b1)),
              std::string::npos)
        << first.out;
    // After one battle the mark stays set. The two lost points show both in Strength and in
    // BattleLosses.
    GameState half = ReadRecord(folder / "out.adx").state.value();
    EXPECT_EQ(half.Header().OffGameResultsPending, 1);
    EXPECT_EQ(half.Battle(b0).Winner, kSideFrance);
    EXPECT_EQ(half.Division(division).Strength, before.Strength - 2);
    EXPECT_EQ(half.Division(division).BattleLosses, 2);
    EXPECT_EQ(half.Division(division).Morale, before.Morale);

    // The second: the day closes and the next orders phase begins.
    const std::string last = test::ShellQuoted(folder / "last.adx");
    // The second command reads the first one's output. Its winner is given with no division, and
    // entering this last pending result closes the day.
    const test::CommandResult second = run("results " + out + " --out " + last + " --battle " +
                                           std::to_string(b1) + " --winner coalition --seed 5");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_NE(second.out.find("Next: orders of "), std::string::npos) << second.out;
    const GameState done = ReadRecord(folder / "last.adx").state.value();
    EXPECT_EQ(done.Header().OffGameResultsPending, 0);
    EXPECT_EQ(done.Header().InputMode, 1);
    EXPECT_EQ(done.Battle(b1).Winner, kSideCoalition);
    // Once both results are in, the record validates and offgame finds nothing left to describe.
    EXPECT_EQ(run("validate " + last).out, "valid\n");
    EXPECT_EQ(run("offgame " + last).out,
              "No battle of this game waits for a result from the table.\n");
}

// In a two-player game the results are entered by the side whose turn the file gives, with its
// password; then the battles' replay goes to France.
TEST(CorvelCliOffGame, ATwoPlayerGameTakesItsResultsWithThePasswordThenGoesToFrance) {
    test::TempFolder folder;
    const auto run = [&](const std::string& arguments) {
        return test::RunCommand(CORVEL_CLI, arguments, folder.path());
    };
    Game game;
    const int battle = test::PlayHotseatToTheTable(game);
    ASSERT_NE(battle, 0);
    ASSERT_EQ(WriteRecord(game.state, folder / "hotseat.adx"), "");
    const std::string command = "results " + test::ShellQuoted(folder / "hotseat.adx") + " --out " +
                                test::ShellQuoted(folder / "out.adx") + " --battle " +
                                std::to_string(battle) + " --winner draw --seed 2 --password ";

    // The refusal names the Coalition, so the file gives the Coalition's turn; a wrong password
    // writes nothing.
    const test::CommandResult wrong = run(command + "Ney1");
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_NE(wrong.err.find("wrong password for the Coalition"), std::string::npos) << wrong.err;
    EXPECT_FALSE(std::filesystem::exists(folder / "out.adx"));

    const test::CommandResult entered = run(command + "Karl2");
    ASSERT_EQ(entered.exitCode, 0) << entered.err;
    const GameState out = ReadRecord(folder / "out.adx").state.value();
    EXPECT_EQ(out.Battle(battle).Winner, kDraw);
    EXPECT_EQ(out.Header().OffGameResultsPending, 0);
    // The exchange step is read back from the record, and the printed "Next:" line must use that
    // step's row name.
    EXPECT_EQ(ExchangeStateOf(out), ExchangeState::FranceBattleReplay);
    EXPECT_NE(
        entered.out.find("Next: " + std::string(RowOf(ExchangeState::FranceBattleReplay).name)),
        std::string::npos)
        << entered.out;
}

}  // namespace
}  // namespace corvel
