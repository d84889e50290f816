// corvel-cli offgame FILE: prints, for each battle of a saved game that was sent to the table
// and waits for its result, the description the players take to the table.
// corvel-cli results FILE --out OUT --battle B --winner france|coalition|draw
//   [--division N [--strength S] [--fatigue F] [--morale WORD]]...: enters the result of one
// battle fought at the table, and for each division named what is left of its strength, its
// fatigue and its morale, through the same engine calls as the result form. A value refused by
// the rules is refused with the reason (exit 2) and nothing is written. Once every battle has its
// result the game goes on as it does in the window: a solitaire day closes and the next orders
// phase begins; a two-player game hands the battles' replay to France.
#include <charconv>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "engine/admin/calendar.h"
#include "engine/combat/off_game_description.h"
#include "engine/combat/off_game_results.h"
#include "engine/core/text_encoding.h"
#include "engine/map/map_queries.h"
#include "engine/shell/exchange_states.h"
#include "engine/shell/passwords.h"
#include "engine/state/record_io.h"
#include "engine/turn/game_start.h"

namespace corvel::cli {

namespace {

// Prints under the subcommand's name and returns the caller's code, so each caller chooses between
// kExitUsage and kExitBadInput.
int Refuse(const char* command, int code, const std::string& message) {
    std::cerr << "corvel-cli " << command << ": " << message << '\n';
    return code;
}

// Prints the header and the aggressor, hours, terrain and river lines as they are. Only the force
// lines pass through Cp1252ToUtf8.
void PrintDescription(const OffGameDescription& description) {
    std::cout << "Battle " << description.battle << " at "
              << LocationText(description.column, description.row) << '\n'
              << description.aggressor << '\n'
              << description.hours << '\n'
              << description.terrain << '\n'
              << description.river << '\n'
              << "French forces\n";
    for (const OffGameForce& force : description.french)
        std::cout << "  " << force.division << "  " << Cp1252ToUtf8(force.line) << '\n';
    std::cout << "Coalition forces\n";
    for (const OffGameForce& force : description.coalition)
        std::cout << "  " << force.division << "  " << Cp1252ToUtf8(force.line) << '\n';
}

// Read-only: it loads the game and never writes it. With no battle owed, it prints one line and
// still exits with kExitOk. Otherwise it describes each owed battle in the order
// BattlesOwedResults lists them, with a blank line between descriptions.
int Describe(const std::string& file) {
    RecordRead read = LoadGameFile(file);
    if (!read.state) return Refuse("offgame", kExitBadInput, read.error);
    const std::vector<int> owed = BattlesOwedResults(*read.state);
    if (owed.empty()) {
        std::cout << "No battle of this game waits for a result from the table.\n";
        return kExitOk;
    }
    for (std::size_t k = 0; k < owed.size(); ++k) {
        if (k > 0) std::cout << '\n';
        PrintDescription(DescribeBattleForTheTable(*read.state, owed[k]));
    }
    return kExitOk;
}

// The four division options are kept as CLI::Option pointers, not bound to variables, because
// their values must be paired by the order they were typed. ReadDivisionEntries recovers that
// order from parse_order().
struct ResultOptions {
    std::string file;
    std::string out;
    int battle = 0;
    std::string winner;
    std::string password;
    std::optional<std::uint64_t> seed;
    CLI::Option* division = nullptr;
    CLI::Option* strength = nullptr;
    CLI::Option* fatigue = nullptr;
    CLI::Option* morale = nullptr;
};

// Succeeds only when the whole text is one decimal int. "12x", "" and a value too large for int
// give nullopt, and so do a leading '+' or spaces, which from_chars does not accept.
std::optional<int> Number(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The division options in the order given: each --division starts an entry, and --strength,
// --fatigue and --morale belong to the division named last before them.
std::string ReadDivisionEntries(const CLI::App& command, const ResultOptions& options,
                                std::vector<DivisionResult>& entries) {
    // taken[k] counts how many values of option kind k have been read so far. The n-th appearance
    // of an option in parse_order() therefore reads its n-th stored value.
    std::size_t taken[4] = {};
    const CLI::Option* kinds[4] = {options.division, options.strength, options.fatigue,
                                   options.morale};
    // Example: "--division 4 --strength 3 --division 9 --morale steady" parses as division,
    // strength, division, morale. Division 4 is opened, its strength is set to 3, division 9 is
    // opened, and steady goes to division 9.
    for (const CLI::Option* option : command.parse_order()) {
        int kind = 0;
        // kind ends as 0 for division, 1 strength, 2 fatigue, 3 morale, or 4 for any other option,
        // which is skipped.
        while (kind < 4 && kinds[kind] != option)
            ++kind;
        if (kind == 4) continue;
        // at() throws if parse_order() lists more appearances than the option stored values.
        const std::string value = option->results().at(taken[kind]++);
        if (kind == 0) {
            const std::optional<int> division = Number(value);
            if (!division) return "--division takes the number of a division, not " + value;
            // Only the division is set here; the other fields keep their defaults until later
            // options fill them.
            entries.push_back({.division = *division});
            continue;
        }
        // A strength, fatigue or morale given before any --division is refused, because it has no
        // entry to belong to.
        if (entries.empty())
            return option->get_name() + " belongs to a division: give --division N before it";
        DivisionResult& entry = entries.back();
        if (kind == 3) {
            // MoraleChoiceNamed returns a negative number for a word it does not know.
            const int choice = MoraleChoiceNamed(value);
            if (choice < 0)
                return "--morale is shattered, wavering, brittle, steady or confident, not " +
                       value;
            entry.morale = choice;
            continue;
        }
        const std::optional<int> number = Number(value);
        if (!number) return option->get_name() + " takes a number, not " + value;
        (kind == 1 ? entry.strength : entry.fatigue) = *number;
    }
    // An empty string means every entry was read without a refusal.
    return {};
}

// Every refusal in this function returns before WriteRecord. Anything already changed in memory is
// dropped, and the output file is never written.
int EnterResults(const CLI::App& command, const ResultOptions& options) {
    RecordRead read = LoadGameFile(options.file);
    if (!read.state) return Refuse("results", kExitBadInput, read.error);
    Game game;
    game.state = std::move(*read.state);
    GameState& gs = game.state;
    game.random.Seed(options.seed ? *options.seed : Random::ClockSeed());

    // The winner words are compared exactly, so only lower-case france, coalition or draw are
    // accepted.
    int winner = 0;
    if (options.winner == "france") winner = kSideFrance;
    if (options.winner == "coalition") winner = kSideCoalition;
    if (options.winner == "draw") winner = kDraw;
    if (winner == 0)
        return Refuse("results", kExitUsage,
                      "--winner is france, coalition or draw, not " + options.winner);
    std::vector<DivisionResult> entries;
    // The division options are fully parsed before any engine call, so command-line mistakes are
    // refused before the game is started.
    if (const std::string why = ReadDivisionEntries(command, options, entries); !why.empty())
        return Refuse("results", kExitUsage, why);

    // Taken up as the window takes it up at start.
    if (gs.Header().TwoPlayer) {
        // For a two-player game, three checks run first: the file must be one that can be taken
        // up, its exchange state must be OffGameResults, and the password must be that of
        // SideToPlay. Only then do StartGame and BeginHalfTurn run. A solitaire game only starts.
        if (const std::string why = CanTakeUp(gs); !why.empty())
            return Refuse("results", kExitBadInput, options.file + ": " + why);
        if (ExchangeStateOf(gs) != ExchangeState::OffGameResults)
            return Refuse("results", kExitUsage,
                          "The game is not waiting for the results of battles fought at the "
                          "table.");
        const int side = SideToPlay(gs);
        if (!CheckPassword(gs, side, options.password))
            return Refuse("results", kExitUsage,
                          std::string("wrong password for ") +
                              (side == kSideCoalition ? "the Coalition" : "France"));
        StartGame(game, GameOrigin::Loaded);
        BeginHalfTurn(game);
    } else {
        StartGame(game, GameOrigin::Loaded);
    }
    // Miniatures recovery begins after the game is started and before any winner or division
    // result is checked.
    BeginMiniaturesRecovery(game);

    // The winner is checked and chosen before any division entry. The entries then go in
    // command-line order, each checked against the state left by the ones before it.
    if (const std::string why = CanChooseOffGameWinner(gs, options.battle, winner); !why.empty())
        return Refuse("results", kExitUsage, why);
    ChooseOffGameWinner(game, options.battle, winner);
    for (const DivisionResult& entry : entries) {
        if (const std::string why = CanEnterDivisionResult(gs, options.battle, entry); !why.empty())
            return Refuse("results", kExitUsage, Cp1252ToUtf8(why));
        EnterDivisionResult(game, options.battle, entry);
        // Prints the division's state as it stands after the entry, including BattleLosses and the
        // morale word mapped back from the stored morale.
        const Division& d = gs.Division(entry.division);
        std::cout << Cp1252ToUtf8(d.DivisionName.Str()) << ": strength " << d.Strength << " (lost "
                  << d.BattleLosses << "), fatigue " << d.Fatigue << ", morale "
                  << MoraleChoiceWord(MoraleChoiceOf(d.Morale)) << '\n';
    }

    // While any battle still owes a result, the game is written in that waiting state, so the
    // battles can be entered one per run. Only when the list is empty does
    // FinishMiniaturesRecovery move the game on.
    const std::vector<int> owed = BattlesOwedResults(gs);
    if (!owed.empty()) {
        std::cout << "Still waiting for the result of battle " << owed.front() << '\n';
    } else {
        const HalfTurnStep step = FinishMiniaturesRecovery(game);
        // HandOver prints the name of the next exchange step, GameEnded ends the scenario, and any
        // other step prints the orders of the current date.
        if (step == HalfTurnStep::HandOver)
            std::cout << "Next: " << RowOf(ExchangeStateOf(gs)).name << '\n';
        else if (step == HalfTurnStep::GameEnded)
            std::cout << "The scenario has ended\n";
        else
            std::cout << "Next: orders of " << DateText(gs.Header().CurrentDate) << '\n';
    }
    if (const std::string error = WriteRecord(gs, options.out); !error.empty())
        return Refuse("results", kExitBadInput, error);
    return kExitOk;
}

// The results callback captures the subcommand pointer because ReadDivisionEntries reads that
// subcommand's parse_order(). TakeAll keeps every value of a repeated option rather than only the
// last.
void AddOffGameCommands(CLI::App& app, int& exitCode) {
    auto* describe = app.add_subcommand(
        "offgame", "Describe each battle of a saved game that waits for a result from the table");
    auto file = std::make_shared<std::string>();
    describe->add_option("FILE", *file, "Saved game (.adx)")->required();
    describe->callback([file, &exitCode] { exitCode = Describe(*file); });

    auto* results = app.add_subcommand(
        "results", "Enter the result of a battle fought at the table and write the game");
    auto options = std::make_shared<ResultOptions>();
    results->footer(
        "Each --division N may be followed by --strength S (what is left, at most its present\n"
        "strength), --fatigue F (0..12) and --morale WORD; what is not given stays as it is.\n"
        "The divisions' numbers are those corvel-cli offgame prints.");
    results->add_option("FILE", options->file, "Saved game waiting for results (.adx)")->required();
    results->add_option("--out", options->out, "Where to write the game")->required();
    // The parser does not range-check the battle number; CanChooseOffGameWinner judges it.
    results->add_option("--battle", options->battle, "The battle 1..15")->required();
    results->add_option("--winner", options->winner, "france, coalition or draw")->required();
    results->add_option("--password", options->password,
                        "In a two-player game, the password of the side whose turn it is");
    results->add_option("--seed", options->seed,
                        "Seed of the random generator (default: the clock)");
    options->division = results->add_option("--division", "A division of the battle")
                            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    options->strength = results->add_option("--strength", "Strength left to the division")
                            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    options->fatigue = results->add_option("--fatigue", "The division's fatigue, 0..12")
                           ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    options->morale =
        results->add_option("--morale", "shattered, wavering, brittle, steady or confident")
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    results->callback(
        [options, results, &exitCode] { exitCode = EnterResults(*results, *options); });
}

// Registers both subcommands through one registration with 78.
const CommandRegistration kRegistration(78, AddOffGameCommands);

}  // namespace

}  // namespace corvel::cli
