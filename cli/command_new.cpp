// corvel-cli new: builds a scenario into a fresh game, sets up the game type and writes it.
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "commands.h"
#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/game_type_setup.h"
#include "engine/scenarios/scenario_data.h"
#include "engine/shell/exchange_files.h"
#include "engine/shell/settings_file.h"
#include "engine/state/forces.h"
#include "engine/state/record_io.h"

namespace corvel::cli {

namespace {

// gameType is kept as an int so CLI::Range can check it before the cast in Run. The optionals tell
// an option left out from one given, which Run needs for the password and exchange-name rules.
struct NewOptions {
    int scenario = 0;
    bool campaign = false;
    int gameType = static_cast<int>(GameType::FranceSolitaire);
    int fog = kMinFogLevel;
    std::optional<std::string> francePassword;
    std::optional<std::string> exchangeName;
    std::optional<std::uint64_t> seed;
    std::string out;
};

// Formats a scenario date with signed fields, so year 1809, month 4, day 9 gives "1809-04-09".
std::string IsoDate(const ScenarioDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

// The seven scenarios by the numbers --scenario takes, with the dates each one runs.
std::string ScenarioList() {
    // resize pads the code to 7 characters and the title to 38, cutting longer ones, so every
    // scenario's dates start in the same column of the help footer.
    std::string text = "Scenarios (--scenario N):\n";
    for (int n = 1; n <= kScenarioCount; ++n) {
        const ScenarioData& data = ScenarioByNumber(n);
        std::string code(data.code);
        std::string title(ScenarioTitle(n));
        code.resize(7, ' ');
        title.resize(38, ' ');
        text += "  " + std::to_string(n) + "  " + code + title + IsoDate(data.start) + " to " +
                IsoDate(data.end) + "\n";
    }
    return text +
           "With --campaign a scenario of 1805 runs to 1805-12-05, one of 1809 to 1809-07-14.";
}

// Every refusal in this command prints under the "corvel-cli new:" prefix and exits with
// kExitUsage.
int Refuse(const std::string& message) {
    std::cerr << "corvel-cli new: " << message << '\n';
    return kExitUsage;
}

// Every option rule is checked before a Game is built, so a refused command line builds nothing
// and writes no file.
int Run(const NewOptions& options) {
    const auto type = static_cast<GameType>(options.gameType);
    // Only hotseat and play by e-mail count as two-player, and only these need France's password.
    const bool twoPlayer = type == GameType::Hotseat || type == GameType::ByEmail;
    if (twoPlayer && !options.francePassword)
        return Refuse("game types 3 and 4 need France's password (--password-france)");
    if (!twoPlayer && options.francePassword)
        return Refuse("a password is set only for game types 3 and 4 (hotseat, play by e-mail)");
    // PasswordIsStorable is reached only after the presence checks above, so the dereference
    // always has a value.
    if (twoPlayer && !PasswordIsStorable(*options.francePassword))
        return Refuse("the password must be 1 to 10 letters A-Z, a-z or digits 0-9");
    if (options.exchangeName && type != GameType::ByEmail)
        return Refuse("an exchange name is given only for game type 4 (play by e-mail)");
    // The exchange name is limited by size() in bytes, not in characters.
    if (options.exchangeName && options.exchangeName->size() > kExchangeNameLength)
        return Refuse("the exchange name has at most " + std::to_string(kExchangeNameLength) +
                      " characters");

    Game game;
    // A given --seed makes the build repeatable. Without one, each run seeds from the clock.
    game.random.Seed(options.seed ? *options.seed : Random::ClockSeed());
    BuildScenario(game, options.scenario);
    ApplyCampaignOption(game.state, options.campaign);
    InitReportedPositions(game, true);
    // Solitaire games pass an empty password. The exchange name below is applied for every game
    // type, falling back to kDefaultExchangeName.
    SetUpGameType(game, type, options.fog, options.francePassword.value_or(""));
    ApplyExchangeName(game.state, options.exchangeName.value_or(std::string(kDefaultExchangeName)));

    // WriteRecord returns an empty string on success; any text is the error, reported with
    // kExitBadInput.
    const std::string error = WriteRecord(game.state, options.out);
    if (!error.empty()) {
        std::cerr << "corvel-cli new: " << error << '\n';
        return kExitBadInput;
    }
    const ScenarioData& data = ScenarioByNumber(options.scenario);
    std::cout << "Wrote scenario " << data.number << " (" << data.code
              << (options.campaign ? ", campaign" : "") << ") to " << options.out << '\n';
    return kExitOk;
}

// The parser enforces only the ranges (scenario 1 to kScenarioCount, game type 1 to 4, fog). Rules
// linking options, such as password with game type, are left to Run. The options live in a
// shared_ptr kept alive by the callback.
void AddNewCommand(CLI::App& app, int& exitCode) {
    auto* command = app.add_subcommand("new", "Build a scenario into a new saved game");
    auto options = std::make_shared<NewOptions>();
    command->footer(ScenarioList());
    command->add_option("--scenario", options->scenario, "Scenario 1..7 (listed below)")
        ->required()
        ->check(CLI::Range(1, kScenarioCount));
    command->add_flag("--campaign", options->campaign, "Play on to the end of the campaign");
    command
        ->add_option(
            "--game-type", options->gameType,
            "1 France solitaire, 2 Coalition solitaire, 3 hotseat, 4 play by e-mail (default 1)")
        ->check(CLI::Range(1, 4));
    command->add_option("--fog", options->fog, "1 none, 2 hidden enemy, 3 reports only (default 1)")
        ->check(CLI::Range(kMinFogLevel, kMaxFogLevel));
    command->add_option(
        "--password-france", options->francePassword,
        "France's password for game types 3 and 4 (letters and digits, at most 10)");
    command->add_option("--exchange-name", options->exchangeName,
                        "Game type 4: the name the exchange files begin with (default PBEMGame)");
    command->add_option("--seed", options->seed,
                        "Seed of the random generator (default: the clock)");
    command->add_option("--out", options->out, "The game file to write (.adx)")->required();
    command->callback([options, &exitCode] { exitCode = Run(*options); });
}

// Registers the command with 60, like the other commands' registrations.
const CommandRegistration kRegistration(60, AddNewCommand);

}  // namespace

}  // namespace corvel::cli
