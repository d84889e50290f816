// corvel-cli run FILE --days N --out OUT [--computer france|coalition|both|none]: plays whole
// days without the window, through the same engine calls the window makes, and writes the record.
// --computer sets who the computer opponent plays for this run.
#include <iostream>
#include <map>

#include "commands.h"
#include "engine/admin/calendar.h"
#include "engine/admin/victory.h"
#include "engine/admin/weather.h"
#include "engine/map/map_queries.h"
#include "engine/state/battle_record.h"
#include "engine/state/record_io.h"
#include "engine/turn/game_start.h"
#include "engine/turn/headless_day.h"

namespace corvel::cli {

namespace {

// The three skirmish kinds share one label, and any kind not listed reads "no action".
std::string_view ActionKindText(int kind) {
    switch (kind) {
        case kPitchedBattle:
            return "pitched battle";
        case kCavalrySkirmish:
        case kSkirmishWonByFrance:
        case kSkirmishWonByCoalition:
            return "cavalry skirmish";
        case kCoalitionDislodged:
            return "Coalition dislodged";
        case kFrenchDislodged:
            return "French dislodged";
        default:
            return "no action";
    }
}

// Maps the winner field to text. An empty result tells ActionLine to leave out the winner part.
std::string_view WinnerText(const BattleOutcome& action) {
    switch (action.winner) {
        case kSideFrance:
            return "French victory";
        case kSideCoalition:
            return "Coalition victory";
        case kDraw:
            return "draw";
        default:
            // A skirmish with no side favoured waits for a battle phase; without one it is
            // announced but never fought.
            return action.kind == kCavalrySkirmish ? "not fought" : "";
    }
}

// "  34,12 pitched battle, French victory, losses France 12, Coalition 9"
std::string ActionLine(const BattleOutcome& action) {
    std::string line = "  " + LocationText(action.column, action.row) + " " +
                       std::string(ActionKindText(action.kind));
    const std::string_view winner = WinnerText(action);
    if (!winner.empty()) line += ", " + std::string(winner);
    // The losses array is indexed by the side constants.
    line += ", losses France " + std::to_string(action.losses[kSideFrance]) + ", Coalition " +
            std::to_string(action.losses[kSideCoalition]);
    return line;
}

struct RunOptions {
    std::string file;
    int days = 1;
    // Without --seed the clock seeds the generator, so a run can be repeated only when a seed is
    // given.
    std::optional<std::uint64_t> seed;
    std::string out;
    std::string computer;  // empty: as the game file says
};

// Which sides the computer plays for --computer: bit 1 France, bit 2 the Coalition.
const std::map<std::string, int>& ComputerChoices() {
    // The same map feeds the IsMember check on --computer, so once parsing succeeds, Run's at()
    // only sees keys that exist.
    static const std::map<std::string, int> choices = {
        {"none", 0}, {"france", 1}, {"coalition", 2}, {"both", 3}};
    return choices;
}

int Run(const RunOptions& options) {
    RecordRead read = LoadGameFile(options.file);
    if (!read.state) {
        std::cerr << "corvel-cli: " << read.error << '\n';
        return kExitBadInput;
    }
    // Two-player games are refused because each half-turn is played separately with the turn
    // command.
    if (read.state->Header().TwoPlayer) {
        std::cerr << "corvel-cli run: " << options.file
                  << " is a two-player game: each side plays its half-turns with corvel-cli turn\n";
        return kExitUsage;
    }
    Game game;
    game.state = std::move(*read.state);
    // Seeding happens before StartGame, so everything the game draws afterwards comes from this
    // seed.
    game.random.Seed(options.seed ? *options.seed : Random::ClockSeed());
    if (!options.computer.empty()) {
        const int played = ComputerChoices().at(options.computer);
        for (int side = 1; side <= kSideCount; ++side)
            game.state.Side(side).HumanPlayed = (played & (1 << (side - 1))) != 0 ? 0 : 1;
    }
    // Taken up as the window takes up a game it loads, so that both play the same game.
    StartGame(game, GameOrigin::Loaded);
    // Stops early as soon as a day ends the game, so fewer than --days days may be played.
    for (int day = 1; day <= options.days && !game.state.Header().GameOver; ++day) {
        const DaySummary summary = PlayDay(game);
        std::string weather(WeatherWord(summary.weather));
        // Assumes the weather word is not empty and ends with a full stop.
        weather.pop_back();  // the notice's full stop
        std::cout << DateText(summary.date) << ": " << weather << ", " << summary.battles
                  << (summary.battles == 1 ? " battle" : " battles") << ", victory points "
                  << summary.victoryPoints << ", orders delivered " << summary.ordersDelivered
                  << ", lost " << summary.ordersLost << (summary.gameOver ? ", game over" : "")
                  << '\n';
        for (int side = 1; side <= kSideCount; ++side) {
            const SupplyHoldings& held = summary.supply[static_cast<std::size_t>(side)];
            std::cout << "  " << (side == kSideFrance ? "France" : "Coalition")
                      << " supply: depots " << held.depots << ", wagons " << held.wagons
                      << ", corps trains " << held.corpsTrains << '\n';
        }
        for (const BattleOutcome& action : summary.actions)
            std::cout << ActionLine(action) << '\n';
    }
    // The verdict is printed once, after the loop, whether the game ended on the last day or
    // earlier.
    if (game.state.Header().GameOver)
        std::cout << "The scenario has ended: " << Verdict(game.state) << " (victory points "
                  << game.state.Ledger().VictoryPoints << ")\n";
    // The record is written whether or not the game ended; a failed write exits with
    // kExitBadInput.
    const std::string error = WriteRecord(game.state, options.out);
    if (!error.empty()) {
        std::cerr << "corvel-cli: " << error << '\n';
        return kExitBadInput;
    }
    return kExitOk;
}

void AddRunCommand(CLI::App& app, int& exitCode) {
    auto* command = app.add_subcommand(
        "run", "Play whole days of a saved game without the window and write the result");
    auto options = std::make_shared<RunOptions>();
    command->add_option("FILE", options->file, "Saved game (.adx)")->required();
    // --days is limited to 1 through 1000 by the parser, before Run is called.
    command->add_option("--days", options->days, "Days to play")
        ->required()
        ->check(CLI::Range(1, 1000));
    command->add_option("--seed", options->seed,
                        "Seed of the random generator (default: the clock)");
    command->add_option("--out", options->out, "Where to write the game after the last day")
        ->required();
    command
        ->add_option("--computer", options->computer,
                     "Who the computer plays in this run: france, coalition, both or none "
                     "(default: as the game says)")
        ->check(CLI::IsMember(ComputerChoices()));
    command->callback([options, &exitCode] { exitCode = Run(*options); });
}

// Rank 70 places this command after route (40) and before turn (77).
const CommandRegistration kRegistration(70, AddRunCommand);

}  // namespace

}  // namespace corvel::cli
