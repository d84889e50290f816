// corvel-cli ai FILE --side france|coalition: what the computer opponent makes of the day for
// one side (its facts, plan, city values and corps tasks) without sending an order or changing
// the file.
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>

#include "commands.h"
#include "engine/ai/computer_turn.h"
#include "engine/ai/corps_tasks.h"
#include "engine/command/compose_orders.h"
#include "engine/state/forces.h"
#include "engine/state/record_io.h"

namespace corvel::cli {

namespace {

// Filled in by the command-line parser. An absent seed makes ShowAi seed from the clock.
struct AiOptions {
    std::string file;
    std::string side;
    std::optional<std::uint64_t> seed;
};

// One map serves both as the set of accepted --side words for CLI::IsMember and as the lookup from
// word to side number, so the two cannot disagree.
const std::map<std::string, int>& SideChoices() {
    static const std::map<std::string, int> choices = {{"france", 1}, {"coalition", 2}};
    return choices;
}

// Only postures 0, 1 and 2 have words. Any other stored value prints "unknown" rather than
// failing.
std::string_view PostureWord(int posture) {
    switch (posture) {
        case 0:
            return "neutral";
        case 1:
            return "defensive";
        case 2:
            return "offensive";
        default:
            return "unknown";
    }
}

// Any task value outside the named constants prints "unknown", so a corps with an unexpected task
// still gets a line.
std::string_view TaskWord(int task) {
    switch (task) {
        case kTaskNone:
            return "none";
        case kTaskFallBack:
            return "fall back";
        case kTaskHold:
            return "hold";
        case kTaskDefend:
            return "defend";
        case kTaskDefendArmyTarget:
            return "defend army target";
        case kTaskSupport:
            return "support";
        case kTaskAttack:
            return "attack";
        default:
            return "unknown";
    }
}

// Returns "-" for an index outside 1..kCityCount or for a city not in use. So an army with no
// operations centre, stored as 0, prints "-" instead of reading past the table.
std::string CityName(const GameState& gs, int city) {
    return city >= 1 && city <= kCityCount && gs.City(city).InUse ? CityLabel(gs, city) : "-";
}

// Lists only in-use armies whose nation equals the chosen side number.
void PrintArmies(const GameState& gs, int side) {
    for (int a = 1; a <= kArmyCount; ++a) {
        const Army& army = gs.Army(a);
        if (!army.ArmyInUse || army.ArmyNation != side) continue;
        std::cout << "Army " << ArmyLabel(gs, a) << ": operations centre "
                  << CityName(gs, army.CommCentre) << ", retreat mode " << int{army.RetreatMode}
                  << ", centre unreachable " << int{army.OpsCentreUnreachable}
                  << ", line threatened " << int{army.LineThreatened} << ", centre threat "
                  << army.OpsCentreThreat << ", defend target " << CityName(gs, army.DefendTarget)
                  << ", rear city " << CityName(gs, army.RearCity) << '\n';
    }
}

// The header's column positions match the setw widths below: 16 left-aligned for the name, then 3,
// 7, 5, 4, 4, 6, 6, 7, 7.
void PrintCities(const GameState& gs) {
    std::cout << "City            Own Threat Near Own Exp  Hold Front Defend Attack\n";
    for (int c = 1; c <= kCityCount; ++c) {
        const City& city = gs.City(c);
        if (!city.InUse) continue;
        // A city whose seven planning values are all zero is left out, so the table shows only
        // cities the plan has touched.
        if (city.ThreatSeen == 0 && city.EnemyNear == 0 && city.OwnNear == 0 &&
            city.HoldValue == 0 && city.FrontValue == 0 && city.DefendValue == 0 &&
            city.AttackValue == 0)
            continue;
        std::cout << std::left << std::setw(16) << city.Name.Str() << std::right << std::setw(3)
                  << int{city.Owner} << std::setw(7) << city.ThreatSeen << std::setw(5)
                  << city.EnemyNear << std::setw(4) << city.OwnNear << std::setw(4)
                  << int{city.Exposed} << std::setw(6) << city.HoldValue << std::setw(6)
                  << city.FrontValue << std::setw(7) << city.DefendValue << std::setw(7)
                  << city.AttackValue << '\n';
    }
}

// The "supports" part appears only for the support task, since Supports means nothing for other
// tasks.
void PrintTasks(const Game& game, int side) {
    const GameState& gs = game.state;
    for (int k = 1; k <= kCorpsCount; ++k) {
        const Corps& c = gs.Corps(k);
        if (!c.CorpsInUse || c.CorpsSide != side) continue;
        std::cout << CorpsLabel(game, k) << ": " << TaskWord(c.Task) << ", objective "
                  << CityName(gs, c.Objective);
        if (c.Task == kTaskSupport) std::cout << ", supports " << CorpsLabel(game, c.Supports);
        std::cout << ", strength needed " << c.StrengthNeeded << (c.Engaged ? ", engaged" : "")
                  << (c.SupplyCut ? ", supply cut" : "") << '\n';
    }
}

// Loads the file, seeds the generator, and then runs the opponent's preparation, totals and plan
// in that order on a local copy. The results are read back from that copy's state. Nothing is
// written to the file.
int ShowAi(const AiOptions& options) {
    RecordRead read = LoadGameFile(options.file);
    if (!read.state) {
        std::cerr << "corvel-cli: " << read.error << '\n';
        return kExitBadInput;
    }
    // at() would throw on an unknown word. The IsMember check on --side means only "france" or
    // "coalition" can reach this line.
    const int side = SideChoices().at(options.side);
    Game game;
    game.state = std::move(*read.state);
    // Without --seed the plan can differ from one run to the next on the same file.
    game.random.Seed(options.seed ? *options.seed : Random::ClockSeed());
    PrepareComputerOpponent(game);
    UpdateTotals(game.state);
    PlanComputerTurn(game, side);
    const GameState& gs = game.state;
    const SideRecord& record = gs.Side(side);
    std::cout << "Side " << SideName(side) << (record.HumanPlayed ? " (played by a person)" : "")
              << ": plan " << record.OpponentPlan << ", posture "
              << PostureWord(record.OpponentPosture) << ", at war " << int{gs.Header().AtWar}
              << '\n';
    PrintArmies(gs, side);
    PrintCities(gs);
    PrintTasks(game, side);
    return kExitOk;
}

void AddAiCommand(CLI::App& app, int& exitCode) {
    auto* command = app.add_subcommand(
        "ai", "Show what the computer opponent makes of the day for a side, changing nothing");
    // The options live in a shared_ptr captured by the callback, so they outlive this function
    // until the parser runs the callback.
    auto options = std::make_shared<AiOptions>();
    command->add_option("FILE", options->file, "Saved game (.adx)")->required();
    command->add_option("--side", options->side, "france or coalition")
        ->required()
        ->check(CLI::IsMember(SideChoices()));
    command->add_option("--seed", options->seed,
                        "Seed of the random generator (default: the clock)");
    command->callback([options, &exitCode] { exitCode = ShowAi(*options); });
}

const CommandRegistration kRegistration(72, AddAiCommand);

}  // namespace

}  // namespace corvel::cli
