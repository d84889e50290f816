// corvel-cli turn FILE --password PW --out-dir DIR [--seed S]: plays the half-turn of a two-player
// game that the file's state gives to the side whose turn it is, without the window and through
// the same engine calls: that side's replay and battle plans (chosen by the computer), the close
// of the day where it falls, and its orders: those given beforehand with corvel-cli order, no
// others. Writes the file the other player receives, under its documented name, into DIR, and
// prints that name and the state it holds. Two players run a whole game by e-mail this way.
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "commands.h"
#include "engine/admin/calendar.h"
#include "engine/admin/victory.h"
#include "engine/admin/weather.h"
#include "engine/shell/exchange_files.h"
#include "engine/shell/exchange_states.h"
#include "engine/shell/passwords.h"
#include "engine/state/record_io.h"
#include "engine/turn/headless_day.h"

namespace corvel::cli {

namespace {

struct TurnOptions {
    std::string file;
    std::string password;
    std::string outDir;
    std::optional<std::uint64_t> seed;
};

// Any value other than kSideCoalition reads as France.
std::string SideName(int side) {
    return side == kSideCoalition ? "the Coalition" : "France";
}

// Plural(1, "battle") gives "1 battle"; Plural(2, "battle") gives "2 battles".
std::string Plural(int count, const std::string& word) {
    return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

// Prints to standard error and hands the code back, so callers can return it directly.
int Refuse(int code, const std::string& message) {
    std::cerr << "corvel-cli turn: " << message << '\n';
    return code;
}

void PrintNext(const GameState& gs) {
    const ExchangeRow& row = RowOf(ExchangeStateOf(gs));
    std::cout << "Next: " << row.name << " (" << row.enumName << ")\n";
}

// dayBefore is passed in because the half-turn may already have moved the state's date, while the
// replay belongs to the day before.
void PrintSummary(const Game& game, const HalfTurnSummary& summary, const Date& dayBefore) {
    const GameState& gs = game.state;
    std::string side = SideName(summary.side);
    // Capitalizes the first letter for the heading: "the Coalition" becomes "The Coalition".
    side[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(side[0])));
    std::cout << side << "'s half-turn:\n";
    if (summary.watchedReplay)
        std::cout << "  watched the replay of " << DateText(dayBefore) << '\n';
    if (summary.battlesPlanned > 0)
        std::cout << "  planned " << Plural(summary.battlesPlanned, "battle") << '\n';
    if (summary.battlesResolved > 0)
        std::cout << "  resolved " << Plural(summary.battlesResolved, "battle") << '\n';
    if (summary.battlesWatched > 0)
        std::cout << "  watched " << Plural(summary.battlesWatched, "battle") << '\n';
    // The weather and victory points are read from the state after the half-turn, that is, as the
    // closed day left them.
    if (summary.dayClosed) {
        std::string weather(WeatherWord(gs.Header().Weather));
        weather.pop_back();  // the notice's full stop
        std::cout << "  the day closed: weather " << weather << ", victory points "
                  << gs.Ledger().VictoryPoints << '\n';
    }
    if (summary.gaveOrders) std::cout << "  ended orders\n";
    if (summary.dayMoved)
        std::cout << "  the day moved: " << DateText(gs.Header().CurrentDate) << ", "
                  << Plural(gs.Header().PendingBattles, "battle") << " found\n";
}

// Checks are made in order: the file loads, the game is two-player, it can be taken up, it is not
// over, it does not wait for results from the table, no later file exists, and the password holds.
// Only then is the half-turn played and the file written.
int Run(const TurnOptions& options) {
    RecordRead read = LoadGameFile(options.file);
    if (!read.state) return Refuse(kExitBadInput, read.error);
    Game game;
    game.state = std::move(*read.state);
    const GameState& gs = game.state;

    if (!gs.Header().TwoPlayer)
        return Refuse(kExitUsage,
                      options.file + " is a solitaire game: play its days with corvel-cli run");
    if (const std::string why = CanTakeUp(gs); !why.empty())
        return Refuse(kExitBadInput, options.file + ": " + why);
    const ExchangeState state = ExchangeStateOf(gs);
    // A finished game prints its verdict and exits successfully without writing anything.
    if (state == ExchangeState::GameOver) {
        std::cout << "The game is over: " << Verdict(gs) << " (victory points "
                  << gs.Ledger().VictoryPoints << ")\n";
        return kExitOk;
    }
    if (state == ExchangeState::OffGameResults)
        return Refuse(kExitUsage,
                      options.file +
                          " waits for the results of battles fought at the table; enter them in "
                          "the window (corvel)");
    // A later file of the same game in the out folder means this half-turn was already played, so
    // it is refused rather than played a second time.
    if (const std::filesystem::path later = LaterExchangeFile(gs, options.outDir); !later.empty())
        return Refuse(kExitUsage, "this half-turn has been played already: " + later.string() +
                                      " is a later file of the same game. A half-turn is "
                                      "played once; take up the latest file instead.");

    const int side = SideToPlay(gs);
    // When the state asks for a check, the side already has a password and the given one must
    // match. Otherwise the side chooses its password now.
    if (PasswordToAsk(gs) == PasswordAsk::Check) {
        if (!CheckPassword(gs, side, options.password))
            return Refuse(kExitUsage, "wrong password for " + SideName(side));
    } else {
        // The same text is passed as both the entry and its confirmation, so only the password's
        // own rules can reject it.
        if (const std::string why = CanSetPassword(options.password, options.password);
            !why.empty())
            return Refuse(kExitUsage, SideName(side) + " chooses a password now: " + why);
        // The new password is set before the half-turn is played, so the written file carries it.
        SetPassword(game, side, options.password);
    }

    game.random.Seed(options.seed ? *options.seed : Random::ClockSeed());
    // The date is captured before playing, because PlayHalfTurn may move the day on.
    const Date dayBefore = gs.Header().CurrentDate;
    const HalfTurnSummary summary = PlayHalfTurn(game);
    PrintSummary(game, summary, dayBefore);
    if (summary.end == HalfTurnStep::GameEnded)
        std::cout << "The scenario has ended: " << Verdict(gs) << " (victory points "
                  << gs.Ledger().VictoryPoints << ")\n";

    // handOver.sender tells WriteExchangeFile which side the file is sent from.
    const HandOver handOver = DescribeHandOver(gs);
    std::filesystem::path written;
    // written receives the path of the file, which is printed below.
    const std::string error = WriteExchangeFile(game, options.outDir, handOver.sender, &written);
    if (!error.empty())
        return Refuse(kExitBadInput, "the file for the other player was not written: " + error);
    std::cout << "Wrote " << written.string() << '\n';
    // The next state is read after the half-turn, so it shows what the other player receives.
    PrintNext(gs);
    return kExitOk;
}

void AddTurnCommand(CLI::App& app, int& exitCode) {
    auto* command = app.add_subcommand(
        "turn",
        "Play the half-turn of a two-player game that the file holds and write the file for the "
        "other player");
    auto options = std::make_shared<TurnOptions>();
    command->footer(
        "Give the side's orders first with corvel-cli order on the same file. The side whose "
        "turn it is\nis asked for its password; a side without one chooses it with "
        "--password.");
    command->add_option("FILE", options->file, "The game file received (.adx)")->required();
    command
        ->add_option("--password", options->password,
                     "The password of the side whose turn it is (letters and digits, at most 10)")
        ->required();
    command
        ->add_option("--out-dir", options->outDir,
                     "The folder the file for the other player is written into")
        ->required();
    command->add_option("--seed", options->seed,
                        "Seed of the random generator (default: the clock)");
    command->callback([options, &exitCode] { exitCode = Run(*options); });
}

// Rank 77 places turn after the commands with lower ranks, such as run at 70.
const CommandRegistration kRegistration(77, AddTurnCommand);

}  // namespace

}  // namespace corvel::cli
