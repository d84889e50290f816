// corvel-cli turn: a game by e-mail between two folders, each half-turn a run of its own on the
// file the other player sent, gives the same game as the same seed and orders played on at one
// computer; with the documented file names, one close of the day per day, the passwords checked
// and a half-turn that cannot be played twice.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "engine/command/compose_orders.h"
#include "engine/command/send_orders.h"
#include "engine/shell/exchange_states.h"
#include "engine/shell/passwords.h"
#include "engine/state/record_io.h"
#include "engine/turn/headless_day.h"
#include "support/armies_in_contact.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

constexpr const char* kFrance = "Ney1";
constexpr const char* kCoalition = "Karl2";
constexpr int kDays = 10;
constexpr std::uint64_t kSeed = 11;

std::string Quoted(const std::filesystem::path& path) {
    return test::ShellQuoted(path);
}

int Count(const std::string& text, const std::string& words) {
    int count = 0;
    for (std::size_t at = text.find(words); at != std::string::npos; at = text.find(words, at + 1))
        ++count;
    return count;
}

int OtherSideOf(int side) {
    return side == kSideFrance ? kSideCoalition : kSideFrance;
}

// The orders of the script: on some half-turns the side sends one of its divisions still on the
// map toward where the enemy's first division stood at the start. Both games give them alike.
struct ScriptedOrder {
    int division = 0;
    HexPos objective;
};

std::optional<ScriptedOrder> OrderFor(const GameState& start, const GameState& now, int side,
                                      int turn) {
    if (turn != 1 && turn != 4 && turn != 7) return std::nullopt;
    const std::vector<int> own = test::DivisionsOnTheMap(now, side);
    if (own.empty()) return std::nullopt;
    const std::vector<int> enemy = test::DivisionsOnTheMap(start, OtherSideOf(side));
    const std::size_t pick = static_cast<std::size_t>(turn) % own.size();
    const Division& target = start.Division(enemy.front());
    return ScriptedOrder{own[pick], {target.DivisionColumn, target.DivisionRow}};
}

// The order as the division panel sends it; false when the rules refuse it now.
bool GiveOrder(Game& game, const ScriptedOrder& order) {
    if (!OpenOrdersOutsideTheWindow(game, 0).empty()) return false;
    ClearComposedDivisionOrder(game, order.division);
    if (!CanSetDivisionObjective(game, order.division, order.objective).empty()) return false;
    SetDivisionObjective(game, order.division, order.objective);
    if (!CanSendDivisionOrders(game, order.division).empty()) return false;
    SendDivisionOrders(game, order.division);
    CloseOrdersOutsideTheWindow(game);
    return true;
}

class CorvelCliTurn : public ::testing::Test {
  protected:
    test::CommandResult Run(const std::string& arguments) {
        return test::RunCommand(CORVEL_CLI, arguments, folder_.path());
    }
    // A new game by e-mail of scenario 5 with the armies together, so that battles come soon.
    std::filesystem::path NewGame() {
        const auto start = folder_ / "start.adx";
        const test::CommandResult made =
            Run("new --scenario 5 --game-type 4 --fog 2 --password-france " + std::string(kFrance) +
                " --exchange-name Duel --seed 3 --out " + Quoted(start));
        EXPECT_EQ(made.exitCode, 0) << made.err;
        GameState gs = ReadRecord(start).state.value();
        test::BringTheArmiesTogether(gs);
        EXPECT_EQ(WriteRecord(gs, start), "");
        return start;
    }
    test::TempFolder folder_;
};

