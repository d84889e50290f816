/*
 * Builds a fresh game state from a scenario's static tables. The state is cleared, and the header,
 * map, cities, leaders, armies, corps and divisions are written from the tables; derived totals,
 * reported copies and in-use flags are filled in afterwards. The steps share one GameState and
 * depend on their order. Leaders come before armies and corps, which copy their ratings. Corps
 * come before divisions are finished, since divisions take their corps' arrival day and hex.
 * Divisions come before army and corps totals. ApplyCampaignOption is a separate later pass that
 * moves the end date and doubles the victory thresholds.
 */
#include "engine/scenarios/build_scenario.h"

#include <algorithm>
#include <cstring>

#include "engine/ai/history_setup.h"
#include "engine/map/campaign_map.h"
#include "engine/map/map_writer.h"
#include "engine/scenarios/city_list.h"
#include "engine/scenarios/scenario_data.h"
#include "engine/state/forces.h"

namespace corvel {

namespace {

constexpr int kDefendStance = 2;
// Arrival day given to empty corps and division slots.
constexpr int kClearedArrivalDay = 127;
constexpr int kStartDryness = 9;
constexpr int kClearWeather = 1;

// Offsets of the date stamp inside the report message records.
constexpr std::size_t kCorpsReportDate = 3;
constexpr std::size_t kCombatReportDate = 8;
constexpr std::size_t kUnitReportDate = 3;
constexpr std::size_t kEventReportDate = 3;

// Clears every byte of a record, reserved fields and padding included, so a slot that is not
// written later holds zeros.
template <typename T>
void Zero(T& record) {
    std::memset(static_cast<void*>(&record), 0, sizeof(T));
}

Date ToDate(const ScenarioDate& d) {
    return MakeDate(d.year, d.month, d.day);
}

const CityPlace& PlaceOf(int city) {
    // City numbers outside 1..52 are clamped to the first or last place rather than read out of
    // range; city 0 is handled by the callers below.
    return kCityPlaces[static_cast<std::size_t>(std::clamp(city, 1, 52) - 1)];
}

// City 0 gives column and row 0, which FinishDivisions reads as "not placed yet".
U8 ColumnOf(int city) {
    return city == 0 ? U8{0} : static_cast<U8>(PlaceOf(city).column);
}
U8 RowOf(int city) {
    return city == 0 ? U8{0} : static_cast<U8>(PlaceOf(city).row);
}

// The map window covers the whole map, from (1,1) to (kMapColumns, kMapRows).
void WriteHeaderConstants(Header& h) {
    h.FormatVersion = static_cast<std::int16_t>(kFormatVersion);
    h.MapMinColumn = 1;
    h.MapMinRow = 1;
    h.MapMaxColumn = kMapColumns;
    h.MapMaxRow = kMapRows;
}

void ResetHexes(GameState& gs) {
    for (int c = 1; c <= kMapColumns; ++c)
        for (int r = 1; r <= kMapRows; ++r)
            Zero(gs.Hex(c, r));
}

void WriteCities(GameState& gs, const ScenarioData& data) {
    for (int i = 1; i <= kCityCount; ++i) {
        City& city = gs.City(i);
        city.Name.Clear();
        city.InUse = 0;
        city.Column = 0;
        city.Row = 0;
        city.Owner = 0;
        city.Size = 0;
        city.VictoryValue = 0;
        // Every field from the known owners to the reserved word.
        std::memset(reinterpret_cast<std::uint8_t*>(&city) + offsetof(City, KnownOwner), 0,
                    offsetof(City, ThreatSeen) - offsetof(City, KnownOwner));
    }
    // Cities not listed stay out of use with zeroed fields; a city listed twice keeps its later
    // setting.
    for (const CitySetting& setting : data.cities) {
        const CityPlace& place = PlaceOf(setting.city);
        City& city = gs.City(setting.city);
        city.Name.Set(place.name);
        city.InUse = 1;
        city.Column = static_cast<U8>(place.column);
        city.Row = static_cast<U8>(place.row);
        city.Owner = static_cast<U8>(setting.owner);
        city.Size = static_cast<U8>(place.size);
        city.VictoryValue = static_cast<U8>(setting.victoryValue);
        city.Stock = static_cast<std::uint16_t>(setting.stock);
    }
    for (int i = 1; i <= kCityCount; ++i) {
        City& city = gs.City(i);
        if (!city.InUse) continue;
        // Requisition starts at the size squared, e.g. 9 for a city of size 3.
        city.RequisitionLeft = static_cast<std::int16_t>(city.Size * city.Size);
        // This writes into hexes, so ResetHexes must run first or it would erase the town terrain
        // and city index.
        HexCell& hex = gs.Hex(city.Column, city.Row);
        hex.Terrain = static_cast<std::int16_t>(Terrain::Town);
        hex.CityIndex = static_cast<std::int16_t>(i);
        for (int side = 1; side <= kSideCount; ++side) {
            // Each side starts knowing every city's true owner and stock.
            city.KnownOwner[side] = city.Owner;
            city.KnownStock[side] = static_cast<std::int16_t>(city.Stock.Get());
        }
    }
}

void WriteHeaderAndCalendar(GameState& gs, const ScenarioData& data) {
    Header& h = gs.Header();
    h.ScenarioNumber = static_cast<std::int16_t>(data.number);
    h.AtWar = static_cast<U8>(data.atWar);
    for (int side = 1; side <= kSideCount; ++side)
        gs.Side(side).OpponentPlan = 0;
    h.DaysElapsed = 0;
    h.GameOver = 0;
    h.OrdersEnded = 0;
    h.TurnNumber = 1;
    h.GameName.Set(data.code);
    h.InputMode = 0;
    h.StartDate = ToDate(data.start);
    h.CurrentDate = ToDate(data.start);
    h.EndDate = ToDate(data.end);
    h.Weather = kClearWeather;
    h.GroundDryness = kStartDryness;
    VictoryLedger& ledger = gs.Ledger();
    ledger.VictoryPoints = 0;
    // The scenario lists its six thresholds in this order: marginal, win and decisive, each for
    // France then the Coalition.
    ledger.MarginalFrance = data.thresholds[0];
    ledger.MarginalCoalition = data.thresholds[1];
    ledger.WinFrance = data.thresholds[2];
    ledger.WinCoalition = data.thresholds[3];
    ledger.DecisiveFrance = data.thresholds[4];
    ledger.DecisiveCoalition = data.thresholds[5];
}

// Each element numbered 1..region.count is zeroed and then stamped with today's date at
// dateOffset, so a cleared message still carries a valid date.
void ClearReportRegion(GameState& gs, const Region& region, std::size_t dateOffset,
                       const Date& today) {
    for (std::size_t i = 1; i <= region.count; ++i) {
        std::span<std::uint8_t> bytes = gs.ElementBytes(region, static_cast<int>(i));
        std::fill(bytes.begin(), bytes.end(), std::uint8_t{0});
        std::memcpy(bytes.data() + dateOffset, &today, sizeof(Date));
    }
}

void ClearSidesAndMessages(GameState& gs) {
    for (int s = 1; s <= kSideCount; ++s) {
        SideRecord& side = gs.Side(s);
        side.HumanPlayed = 0;
        side.SupplyByComputer = 0;
        side.TwoPlayerMark = 0;
        side.Reserved6 = 0;
        side.Confidence = 0;
        side.Casualties = 0;
    }
    // Today is read from the header, so WriteHeaderAndCalendar must run before this.
    const Date today = gs.Header().CurrentDate;
    ClearReportRegion(gs, layout::kCorpsReportMessages, kCorpsReportDate, today);
    ClearReportRegion(gs, layout::kCombatReportMessages, kCombatReportDate, today);
    ClearReportRegion(gs, layout::kUnitReportMessages, kUnitReportDate, today);
    ClearReportRegion(gs, layout::kEventReportMessages, kEventReportDate, today);
}

void ClearMessengers(GameState& gs) {
    for (int i = 1; i <= kMessengerCount; ++i)
        Zero(gs.Messenger(i));
}

void WriteCommanders(GameState& gs, const ScenarioData& data) {
    for (int i = 1; i <= kLeaderCount; ++i)
        Zero(gs.Leader(i));
    // Leaders are numbered by their place in the scenario's list, starting at 1; the leader
    // numbers that armies and corps carry refer to that order.
    int index = 0;
    for (const CommanderData& c : data.commanders) {
        Leader& leader = gs.Leader(++index);
        leader.LeaderName.Set(c.name);
        leader.Reserved20 = 1;
        leader.Reserved21 = 1;
        leader.Reserved22 = 2;
        // A commander-in-chief gets 5 here, any other commander 3.
        leader.Reserved24 = static_cast<std::int16_t>(c.commanderInChief ? 5 : 3);
        leader.LeaderActive = 1;
        leader.RatingA = static_cast<U8>(c.ratingA);
        leader.RatingBattle = static_cast<U8>(c.ratingBattle);
        leader.RatingAdmin = static_cast<U8>(c.ratingAdmin);
    }
}

void WriteArmies(GameState& gs, const ScenarioData& data) {
    for (int a = 1; a <= kArmyCount; ++a)
        Zero(gs.Army(a));
    // Armies are taken by position in the scenario's table; a slot whose side is 0 stays zeroed.
    for (int a = 1; a <= kArmyCount; ++a) {
        const ArmyData& d = data.armies[static_cast<std::size_t>(a - 1)];
        if (d.side == 0) continue;
        Army& army = gs.Army(a);
        army.ArmyName.Set(d.name);
        army.Reserved19 = static_cast<U8>(d.side == kSideFrance ? 0 : 1);
        army.ArmyWithheld = static_cast<U8>(d.withheld);
        army.HqColumn = ColumnOf(d.hqCity);
        army.HqRow = RowOf(d.hqCity);
        army.HqShownColumn = army.HqColumn;
        army.HqShownRow = army.HqRow;
        army.BaseColumn = ColumnOf(d.baseCity);
        army.BaseRow = RowOf(d.baseCity);
        army.ArmyLeader = static_cast<U8>(d.leader);
        army.ArmyNation = static_cast<U8>(d.side);
        army.ArmyCounterSet = static_cast<U8>(d.counterSet);
        army.CommCentre = static_cast<U8>(d.commCentre);
        army.HospitalCity = static_cast<U8>(d.hospitalCity);
        army.ReplacementRate = static_cast<std::int16_t>(d.replacementRate);
        // Ratings are copied from the leader, which is why WriteCommanders runs first.
        const Leader& leader = gs.Leader(d.leader);
        army.ArmyRatingA = leader.RatingA;
        army.ArmyRatingBattle = leader.RatingBattle;
        army.ArmyRatingAdmin = leader.RatingAdmin;
    }
}

void WriteCorps(GameState& gs, const ScenarioData& data) {
    for (int c = 1; c <= kCorpsCount; ++c) {
        Corps& corps = gs.Corps(c);
        Zero(corps);
        // Every slot gets the cleared arrival day and the defend stance before the listed corps
        // overwrite the first ones.
        corps.ArrivalDay = kClearedArrivalDay;
        corps.CorpsStance = kDefendStance;
    }
    int index = 0;
    for (const CorpsData& d : data.corps) {
        Corps& corps = gs.Corps(++index);
        corps.CorpsName.Set(d.name);
        corps.CorpsInUse = 1;
        corps.CorpsColumn = ColumnOf(d.city);
        corps.CorpsRow = RowOf(d.city);
        corps.CorpsLeader = static_cast<U8>(d.leader);
        corps.CorpsSide = static_cast<U8>(d.side);
        // An army of 0 falls back to the side number as the army index.
        corps.CorpsArmy = static_cast<U8>(d.army != 0 ? d.army : d.side);
        corps.ArrivalDay = static_cast<U8>(d.arrivalDay);
        corps.CorpsNation = static_cast<std::int16_t>(d.nation);
        const Leader& leader = gs.Leader(d.leader);
        corps.CorpsRatingA = leader.RatingA;
        corps.CorpsRatingBattle = leader.RatingBattle;
        corps.CorpsRatingAdmin = leader.RatingAdmin;
    }
}

void ClearWagons(GameState& gs) {
    for (int w = 1; w <= kWagonCount; ++w)
        Zero(gs.Wagon(w));
}

void WriteDivisions(GameState& gs, const ScenarioData& data) {
    for (int i = 1; i <= kDivisionCount; ++i) {
        Division& d = gs.Division(i);
        Zero(d);
        d.Stance = kDefendStance;
        d.ReinforcementDay = kClearedArrivalDay;
        d.CounterKind = static_cast<std::int16_t>(data.clearedCounterKind);
    }
    int index = 0;
    for (const DivisionData& s : data.divisions) {
        // Divisions are numbered by list order; the cleared slots past the list keep the cleared
        // reinforcement day and counter kind.
        Division& d = gs.Division(++index);
        d.DivisionName.Set(s.name);
        d.DivisionSide = static_cast<U8>(s.side);
        d.DivisionNation = static_cast<std::int16_t>(s.nation);
        d.DivisionArmy = static_cast<U8>(s.army != 0 ? s.army : s.side);
        d.DivisionCorps = static_cast<U8>(s.corps);
        d.Strength = static_cast<std::int16_t>(s.strength);
        d.UnitType = static_cast<U8>(s.unitType);
        d.Morale = static_cast<U8>(s.morale);
        d.Quality = static_cast<U8>(s.quality);
        d.CounterKind = static_cast<std::int16_t>(s.counterKind);
        d.DivisionColumn = ColumnOf(s.city);
        d.DivisionRow = RowOf(s.city);
        d.ReinforcementDay = static_cast<U8>(s.reinforcementDay);
    }
}

// Puts the divisions on the map or in the reinforcement queue and fills their derived fields.
void FinishDivisions(GameState& gs) {
    for (int i = 1; i <= kDivisionCount; ++i) {
        Division& d = gs.Division(i);
        // The in-use test runs before the division's own reinforcement day is replaced by its
        // corps' arrival day below.
        if (d.Strength != 0 && d.ReinforcementDay == 0 && !d.DivisionInUse) d.DivisionInUse = 1;
        d.Stance = kDefendStance;
        d.InitialCorps = d.DivisionCorps;
        // A division in a corps arrives with its corps, whatever its own day was; this needs
        // WriteCorps to have run.
        if (d.DivisionCorps != 0) d.ReinforcementDay = gs.Corps(d.DivisionCorps).ArrivalDay;
        // A division with no city is placed at its corps' hex, or, without a corps, at its army's
        // headquarters.
        if (d.DivisionInUse && d.DivisionColumn == 0 && d.DivisionRow == 0) {
            if (d.DivisionCorps != 0) {
                d.DivisionColumn = gs.Corps(d.DivisionCorps).CorpsColumn;
                d.DivisionRow = gs.Corps(d.DivisionCorps).CorpsRow;
            } else {
                d.DivisionColumn = gs.Army(d.DivisionArmy).HqColumn;
                d.DivisionRow = gs.Army(d.DivisionArmy).HqRow;
            }
        }
        // An unset quality defaults to 1 for the Coalition and 2 for others.
        if (d.Quality == 0) d.Quality = static_cast<U8>(d.DivisionSide == kSideCoalition ? 1 : 2);
        // The shown and reported copies start equal to the true values, so the first reports begin
        // from the actual state.
        d.OwnShownColumn = d.DivisionColumn;
        d.OwnShownRow = d.DivisionRow;
        d.DivReportedMorale = d.Morale;
        d.DivReportedStance = d.Stance;
        d.DivReportedFatigue = d.Fatigue;
        d.DivReportedStrength = d.Strength;
        d.DivReportedStragglers = d.Stragglers;
        d.DivReportedWounded = d.Wounded;
        d.DivReportedUnsupplied = d.DaysUnsupplied;
        d.FullStrength = d.Strength;
        // Example: strength 5000 with day 0, in a corps arriving on day 4, is put in use, placed
        // at the corps' hex, given day 4, then taken out of use here to wait for arrival.
        if (d.Strength != 0 && d.DivisionInUse && d.ReinforcementDay != 0) d.DivisionInUse = 0;
    }
}

// Each side starts with the confidence of its army's independent divisions.
void FinishArmies(GameState& gs) {
    for (int a = 1; a <= kArmyCount; ++a) {
        int count = 0;
        int moraleSum = 0;
        for (int i = 1; i <= kDivisionCount; ++i) {
            const Division& d = gs.Division(i);
            // Only divisions attached directly to the army, with no corps, count.
            if (d.DivisionArmy != a || d.DivisionCorps != 0) continue;
            ++count;
            moraleSum += d.Morale;
        }
        gs.Army(a).ArmyDivisionCount = static_cast<std::int16_t>(count);
        // Example: independent divisions of morale 8 and 6 give 14 / 4 = 3, then 3 / 2 = 1, in
        // integer division.
        gs.Side(a).Confidence = static_cast<I8>(count == 0 ? 0 : moraleSum / 4 / count);
    }
}

// Stress a division lets its corps bear before the corps breaks. Every nation has a value: a
// corps with no limit at all would break at its first point of stress.
int StressPerDivision(int nation) {
    switch (nation) {
        case kFrance:
            return 5;
        case kFrenchAllies:
        case kPrussia:
            return 4;
        case kAustria:
        case kRussia:
        case kSweden:
            return 3;
        default:
            return 0;
    }
}

// Totals each corps over every division slot that names it, whether in use or not, and sets its
// starting supply, stress limit and reported copies.
void FinishCorps(GameState& gs) {
    for (int c = 1; c <= kCorpsCount; ++c) {
        Corps& corps = gs.Corps(c);
        int count = 0;
        int moraleSum = 0;
        int stressLimit = 0;
        for (int i = 1; i <= kDivisionCount; ++i) {
            const Division& d = gs.Division(i);
            if (d.DivisionCorps != c) continue;
            ++count;
            moraleSum += d.Morale;
            // Example: two French divisions and one Prussian give a limit of 5 + 5 + 4 = 14.
            stressLimit += StressPerDivision(d.DivisionNation);
        }
        corps.CorpsDivisionCount = static_cast<std::int16_t>(count);
        corps.CorpsMorale = static_cast<U8>(count == 0 ? 0 : moraleSum / count);
        // A corps starts as confident as its divisions' morale allows, on the same scale as the
        // side's confidence; at 0 every corps would cost its side victory points from the first
        // day, and some scenarios would open with a victory already decided.
        corps.CorpsConfidence = static_cast<I8>(corps.CorpsMorale / 4);
        // Eight units of supply per division, e.g. 24 for three divisions.
        corps.SupplyStock = static_cast<std::uint16_t>(8 * count);
        corps.StressLimit = static_cast<std::int16_t>(stressLimit);
        corps.Stress = 0;
        corps.CorpsShownColumn = corps.CorpsColumn;
        corps.CorpsShownRow = corps.CorpsRow;
        corps.ReportedMorale = corps.CorpsMorale;
        corps.ReportedSupplyStock = static_cast<std::int16_t>(corps.SupplyStock.Get());
        corps.ReportedStress = corps.Stress;
        // A corps that arrives later is taken out of use until its day comes; cleared slots were
        // never in use.
        if (corps.CorpsInUse && corps.ArrivalDay != 0) corps.CorpsInUse = 0;
    }
}

void PutArmiesInUse(GameState& gs) {
    for (int a = 1; a <= kArmyCount; ++a) {
        Army& army = gs.Army(a);
        // WriteArmies zeroed ArmyInUse, so this is where armies with a nation that are not
        // withheld enter play.
        if (army.ArmyNation != 0 && army.ArmyWithheld == 0) army.ArmyInUse = 1;
    }
}

void ClearTurnSteps(Header& h) {
    h.InputMode = 0;
    h.PlaybackStep = 0;
    h.ExchangeStep = 0;
    h.OffGameChosen = 0;
    h.OffGameResultsPending = 0;
}

}  // namespace

bool BuildScenario(Game& game, int selection) {
    // An unknown selection returns false before the state is touched, so the previous game
    // survives.
    const int number = ScenarioForSelection(selection);
    if (number == 0) return false;
    const ScenarioData& data = ScenarioByNumber(number);
    GameState& gs = game.state;
    // The build writes every region a new game reads; starting from a clean record keeps a
    // previous game's battles, notices or map slots from leaking into the new one.
    gs.Clear();

    WriteHeaderConstants(gs.Header());
    ResetHexes(gs);
    WriteCities(gs, data);
    WriteHeaderAndCalendar(gs, data);
    WrtMap(gs);
    ClearSidesAndMessages(gs);
    ClearMessengers(gs);
    WriteCommanders(gs, data);
    WriteArmies(gs, data);
    WriteCorps(gs, data);
    ClearWagons(gs);
    WriteDivisions(gs, data);
    FinishDivisions(gs);
    FinishArmies(gs);
    FinishCorps(gs);
    PutArmiesInUse(gs);
    ClearTurnSteps(gs.Header());
    // Runs last, once the whole state has been built.
    BuildDefaultHistory(game);
    return true;
}

Date CampaignEndDate(int scenario) {
    // Scenarios 1 to 3 share one campaign end date, and every later scenario shares the other.
    return scenario <= 3 ? MakeDate(1805, 12, 5) : MakeDate(1809, 7, 14);
}

void ApplyCampaignOption(GameState& gs, bool campaign) {
    if (!campaign) return;
    Header& h = gs.Header();
    h.EndDate = CampaignEndDate(h.ScenarioNumber);
    VictoryLedger& ledger = gs.Ledger();
    // Each threshold is doubled in place, e.g. 40 becomes 80; calling this twice would double them
    // again.
    for (I32* threshold : {&ledger.MarginalFrance, &ledger.MarginalCoalition, &ledger.WinFrance,
                           &ledger.WinCoalition, &ledger.DecisiveFrance, &ledger.DecisiveCoalition})
        *threshold = 2 * threshold->Get();
}

}  // namespace corvel
