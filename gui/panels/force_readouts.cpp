/*
 * Builds the texts that the order panels and map tooltips show about divisions, corps, armies and
 * towns. Each text is read from the game state and, under "reports only", from the fields last
 * reported for the viewing side's own formations. Small helpers check index ranges, turn codes
 * into words, and join the non-empty phrases. The composed-order texts describe only the fields of
 * a new order that differ from none. The tooltip functions decide what the viewing side may see
 * and return an empty string when it may see nothing.
 */
#include "gui/panels/force_readouts.h"

#include <cctype>
#include <vector>

#include "engine/command/compose_orders.h"
#include "engine/command/order_codes.h"
#include "engine/map/map_queries.h"
#include "engine/state/band_words.h"
#include "engine/state/forces.h"

namespace corvel {

namespace {

// Indices run from 1 to the count, so 0 and anything above the count mean no city.
bool IsCity(int city) {
    return city >= 1 && city <= kCityCount;
}

bool IsCorps(int corps) {
    return corps >= 1 && corps <= kCorpsCount;
}

// Under this fog level, a side's own formations are shown by their reported fields rather than
// their actual ones.
bool ReportsOnly(const GameState& gs) {
    return gs.Header().FogLevel == kFogReportsOnly;
}

// Empty parts are skipped, so a missing phrase leaves no doubled separator: {"", "Defend", "rest
// day"} joined by ", " gives "Defend, rest day".
std::string Joined(const std::vector<std::string>& parts, const std::string& between) {
    std::string text;
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        if (!text.empty()) text += between;
        text += part;
    }
    return text;
}

// Only the first byte is raised. It is cast to unsigned char so that Windows-1252 bytes above 127
// are valid input to std::toupper.
std::string Capitalised(std::string text) {
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// An index out of range gives an empty name, and Joined later drops it.
std::string LeaderName(const GameState& gs, int leader) {
    if (leader < 1 || leader > kLeaderCount) return {};
    return gs.Leader(leader).LeaderName.Str();
}

// Stances without a word here give an empty string, which Joined leaves out of the order line.
std::string CorpsStanceOrderWord(int stance) {
    switch (stance) {
        case kCorpsWithdraw:
            return "Withdraw";
        case kCorpsDefend:
            return "Defend";
        case kCorpsEngage:
            return "Engage";
        default:
            return {};
    }
}

std::string CorpsUrgencyOrderWord(int urgency) {
    switch (urgency) {
        case kCorpsCautious:
            return "Cautious";
        case kCorpsRegular:
            return "Regular";
        case kCorpsForced:
            return "Forced";
        default:
            return {};
    }
}

// Any value that is not a city index names the army's supply system.
std::string SupplySourceName(const GameState& gs, int source) {
    return IsCity(source) ? CityLabel(gs, source) : "the army";
}

// An index out of range still gives a phrase, so the order line reads "repair a bridge" rather
// than nothing.
std::string BridgeWhere(const GameState& gs, int bridge) {
    if (bridge < 1 || bridge > kBridgeCount) return "a bridge";
    const Bridge& b = gs.Bridge(bridge);
    return "the bridge at " + LocationText(b.ColumnA, b.RowA);
}

}  // namespace

std::string HexText(const GameState& gs, int column, int row) {
    // The no-new-order code is tested before zero, so an order not given reads "-,-" and not
    // "none".
    if (column == kNoNewOrder || row == kNoNewOrder) return "-,-";
    if (column == 0 || row == 0) return "none";
    std::string text = LocationText(column, row);
    if (const int city = CityInHex(gs, {column, row}); city != 0)
        text += " (" + CityLabel(gs, city) + ")";
    return text;
}

std::string CorpsObjectivesText(const GameState& gs, int corps) {
    const Corps& c = gs.Corps(corps);
    std::vector<std::string> chain;
    const std::pair<int, int> objectives[] = {{c.ObjectiveColumn, c.ObjectiveRow},
                                              {c.Objective2Column, c.Objective2Row},
                                              {c.Objective3Column, c.Objective3Row}};
    // An objective with a zero column or row is skipped, and the rest keep their order. Objectives
    // (20,10), (0,0), (30,10) give two entries joined by ", then ".
    for (const auto& [column, row] : objectives)
        if (column != 0 && row != 0) chain.push_back(HexText(gs, column, row));
    return chain.empty() ? "none" : Joined(chain, ", then ");
}

std::string OrdersOnTheWayText(const GameState& gs, RecipientKind kind, int index) {
    int riding = 0;
    // Counts every messenger in use whose recipient is this exact kind and index. Messengers bound
    // for others are not counted.
    for (int i = 1; i <= kMessengerCount; ++i) {
        const Messenger& m = gs.Messenger(i);
        if (!m.MsgInUse) continue;
        const Recipient to = RecipientOf(m);
        if (to.kind == kind && to.index == index) ++riding;
    }
    if (riding == 0) return "none";
    return std::to_string(riding) + (riding == 1 ? " messenger" : " messengers");
}

DivisionFigures OwnDivisionFigures(const GameState& gs, int division) {
    const Division& d = gs.Division(division);
    // Under "reports only" every figure comes from the last report, and the reported flag lets
    // callers label them so.
    if (ReportsOnly(gs))
        return {d.DivReportedStrength,   d.DivReportedStragglers,
                d.DivReportedWounded,    d.DivReportedMorale,
                d.DivReportedFatigue,    d.DivReportedStance,
                d.DivReportedUnsupplied, true};
    return {d.Strength, d.Stragglers, d.Wounded,        d.Morale,
            d.Fatigue,  d.Stance,     d.DaysUnsupplied, false};
}

CorpsFigures OwnCorpsFigures(const GameState& gs, int corps) {
    const Corps& c = gs.Corps(corps);
    if (ReportsOnly(gs))
        return {c.ReportedInfantry,    c.ReportedCavalry, c.ReportedArtillery,
                c.ReportedMorale,      c.ReportedFatigue, c.ReportedStress,
                c.ReportedSupplyStock, c.ReportedStatus,  true};
    return {c.InfantryStrength, c.CavalryStrength, c.ArtilleryStrength,
            c.CorpsMorale,      c.CorpsFatigue,    c.Stress,
            c.SupplyStock,      c.CorpsStance,     false};
}

std::string ComposedCorpsOrderText(const GameState& gs, int corps) {
    const Corps& c = gs.Corps(corps);
    std::vector<std::string> parts;
    // The objective is shown only when it lies on the map, which also leaves out the no-new-order
    // and zero cases.
    if (GameState::OnMap(c.NewObjectiveColumn, c.NewObjectiveRow))
        parts.push_back("to " + HexText(gs, c.NewObjectiveColumn, c.NewObjectiveRow));
    // An unknown stance gives an empty word, which Joined drops.
    parts.push_back(CorpsStanceOrderWord(c.NewStance));
    if (const std::string urgency = CorpsUrgencyOrderWord(c.NewMarchUrgency); !urgency.empty())
        parts.push_back(Lower(urgency) + " march");
    if (c.RestDayOrdered) parts.push_back("rest day");
    // The guns phrase appears only when the order would change the current setting.
    if (c.ToTheGunsOrdered != c.ToTheGuns)
        parts.push_back(c.ToTheGunsOrdered ? "to the guns" : "not to the guns");
    if (IsCity(c.NewRetreatCity)) parts.push_back("retreat on " + CityLabel(gs, c.NewRetreatCity));
    const int ordered = c.OrderedSupplySource;
    // A supply source that is not a city counts as the army's system, so ordering the army's
    // system while already on it adds nothing. If the source is city 3 and the army's system is
    // ordered, the line gains "supply from the army".
    const int inForce = IsCity(c.SupplySource) ? c.SupplySource.Get() : kArmySupplySystem;
    if ((IsCity(ordered) || ordered == kArmySupplySystem) && ordered != inForce)
        parts.push_back("supply from " + SupplySourceName(gs, ordered));
    return Capitalised(Joined(parts, ", "));
}

std::string ComposedDivisionOrderText(const GameState& gs, int division) {
    const Division& d = gs.Division(division);
    std::vector<std::string> parts;
    if (GameState::OnMap(d.DivNewObjectiveColumn, d.DivNewObjectiveRow))
        parts.push_back("to " + HexText(gs, d.DivNewObjectiveColumn, d.DivNewObjectiveRow));
    // For the two bridge stances, NewTask holds the bridge's index.
    switch (d.NewStance) {
        case kStanceFallback:
        case kStanceDefend:
        case kStanceEngage:
            parts.emplace_back(DivisionStanceWord(d.NewStance));
            break;
        case kStanceBuildBridge:
            parts.push_back("repair " + BridgeWhere(gs, d.NewTask));
            break;
        case kStanceDemolishBridge:
            parts.push_back("blow " + BridgeWhere(gs, d.NewTask));
            break;
        default:
            break;
    }
    if (d.NewMarchUrgency != kNoNewOrder)
        parts.push_back(Lower(DivisionUrgencyWord(d.NewMarchUrgency)) + " march");
    return Capitalised(Joined(parts, ", "));
}

std::string ServesUnderText(const Game& game, int division) {
    const GameState& gs = game.state;
    const Division& d = gs.Division(division);
    // A division with a valid corps serves that corps. Otherwise it is independent, and it names
    // the leader of its army only when the army index is valid.
    if (IsCorps(d.DivisionCorps))
        return CorpsLabel(game, d.DivisionCorps) + (d.Detached ? ", detached" : "");
    const int army = d.DivisionArmy;
    if (army < 1 || army > kArmyCount) return "Independent";
    return "Independent, under " + LeaderName(gs, gs.Army(army).ArmyLeader);
}

std::string NationAdjective(int nation) {
    switch (nation) {
        case kFrenchAllies:
            return "allied";
        case kFrance:
            return "French";
        case kAustria:
            return "Austrian";
        case kPrussia:
            return "Prussian";
        case kRussia:
            return "Russian";
        case kSweden:
            return "Swedish";
        default:
            return {};
    }
}

std::string DivisionKindText(const Division& d) {
    // An unknown nation gives an empty adjective, and Joined then leaves only the unit type.
    return Joined({NationAdjective(d.DivisionNation), Lower(UnitTypeWord(d.UnitType))}, " ");
}

std::string DivisionTooltip(const Game& game, int division) {
    const GameState& gs = game.state;
    const Division& d = gs.Division(division);
    if (!d.DivisionInUse) return {};
    const int fog = gs.Header().FogLevel;
    const std::string kind = DivisionKindText(d);
    const std::string heading =
        DivisionLabel(gs, division) + (kind.empty() ? "" : " (" + kind + ")");
    // For an enemy division, fog with no sighting this turn gives nothing. Fog with a sighting
    // gives only the counter's heading and corps. No fog gives the actual strength, morale, stance
    // and urgency.
    if (d.DivisionSide != game.viewingSide) {
        // The enemy: what the counter on the map shows, and everything only without fog.
        if (fog != kFogNone && !d.ShownThisTurn) return {};
        if (fog != kFogNone) {
            // The corps' designation, as the counter shows it.
            const std::string corps =
                IsCorps(d.DivisionCorps)
                    ? "Of the " + gs.Corps(d.DivisionCorps).CorpsName.Str() + " Corps"
                    : std::string("Independent");
            return heading + "\n" + corps +
                   "\nSeen this day; its strength and orders are not known";
        }
        return heading + "\n" + ServesUnderText(game, division) + "\nStrength " +
               std::to_string(d.Strength.Get()) + ", " + std::string(MoraleWord(d.Morale)) + "\n" +
               std::string(DivisionStanceWord(d.Stance)) + ", " +
               Lower(DivisionUrgencyWord(d.MarchUrgency)) + " march";
    }
    // Own divisions use OwnDivisionFigures, so under "reports only" the strength, losses, morale,
    // fatigue, supply and stance are those last reported.
    const DivisionFigures f = OwnDivisionFigures(gs, division);
    std::string text = heading + ", " + std::string(QualityWord(d.Quality)) + "\n" +
                       ServesUnderText(game, division) + "\n";
    text += (f.reported ? "Reported strength " : "Strength ") + std::to_string(f.strength) + "/" +
            std::to_string(d.FullStrength.Get()) + ", stragglers " + std::to_string(f.stragglers) +
            ", wounded " + std::to_string(f.wounded) + "\n";
    text += std::string(MoraleWord(f.morale)) + ", " + Lower(FatigueWord(f.fatigue)) +
            (f.unsupplied != 0 ? ", unsupplied" : "") + "\n";
    text += std::string(DivisionStanceWord(f.stance, f.reported)) + ", " +
            Lower(DivisionUrgencyWord(d.MarchUrgency)) + " march, objective " +
            HexText(gs, d.DivObjectiveColumn, d.DivObjectiveRow) + "\n";
    text += "Orders on the way: " + OrdersOnTheWayText(gs, RecipientKind::Division, division);
    return text;
}

std::string CorpsTooltip(const Game& game, int corps) {
    const GameState& gs = game.state;
    const Corps& c = gs.Corps(corps);
    // Only the viewing side's own corps in use get a tooltip.
    if (!c.CorpsInUse || c.CorpsSide != game.viewingSide) return {};
    const CorpsFigures f = OwnCorpsFigures(gs, corps);
    std::string text = LeaderName(gs, c.CorpsLeader) + " (" + c.CorpsName.Str() + ")\n";
    text += std::string(f.reported ? "Reported: " : "") + "infantry " + std::to_string(f.infantry) +
            ", cavalry " + std::to_string(f.cavalry) + ", artillery " +
            std::to_string(f.artillery) + "\n";
    text += std::string(MoraleWord(f.morale)) + ", " + Lower(FatigueWord(f.fatigue)) + ", stress " +
            std::to_string(f.stress) + "/" + std::to_string(c.StressLimit.Get()) + ", supplies " +
            std::to_string(f.supplies) + "\n";
    text += std::string(CorpsStanceWord(f.stance)) + ", " +
            Lower(CorpsUrgencyWord(c.CorpsMarchUrgency)) + " march" +
            (c.ToTheGuns ? ", to the guns" : "") + (c.RestingToday ? ", resting" : "") + "\n";
    text += "Objective " + CorpsObjectivesText(gs, corps) + "\n";
    text += "Orders on the way: " + OrdersOnTheWayText(gs, RecipientKind::Corps, corps);
    return text;
}

std::string ArmyTooltip(const Game& game, int army) {
    const GameState& gs = game.state;
    const Army& a = gs.Army(army);
    if (!a.ArmyInUse || a.ArmyNation != game.viewingSide) return {};
    std::string text = ArmyLabel(gs, army) + " under " + LeaderName(gs, a.ArmyLeader) + "\n";
    text += "Objective " + HexText(gs, a.ArmyObjectiveColumn, a.ArmyObjectiveRow) + "\n";
    text += IsCorps(a.AttachedCorps) ? "Follows " + CorpsLabel(game, a.AttachedCorps)
                                     : std::string("Follows no corps");
    text += "\nReplacements " + std::to_string(a.Replacements.Get());
    return text;
}

std::string TownTooltip(const Game& game, int city) {
    const GameState& gs = game.state;
    if (!IsCity(city)) return {};
    const City& c = gs.City(city);
    if (!c.InUse) return {};
    const int viewing = game.viewingSide;
    // Known owner and stock are kept per side and indexed by the viewing side, so the reported
    // view is used only when the viewing side is 1 or 2.
    const bool reportsOnly = ReportsOnly(gs) && (viewing == 1 || viewing == 2);
    std::string text = CityLabel(gs, city) + " (size " + std::to_string(static_cast<int>(c.Size)) +
                       ", victory value " + std::to_string(static_cast<int>(c.VictoryValue)) +
                       ")\n";
    // Under "reports only" the holder is the one last known to the viewing side, and may differ
    // from the actual owner.
    const int holder = reportsOnly ? c.KnownOwner[static_cast<std::size_t>(viewing)].Get()
                                   : static_cast<int>(c.Owner);
    if (holder == kSideFrance || holder == kSideCoalition)
        text += (reportsOnly ? "Last known held by " : "Held by ") + SideName(holder);
    else
        text += "Who holds it is not known";
    // Depots and hospitals are seen only by their own side, unless there is no fog of war.
    const bool seen = holder == viewing || gs.Header().FogLevel == kFogNone;
    if (seen) {
        const int stock = reportsOnly ? c.KnownStock[static_cast<std::size_t>(viewing)].Get()
                                      : static_cast<int>(c.Stock.Get());
        if (stock > 0) text += "\nDepot: " + std::to_string(stock) + " supplies";
        if (c.HospitalLevel > 0) text += "\nHospital";
        // Lists each army in use whose operations centre is this city.
        for (int army = 1; army <= kArmyCount; ++army)
            if (gs.Army(army).ArmyInUse && gs.Army(army).CommCentre == city)
                text += "\nOperations centre of " + ArmyLabel(gs, army);
    }
    return text;
}

}  // namespace corvel