TEST_F(CorvelCliTurn, TenDaysByEmailBetweenTwoFoldersEqualTheSameGameAtOneComputer) {
    const std::filesystem::path start = NewGame();
    const GameState initial = ReadRecord(start).state.value();
    const std::filesystem::path folders[3] = {{}, folder_ / "france", folder_ / "coalition"};
    std::filesystem::create_directories(folders[1]);
    std::filesystem::create_directories(folders[2]);
    std::filesystem::copy_file(start, folders[1] / "start.adx");

    // By e-mail: each half-turn is a run of corvel-cli in the player's folder on the file the
    // other sent, its result sent (copied) into the other's folder.
    std::filesystem::path received = folders[1] / "start.adx";
    std::vector<std::string> names;
    std::vector<std::pair<int, int>> ordersGiven;  // half-turn, side
    std::string printed;
    int halfTurns = 0;
    for (; halfTurns < 60; ++halfTurns) {
        const GameState gs = ReadRecord(received).state.value();
        if (gs.Header().GameOver || (gs.Header().TurnNumber == kDays + 1 &&
                                     ExchangeStateOf(gs) == ExchangeState::FranceReplay))
            break;
        const int side = SideToPlay(gs);
        ASSERT_NE(side, 0);
        if (const auto order = OrderFor(initial, gs, side, gs.Header().TurnNumber)) {
            const test::CommandResult given =
                Run("order " + Quoted(received) + " --out " + Quoted(received) + " --division " +
                    std::to_string(order->division) + " --objective " +
                    std::to_string(order->objective.column) + "," +
                    std::to_string(order->objective.row));
            if (given.exitCode == 0)
                ordersGiven.emplace_back(halfTurns, side);
            else
                EXPECT_NE(given.err.find("plans the day's battles"), std::string::npos)
                    << given.err;
        }
        const std::string password = side == kSideFrance ? kFrance : kCoalition;
        const test::CommandResult played =
            Run("turn " + Quoted(received) + " --password " + password + " --out-dir " +
                Quoted(folders[side]) + " --seed " + std::to_string(kSeed));
        ASSERT_EQ(played.exitCode, 0) << played.err;
        printed += played.out;
        std::smatch wrote;
        ASSERT_TRUE(std::regex_search(played.out, wrote, std::regex("Wrote (.*)\n"))) << played.out;
        const std::filesystem::path sent = wrote[1].str();
        EXPECT_EQ(sent.parent_path(), folders[side]);
        names.push_back(sent.filename().string());
        received = folders[OtherSideOf(side)] / sent.filename();
        std::filesystem::copy_file(sent, received,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    const GameState byEmail = ReadRecord(received).state.value();
    ASSERT_EQ(byEmail.Header().TurnNumber, kDays + 1);
    EXPECT_GE(ordersGiven.size(), 4u);

    // The documented names: the game's name, the turn, the sender's letter.
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(names[0], "Duel_1809E1F.ADX");
    EXPECT_EQ(names[1], "Duel_1809E2C.ADX");
    EXPECT_EQ(names[2], "Duel_1809E2F.ADX");
    for (const std::string& name : names)
        EXPECT_TRUE(std::regex_match(name, std::regex("Duel_1809E([1-9]|1[01])[FC]\\.ADX")))
            << name;
    // One close of the day, with its weather, for each of the ten days but the last, which
    // France closes in her next half-turn; battles were fought and watched on the way.
    EXPECT_EQ(Count(printed, "the day closed: weather"), kDays - 1) << printed;
    EXPECT_EQ(Count(printed, "the day moved"), kDays);
    EXPECT_GE(Count(printed, "resolved "), 1) << printed;

    // At one computer: the same start, seed and orders, half-turn after half-turn.
    Game game;
    game.state = initial.Clone();
    game.state.Header().ByEmail = 0;  // hotseat
    game.random.Seed(kSeed);
    for (int k = 0; k < halfTurns; ++k) {
        const int side = SideToPlay(game.state);
        if (const auto order =
                OrderFor(initial, game.state, side, game.state.Header().TurnNumber)) {
            const bool given = GiveOrder(game, *order);
            EXPECT_EQ(given, std::count(ordersGiven.begin(), ordersGiven.end(),
                                        std::pair<int, int>(k, side)) == 1)
                << "half-turn " << k;
        }
        if (PasswordToAsk(game.state) == PasswordAsk::Choose)
            SetPassword(game, side, kCoalition);
        else
            ASSERT_TRUE(
                CheckPassword(game.state, side, side == kSideFrance ? kFrance : kCoalition));
        PlayHalfTurn(game);
    }
    game.state.Header().ByEmail = 1;
    EXPECT_TRUE(game.state == byEmail) << "the e-mail game and the hotseat game differ";
}

TEST_F(CorvelCliTurn, PasswordsAreCheckedAndAHalfTurnIsPlayedOnce) {
    const std::filesystem::path start = NewGame();
    const auto out = folder_ / "out";
    const std::string outDir = " --out-dir " + Quoted(out);

    test::CommandResult r = Run("turn " + Quoted(start) + " --password ney1" + outDir);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("wrong password for France"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(out));

    r = Run("turn " + Quoted(start) + " --password Ney1" + outDir + " --seed 5");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("Next: the Coalition gives its first orders (CoalitionFirstOrders)"),
              std::string::npos)
        << r.out;
    const auto first = out / "Duel_1809E1F.ADX";
    ASSERT_TRUE(std::filesystem::exists(first));

    // The Coalition chooses its password on its first turn: one the game could not keep is
    // refused.
    r = Run("turn " + Quoted(first) + " --password 'Karl 2'" + outDir);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("chooses a password now"), std::string::npos) << r.err;
    r = Run("turn " + Quoted(first) + " --password Karl2 --out-dir " + Quoted(folder_ / "co"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto second = folder_ / "co" / "Duel_1809E2C.ADX";
    ASSERT_TRUE(std::filesystem::exists(second));
    EXPECT_EQ(ReadRecord(second).state->Side(kSideCoalition).Password(), "Karl2");

    // France's turn again, not the Coalition's: France's password, not the Coalition's.
    r = Run("turn " + Quoted(second) + " --password Karl2" + outDir);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("wrong password for France"), std::string::npos) << r.err;

    // The Coalition's half-turn once more from the file it came from: the later file in its
    // folder shows it was played.
    r = Run("turn " + Quoted(first) + " --password Karl2 --out-dir " + Quoted(folder_ / "co"));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("has been played already"), std::string::npos) << r.err;

    // Orders are given only by the side whose turn it is.
    r = Run("order " + Quoted(second) + " --out " + Quoted(folder_ / "x.adx") +
            " --side 2 --army 2 --objective 40,10");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("It is France's turn"), std::string::npos) << r.err;

    // A solitaire game is played with run; run does not play a two-player game.
    r = Run("run " + Quoted(second) + " --days 1 --out " + Quoted(folder_ / "x.adx"));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("corvel-cli turn"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace corvel
