// corvel-cli order FILE --out OUT (--army N | --corps N | --division N) [the order's options]:
// gives an order as the army, corps or division panel gives it, through the same engine calls,
// and writes the game. Orders that travel leave by messenger from the army headquarters; the
// command prints each messenger and its estimated travel time. An order the rules do not allow
// is refused with the reason (exit 2) and nothing is written.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "engine/command/compose_orders.h"
#include "engine/command/messengers.h"
#include "engine/command/order_codes.h"
#include "engine/command/regroup.h"
#include "engine/command/send_orders.h"
#include "engine/core/text_encoding.h"
#include "engine/map/map_queries.h"
#include "engine/shell/exchange_states.h"
#include "engine/state/record_io.h"
#include "engine/turn/turn_cycle.h"

namespace corvel::cli {

namespace {

// Optional fields tell an option left out from one given. objectives and rejoin collect repeated
// options, and the bools hold flags.
struct Options {
    std::string file;
    std::string out;
    std::optional<int> army;
    std::optional<int> corps;
    std::optional<int> division;
    std::optional<int> side;
    std::vector<std::string> objectives;
    bool additional = false;
    std::optional<std::string> retreat;
    std::optional<std::string> stance;
    std::optional<int> bridge;
    std::optional<std::string> urgency;
    bool rest = false;
    bool toTheGuns = false;
    bool notToTheGuns = false;
    std::optional<std::string> supplySource;
    std::vector<int> rejoin;
    bool detach = false;
    bool reattach = false;
    std::optional<std::string> transferTo;
    std::optional<int> replacements;
    std::optional<std::string> attachTo;
    std::optional<std::string> commCentre;
    std::optional<std::string> hospital;
    std::optional<std::string> burnDepot;
};

// A refusal or a mistake in the command line: the one line printed, exit 2.
struct Refusal {
    // Helpers throw Refusal, and Run catches it, prints the reason and returns kExitUsage. Every
    // throw happens before WriteRecord, so a refused order writes nothing.
    std::string reason;
};

// The engine's Can… checks return an empty string to allow and a reason to refuse, and Require
// turns a reason into a Refusal.
void Require(const std::string& why) {
    if (!why.empty()) throw Refusal{why};
}

std::optional<int> ParseNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Splits at the first comma, so "12,7" gives column 12, row 7. "12;7", "12," and "a,7" are
// refused. The values are not range-checked here; the Can…Objective calls judge the hex.
HexPos ParseHex(const std::string& text) {
    const std::size_t comma = text.find(',');
    if (comma != std::string::npos) {
        const auto column = ParseNumber(std::string_view(text).substr(0, comma));
        const auto row = ParseNumber(std::string_view(text).substr(comma + 1));
        if (column && row) return {*column, *row};
    }
    throw Refusal{"--objective must be a column and a row, like 12,7; got '" + text + "'"};
}

// Each char goes to tolower as unsigned char, so bytes above 127 are not passed as negative
// values.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A city by its number or its name (any case).
int FindCity(const GameState& gs, const std::string& text) {
    // A number is tried first and returned without checking it against kCityCount or InUse; the
    // Can… calls judge it. Otherwise the first in-use city whose converted name matches, ignoring
    // case, wins.
    if (const auto number = ParseNumber(text)) return *number;
    for (int i = 1; i <= kCityCount; ++i) {
        const City& city = gs.City(i);
        if (city.InUse && Lower(Cp1252ToUtf8(city.Name.View())) == Lower(text)) return i;
    }
    throw Refusal{"There is no city named '" + text + "' in this game"};
}

// A corps by its number, or `none` (0) for the word the option takes for "no corps".
int FindCorps(const std::string& option, const std::string& text, std::string_view none) {
    // none is compared against lower-cased text and is passed in lower case, so "Army" and "ARMY"
    // both give 0.
    if (Lower(text) == none) return 0;
    if (const auto number = ParseNumber(text)) return *number;
    throw Refusal{option + " takes a corps number or '" + std::string(none) + "'; got '" + text +
                  "'"};
}

// Matches the word against the names ignoring case. On failure, lists every accepted name, for
// example "--stance is one of withdraw, defend, engage; got 'hold'".
int Code(const std::string& option, const std::string& word,
         std::initializer_list<std::pair<std::string_view, int>> codes) {
    std::string known;
    for (const auto& [name, code] : codes) {
        if (Lower(word) == name) return code;
        known += (known.empty() ? "" : ", ") + std::string(name);
    }
    throw Refusal{option + " is one of " + known + "; got '" + word + "'"};
}

// Removes trailing spaces only; PrintMessenger strips the leading ones itself.
std::string Trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The messenger's start hex is read from its record after sending. The texts were captured by the
// caller before sending. Lines that are empty or all spaces are skipped, and the others are
// printed trimmed on both sides.
void PrintMessenger(Game& game, int messenger, const std::string& recipient,
                    const OrderDialogTexts& texts) {
    const Messenger& m = game.state.Messenger(messenger);
    std::cout << "Messenger " << messenger << " rides from the army headquarters at "
              << LocationText(m.MsgColumn, m.MsgRow) << " to " << recipient << '\n'
              << "  " << Trimmed(texts.travelTime) << '\n';
    for (const std::string* line : {&texts.destination, &texts.urgency, &texts.stance, &texts.rest,
                                    &texts.toTheGuns, &texts.retreat, &texts.supply}) {
        std::string text = *line;
        text.erase(0, text.find_first_not_of(' '));
        if (!text.empty()) std::cout << "  " << Trimmed(text) << '\n';
    }
}

// Options that belong to one kind of formation only.
void OnlyFor(const CLI::App& command, const std::string& target,
             std::initializer_list<const char*> options) {
    // count() is above zero whenever the option appeared, so even --no-to-the-guns alone is
    // refused for a formation that does not take it.
    for (const char* option : options)
        if (command.count(option) > 0)
            throw Refusal{std::string(option) + " is not an order for " + target};
}

// Steps run in this order: clear the composed order, open the panel, apply each given setting,
// then send. A refusal can come after some settings are applied, but nothing reaches the file.
void OrderCorps(Game& game, const Options& o, int corps) {
    Require(CanOrderCorps(game, corps));
    if (o.objectives.size() > 3)
        throw Refusal{"A corps takes at most three objectives, one after the other"};
    ClearComposedCorpsOrder(game, corps);
    OpenCorpsPanel(game, corps);
    std::vector<HexPos> objectives;
    for (const std::string& text : o.objectives)
        objectives.push_back(ParseHex(text));
    // Every objective is parsed and checked before the first is set, so a bad third objective
    // stops the order before anything is set. All are checked against the state before any
    // objective of this order is set.
    for (const HexPos hex : objectives)
        Require(CanSetCorpsObjective(game, corps, hex));
    // Only the first objective is set now; the send loop sets the others one by one.
    if (!objectives.empty()) SetCorpsObjective(game, corps, objectives.front());
    if (o.retreat) {
        const int city = FindCity(game.state, *o.retreat);
        Require(CanSetRetreatCity(game, corps, city));
        SetRetreatCity(game, corps, city);
    }
    if (o.stance)
        SetCorpsStance(game, corps,
                       Code("--stance", *o.stance,
                            {{"withdraw", kCorpsWithdraw},
                             {"defend", kCorpsDefend},
                             {"engage", kCorpsEngage}}));
    if (o.urgency)
        SetCorpsUrgency(game, corps,
                        Code("--urgency", *o.urgency,
                             {{"cautious", kCorpsCautious},
                              {"regular", kCorpsRegular},
                              {"forced", kCorpsForced}}));
    if (o.rest) SetCorpsRest(game, corps, true);
    // The contradiction is caught only after stance and urgency have been applied to the composed
    // order.
    if (o.toTheGuns && o.notToTheGuns)
        throw Refusal{"--to-the-guns and --no-to-the-guns contradict each other"};
    if (o.toTheGuns || o.notToTheGuns) SetCorpsToTheGuns(game, corps, o.toTheGuns);
    if (o.supplySource) {
        // The word "army", in any case, selects kArmySupplySystem; anything else is looked up as a
        // city.
        const int source = Lower(*o.supplySource) == "army" ? kArmySupplySystem
                                                            : FindCity(game.state, *o.supplySource);
        Require(CanSetSupplySource(game, corps, source));
        SetSupplySource(game, corps, source);
    }
    // The divisions named in the order: those attached, and the detached ones to rejoin.
    std::vector<int> named;
    // The divisions sent with the order are those already ticked in the corps list plus any named
    // by --rejoin that appear in it.
    for (const OrderListEntry& entry : CorpsOrderList(game.state, corps)) {
        const bool rejoins =
            std::find(o.rejoin.begin(), o.rejoin.end(), entry.division) != o.rejoin.end();
        if (entry.ticked || rejoins) named.push_back(entry.division);
    }
    // A --rejoin division missing from the corps list is checked on its own, so the refusal gives
    // the engine's reason for that division rather than a combined one.
    for (const int division : o.rejoin)
        if (std::find(named.begin(), named.end(), division) == named.end())
            Require(CanSendCorpsOrders(game, corps, std::vector<int>{division}));

    Require(CanSendCorpsOrders(game, corps, named));
    const std::string recipient = CorpsLabel(game, corps);
    // Runs at least once even with no objective. With three objectives it sends three messengers.
    // Passes after the first set the next objective, check again and send as additional, while
    // --additional applies to the first pass only. Example: "--objective 12,7 --objective 14,7"
    // sends 12,7, then 14,7 added after it.
    for (std::size_t k = 0; k < std::max<std::size_t>(objectives.size(), 1); ++k) {
        if (k > 0) {
            SetCorpsObjective(game, corps, objectives[k]);
            Require(CanSendCorpsOrders(game, corps, named));
        }
        const OrderDialogTexts texts = CorpsOrderTexts(game, corps);
        const int messenger = SendCorpsOrders(game, corps, o.additional || k > 0, named);
        PrintMessenger(game, messenger, recipient, texts);
    }
}

// Transfer, detach, reattach and replacements take effect at once, in that order, and each prints
// a line. They happen even when no order is sent. A later refusal in this function still keeps
// them out of the file.
void OrderDivision(Game& game, const Options& o, int division) {
    Require(CanOrderDivision(game, division));
    if (o.objectives.size() > 1) throw Refusal{"A division takes one objective at a time"};
    if (o.detach && o.reattach) throw Refusal{"--detach and --reattach contradict each other"};
    GameState& gs = game.state;
    const std::string name = DivisionLabel(gs, division);

    if (o.transferTo) {
        const int corps = FindCorps("--transfer-to", *o.transferTo, "army");
        Require(CanTransferDivision(game, division, corps));
        TransferDivision(game, division, corps);
        std::cout << name << " now serves under "
                  << (corps == 0 ? ArmyLabel(gs, gs.Division(division).DivisionArmy)
                                 : CorpsLabel(game, corps))
                  << '\n';
    }
    if (o.detach) {
        Require(CanDetachDivision(game, division));
        DetachDivision(game, division);
        std::cout << name << " is detached from its corps\n";
    }
    if (o.reattach) {
        Require(CanReattachDivision(game, division));
        ReattachDivision(game, division);
        std::cout << name << " rejoins its corps\n";
    }
    if (o.replacements) {
        if (*o.replacements < 1) throw Refusal{"--replacements takes a number of 1 or more"};
        // Each replacement is checked and added separately. With --replacements 3, a refusal on
        // the second stops the command after one was added in memory.
        for (int k = 0; k < *o.replacements; ++k) {
            Require(CanAddReplacement(game, division));
            AddReplacement(game, division);
        }
        std::cout << name << " takes " << *o.replacements << " replacements: strength "
                  << gs.Division(division).Strength << '\n';
    }

    // Only an objective, a stance or an urgency makes a messenger order. --bridge without --stance
    // is refused even when nothing is sent.
    const bool sends = !o.objectives.empty() || o.stance || o.urgency;
    if (o.bridge && !o.stance)
        throw Refusal{"--bridge goes with --stance build-bridge or blow-bridge"};
    if (!sends) return;
    ClearComposedDivisionOrder(game, division);
    if (!o.objectives.empty()) {
        const HexPos hex = ParseHex(o.objectives.front());
        Require(CanSetDivisionObjective(game, division, hex));
        SetDivisionObjective(game, division, hex);
    }
    if (o.stance) {
        const int stance = Code("--stance", *o.stance,
                                {{"fallback", kStanceFallback},
                                 {"defend", kStanceDefend},
                                 {"engage", kStanceEngage},
                                 {"build-bridge", kStanceBuildBridge},
                                 {"blow-bridge", kStanceDemolishBridge}});
        // Bridge stances go through OrderBridgeWork, with repair true for build-bridge and false
        // for blow-bridge, instead of SetDivisionStance. Any other stance refuses a --bridge.
        if (stance == kStanceBuildBridge || stance == kStanceDemolishBridge) {
            if (!o.bridge) throw Refusal{"--stance " + *o.stance + " needs --bridge B"};
            const bool repair = stance == kStanceBuildBridge;
            Require(CanOrderBridgeWork(game, division, *o.bridge, repair));
            OrderBridgeWork(game, division, *o.bridge, repair);
        } else {
            if (o.bridge) throw Refusal{"--bridge goes with --stance build-bridge or blow-bridge"};
            SetDivisionStance(game, division, stance);
        }
    }
    if (o.urgency)
        SetDivisionUrgency(game, division,
                           Code("--urgency", *o.urgency,
                                {{"cautious", kDivisionCautious},
                                 {"slow", kDivisionSlow},
                                 {"regular", kDivisionRegular},
                                 {"quick", kDivisionQuick},
                                 {"forced", kDivisionForced}}));
    // The order is checked as a whole once all its parts are set, and its texts are taken before
    // SendDivisionOrders.
    Require(CanSendDivisionOrders(game, division));
    const OrderDialogTexts texts = DivisionOrderTexts(game, division);
    PrintMessenger(game, SendDivisionOrders(game, division), name, texts);
}

// The objective and --attach-to take effect at once and are printed directly. Each city order
// given leaves by its own messenger, in the order comm centre, hospital, burn depot.
void OrderArmy(Game& game, const Options& o, int army) {
    Require(CanOrderArmy(game, army));
    if (o.objectives.size() > 1) throw Refusal{"The army headquarters takes one objective"};
    GameState& gs = game.state;
    if (!o.objectives.empty()) {
        const HexPos hex = ParseHex(o.objectives.front());
        Require(CanSetArmyObjective(game, army, hex));
        SetArmyObjective(game, army, hex);
        std::cout << ArmyLabel(gs, army) << " headquarters heads for "
                  << LocationText(hex.column, hex.row) << '\n';
    }
    if (o.attachTo) {
        const int corps = FindCorps("--attach-to", *o.attachTo, "none");
        Require(CanAttachArmyHQ(game, army, corps));
        AttachArmyHQ(game, army, corps);
        std::cout << ArmyLabel(gs, army) << " headquarters "
                  << (corps == 0 ? "follows no corps" : "follows " + CorpsLabel(game, corps))
                  << '\n';
    }
    // Pairs each optional city option with its order code, so one loop serves all three city
    // orders.
    const std::pair<const std::optional<std::string>*, int> cityOrders[] = {
        {&o.commCentre, kCityOrderCommCentre},
        {&o.hospital, kCityOrderHospital},
        {&o.burnDepot, kCityOrderBurnDepot}};
    for (const auto& [text, order] : cityOrders) {
        if (!*text) continue;
        const int city = FindCity(gs, **text);
        Require(CanSendCityOrder(game, army, city, order));
        const Army& a = gs.Army(army);
        // The travel time is estimated for the army's nation from the headquarters hex to the
        // city. The texts are built by hand with only the travel time and destination filled, so
        // PrintMessenger prints just those two lines.
        const TravelTime time = TravelTimeEstimate(game, a.ArmyNation, {a.HqColumn, a.HqRow},
                                                   {gs.City(city).Column, gs.City(city).Row});
        OrderDialogTexts texts;
        texts.travelTime = "Travel time :  " + TravelTimeText(time);
        texts.destination = order == kCityOrderCommCentre ? "New communication centre"
                            : order == kCityOrderHospital ? "New hospital"
                                                          : "Burn the depot";
        PrintMessenger(game, SendCityOrder(game, army, city, order), CityLabel(gs, city), texts);
    }
}

// Checks that need only the command line come first, before the file is loaded. Example: "--army 1
// --corps 3" gives two targets and is refused with kExitUsage before any reading.
int Run(const CLI::App& command, const Options& o) {
    try {
        const int targets = (o.army ? 1 : 0) + (o.corps ? 1 : 0) + (o.division ? 1 : 0);
        if (targets != 1) throw Refusal{"Give exactly one of --army, --corps and --division"};
        // Each list names the options of the other two formations. Options shared by two
        // formations, such as --stance and --objective, are missing from the lists that would
        // wrongly refuse them.
        if (o.army) {
            OnlyFor(command, "an army",
                    {"--additional", "--retreat", "--stance", "--bridge", "--urgency", "--rest",
                     "--to-the-guns", "--no-to-the-guns", "--supply-source", "--rejoin", "--detach",
                     "--reattach", "--transfer-to", "--replacements"});
        } else if (o.corps) {
            OnlyFor(command, "a corps",
                    {"--bridge", "--detach", "--reattach", "--transfer-to", "--replacements",
                     "--attach-to", "--comm-centre", "--hospital", "--burn-depot"});
        } else {
            OnlyFor(command, "a division",
                    {"--additional", "--retreat", "--rest", "--to-the-guns", "--no-to-the-guns",
                     "--supply-source", "--rejoin", "--attach-to", "--comm-centre", "--hospital",
                     "--burn-depot"});
        }
        // Each target must be given at least one option it acts on; a flag naming no order is
        // refused here.
        if (o.army && o.objectives.empty() && !o.attachTo && !o.commCentre && !o.hospital &&
            !o.burnDepot)
            throw Refusal{
                "Nothing to order: give --objective, --attach-to, --comm-centre, "
                "--hospital or --burn-depot"};
        if (o.corps && o.objectives.empty() && !o.retreat && !o.stance && !o.urgency && !o.rest &&
            !o.toTheGuns && !o.notToTheGuns && !o.supplySource && o.rejoin.empty())
            throw Refusal{
                "Nothing to order: give --objective, --retreat, --stance, --urgency, "
                "--rest, --to-the-guns, --supply-source or --rejoin"};
        if (o.division && o.objectives.empty() && !o.stance && !o.urgency && !o.detach &&
            !o.reattach && !o.transferTo && !o.replacements)
            throw Refusal{
                "Nothing to order: give --objective, --stance, --urgency, --detach, "
                "--reattach, --transfer-to or --replacements"};
        // A given --side must be 1 or 2. Without it, 0 is passed on to OpenOrdersOutsideTheWindow.
        if (o.side && *o.side != kSideFrance && *o.side != kSideCoalition)
            throw Refusal{"--side is 1 (France) or 2 (the Coalition)"};
    } catch (const Refusal& refusal) {
        std::cerr << "corvel-cli order: " << refusal.reason << '\n';
        return kExitUsage;
    }

    RecordRead read = LoadGameFile(o.file);
    if (!read.state) {
        std::cerr << "corvel-cli: " << read.error << '\n';
        return kExitBadInput;
    }
    Game game;
    game.state = std::move(*read.state);

    try {
        // The side giving orders, in its orders phase (in a two-player game, the side whose turn
        // it is, whose orders go with its half-turn).
        Require(OpenOrdersOutsideTheWindow(game, o.side.value_or(0)));
        if (o.corps) OrderCorps(game, o, *o.corps);
        if (o.division) OrderDivision(game, o, *o.division);
        if (o.army) OrderArmy(game, o, *o.army);
    } catch (const Refusal& refusal) {
        std::cerr << "corvel-cli order: " << refusal.reason << '\n';
        return kExitUsage;
    }
    // Reached only when every step succeeded; a refusal returns before closing and before writing.
    CloseOrdersOutsideTheWindow(game);

    const std::string error = WriteRecord(game.state, o.out);
    if (!error.empty()) {
        std::cerr << "corvel-cli: " << error << '\n';
        return kExitBadInput;
    }
    return kExitOk;
}

// The callback captures the subcommand pointer because OnlyFor asks it which options appeared.
// allow_extra_args(false) makes --objective and --rejoin take one value each time, so repeating
// the option adds values.
void AddOrderCommand(CLI::App& app, int& exitCode) {
    auto* command = app.add_subcommand(
        "order", "Give an order to an army, a corps or a division of a saved game and write it");
    auto o = std::make_shared<Options>();
    command->add_option("FILE", o->file, "Saved game (.adx)")->required();
    command->add_option("--out", o->out, "Where to write the game with the order given")
        ->required();
    command->add_option("--army", o->army, "The army to order: 1 France, 2 Coalition");
    // The ranges in these help texts are not enforced by the parser; the engine's Can… calls judge
    // the numbers.
    command->add_option("--corps", o->corps, "The corps to order (1..22)");
    command->add_option("--division", o->division, "The division to order (1..105)");
    command->add_option("--side", o->side,
                        "The side giving the order (default: the side whose turn it is)");
    command
        ->add_option("--objective", o->objectives,
                     "Objective hex C,R; a corps takes up to three, reached one after another")
        ->allow_extra_args(false);
    command->add_flag("--additional", o->additional,
                      "Corps: add the objective after those in force");
    command->add_option("--retreat", o->retreat, "Corps: city to retreat on if defeated");
    command->add_option("--stance", o->stance,
                        "Corps: withdraw, defend, engage; division: fallback, defend, engage, "
                        "build-bridge, blow-bridge");
    command->add_option("--bridge", o->bridge, "Division: the bridge to build or blow");
    command->add_option("--urgency", o->urgency,
                        "Corps: cautious, regular, forced; division: cautious, slow, regular, "
                        "quick, forced");
    command->add_flag("--rest", o->rest, "Corps: order a rest day");
    command->add_flag("--to-the-guns", o->toTheGuns, "Corps: march to the sound of the guns");
    command->add_flag("--no-to-the-guns", o->notToTheGuns,
                      "Corps: do not march to the sound of the guns");
    command->add_option("--supply-source", o->supplySource,
                        "Corps: draw supplies from a city, or 'army' for the army's line");
    command
        ->add_option("--rejoin", o->rejoin,
                     "Corps: a detached division of the corps that the order calls back")
        ->allow_extra_args(false);
    command->add_flag("--detach", o->detach, "Division: detach it from its corps, at once");
    command->add_flag("--reattach", o->reattach, "Division: put it under its corps again, at once");
    command->add_option("--transfer-to", o->transferTo,
                        "Division: move it to a corps of its army, or 'army', at once");
    command->add_option("--replacements", o->replacements,
                        "Division: strength points from the army's pool, at once");
    command->add_option("--attach-to", o->attachTo,
                        "Army: the corps its headquarters follows, or 'none', at once");
    command->add_option("--comm-centre", o->commCentre,
                        "Army: move the operations centre to a city (by messenger)");
    command->add_option("--hospital", o->hospital,
                        "Army: set up the hospital in a city (by messenger)");
    command->add_option("--burn-depot", o->burnDepot, "Army: burn a city's depot (by messenger)");
    command->callback([command, o, &exitCode] { exitCode = Run(*command, *o); });
}

// Registers the command with 75, like the other commands' registrations.
const CommandRegistration kRegistration(75, AddOrderCommand);

}  // namespace

}  // namespace corvel::cli
