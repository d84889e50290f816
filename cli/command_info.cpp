// corvel-cli info FILE: the essentials of a saved game in a few lines.
#include <array>
#include <iostream>
#include <string>

#include "commands.h"
#include "engine/admin/victory.h"
#include "engine/core/text_encoding.h"
#include "engine/scenarios/scenario_data.h"
#include "engine/shell/exchange_states.h"
#include "engine/state/record_io.h"

namespace corvel::cli {

namespace {
// Formats a Date as zero-padded year-month-day, so year 1805, month 3, day 7 becomes "1805-03-07".
// The year is cast to unsigned for %04u, and snprintf truncates anything that does not fit the
// 16-byte buffer.
std::string DateText(const Date& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u", static_cast<unsigned>(d.Year.Get()), d.Month,
                  d.Day);
    return text;
}

// Maps the header's weather code to a word. Codes 0 to 3 index the table, and every other value,
// negative ones included, prints "unknown", so a corrupt header cannot index past the array.
std::string_view WeatherWord(int weather) {
    static constexpr std::array<std::string_view, 4> kWords = {"unset", "clear", "raining",
                                                               "snowing"};
    return weather >= 0 && weather <= 3 ? kWords[static_cast<std::size_t>(weather)] : "unknown";
}

// Same scheme as WeatherWord for the fog level: 2 gives "Hidden enemy", and a value outside 0 to 3
// gives "unknown".
std::string_view FogWord(int fog) {
    static constexpr std::array<std::string_view, 4> kWords = {"unset", "None", "Hidden enemy",
                                                               "Reports only"};
    return fog >= 0 && fog <= 3 ? kWords[static_cast<std::size_t>(fog)] : "unknown";
}

// Counts only records flagged in use and owned by the side, walking corps and divisions from 1
// through their counts. Strength is summed over the divisions counted, so two in-use divisions of
// strength 5 and 7 print "2 divisions, 12 strength points".
std::string ForcesInUse(const GameState& gs, int side) {
    int corps = 0;
    int divisions = 0;
    int strength = 0;
    for (int i = 1; i <= kCorpsCount; ++i)
        if (gs.Corps(i).CorpsInUse && gs.Corps(i).CorpsSide == side) ++corps;
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (d.DivisionInUse && d.DivisionSide == side) {
            ++divisions;
            strength += d.Strength;
        }
    }
    // Any nonzero ArmyInUse counts as an army in use.
    const bool army = gs.Army(side).ArmyInUse != 0;
    return std::string(army ? "army in use, " : "no army, ") + std::to_string(corps) + " corps, " +
           std::to_string(divisions) + " divisions, " + std::to_string(strength) +
           " strength points";
}

// Reads the file once and prints only. A load failure goes to stderr with kExitBadInput, and
// nothing is printed to stdout.
int Run(const std::string& file) {
    RecordRead read = LoadGameFile(file);
    if (!read.state) {
        std::cerr << "corvel-cli: " << read.error << '\n';
        return kExitBadInput;
    }
    const GameState& gs = *read.state;
    const Header& h = gs.Header();
    // Dryness 3 or less prints as muddy and 4 or more as dry, so dryness 3 prints "ground muddy
    // (dryness 3)".
    const int dryness = h.GroundDryness;
    const std::string_view title = ScenarioTitle(h.ScenarioNumber);
    // ByEmail is tested before TwoPlayer, so a game with both flags shows "play by e-mail", and
    // only a game with neither shows "solitaire". The game name is converted from CP1252 to UTF-8
    // for the terminal.
    std::cout << "Scenario:   " << h.ScenarioNumber << ", "
              << (title.empty() ? "none" : std::string(title)) << '\n'
              << "Name:       " << Cp1252ToUtf8(h.GameName.View()) << '\n'
              << "Dates:      start " << DateText(h.StartDate) << ", current "
              << DateText(h.CurrentDate) << ", end " << DateText(h.EndDate) << '\n'
              << "Turn:       " << h.TurnNumber << " (" << h.DaysElapsed << " days elapsed)"
              << (h.GameOver ? ", game over" : "") << '\n'
              << "Weather:    " << WeatherWord(h.Weather) << ", ground "
              << (dryness <= 3 ? "muddy" : "dry") << " (dryness " << dryness << ")\n"
              << "Fog level:  " << h.FogLevel << " (" << FogWord(h.FogLevel) << ")\n"
              << "Game:       "
              << (h.ByEmail     ? "play by e-mail"
                  : h.TwoPlayer ? "hotseat"
                                : "solitaire")
              << (h.AtWar ? "" : ", not yet at war") << '\n';
    // The next exchange step is shown only for two-player games. An empty row name means the
    // exchange state has no step to resume from.
    if (h.TwoPlayer) {
        const ExchangeRow& row = RowOf(ExchangeStateOf(gs));
        std::cout << "Next:       "
                  << (row.name.empty() ? "no step the game can go on from" : std::string(row.name))
                  << (row.enumName.empty() ? "" : " (" + std::string(row.enumName) + ")") << '\n';
    }
    const VictoryLedger& ledger = gs.Ledger();
    std::cout << "Victory:    " << ledger.VictoryPoints << " points; France marginal "
              << ledger.MarginalFrance << ", won " << ledger.WinFrance << ", decisive "
              << ledger.DecisiveFrance << "; Coalition marginal " << ledger.MarginalCoalition
              << ", won " << ledger.WinCoalition << ", decisive " << ledger.DecisiveCoalition
              << '\n';
    // The verdict line appears only once the header marks the game over.
    if (h.GameOver) std::cout << "Verdict:    " << Verdict(gs) << '\n';
    // Side 1 reads kSides[0] (France) and side 2 reads kSides[1] (Coalition). The array has two
    // names, so the loop needs kSideCount to be at most 2. The padding brings "France:" and
    // "Coalition:" to the same 12-character width as the labels above.
    static constexpr std::array<std::string_view, 2> kSides = {"France", "Coalition"};
    for (int side = 1; side <= kSideCount; ++side) {
        std::cout << kSides[static_cast<std::size_t>(side - 1)] << (side == 1 ? ":     " : ":  ")
                  << (gs.Side(side).HumanPlayed ? "player" : "computer") << "; "
                  << ForcesInUse(gs, side) << '\n';
    }
    return kExitOk;
}
}  // namespace

namespace {
// The file name lives in a shared_ptr so the option binding and the callback share one string
// after this function returns. exitCode is captured by reference and must outlive command-line
// parsing.
void AddInfoCommand(CLI::App& app, int& exitCode) {
    auto* command = app.add_subcommand(
        "info",
        "Print the scenario, dates, turn, weather, fog, victory points and forces of a saved game");
    auto file = std::make_shared<std::string>();
    command->add_option("FILE", *file, "Saved game (.adx)")->required();
    command->callback([file, &exitCode] { exitCode = Run(*file); });
}

// Registers the command with 10 at static initialisation; the other commands here use 50, 60, 75
// and 78.
const CommandRegistration kRegistration(10, AddInfoCommand);
}  // namespace

}  // namespace corvel::cli
