/*
 * Checks the fields a loaded game record holds as flags, ranges, references, positions, text
 * lengths, dates and paths, and returns the problems as readable lines. A single Checker collects
 * them. Each Check function sets the subject with About and then runs its tests. The Checker
 * builds "subject: text" lines up to a cap and keeps counting the rest. ValidateRecord runs the
 * passes in a fixed order, header first, and folds in the message, battle and supply checks from
 * other files through small adapters. The first problem reported therefore follows that order.
 */
#include "record_validator.h"

#include <cctype>
#include <cstdint>
#include <optional>
#include <string_view>

#include "battle_checks.h"
#include "messenger_checks.h"
#include "supply_checks.h"

namespace corvel {

namespace {

// "No order" and "army supply system" markers that share fields with city and hex values.
constexpr int kMarker255 = 255;
// A notice is stamped with the hour it was made: 0 before the day's movement, 1..24 during it,
// 25 for the combat set-up and the admin phase.
constexpr int kLastNoticeHour = 25;
// The documented values of a corps' ArrivalDay: on the map, a countdown of days, a countdown that
// runs only while the scenario's entry condition holds, or dissolved.
constexpr int kLastPlainCountdown = 149;
constexpr int kFirstConditionalCountdown = 201, kLastConditionalCountdown = 210;

// Holds the current subject and the collected problem lines. Every test reports through Add, which
// keeps counting after the list is full so that Result can say how many lines were dropped.
class Checker {
  public:
    // Sets the subject the following problems are about, e.g. "division 17" or "hex 10,5"; the
    // words are put together only for a problem.
    void About(std::string_view kind, int index = 0, int row = 0) {
        // kind_ is only a view, so the text passed to About must live until the last Add for that
        // subject. This holds for the literals used here and for the adapters in ValidateRecord,
        // whose Add runs while their argument is still alive.
        kind_ = kind;
        index_ = index;
        row_ = row;
    }

    void Add(const std::string& text) {
        // The problem is counted before the cap is tested, so problems past kMaxReportedProblems
        // still reach the total.
        ++count_;
        if (problems_.size() >= kMaxReportedProblems) return;
        std::string subject(kind_);
        // A zero index or row is left out: About("header") gives "header: ..." and About("hex",
        // 10, 5) gives "hex 10,5: ...".
        if (index_ != 0) subject += " " + std::to_string(index_);
        if (row_ != 0) subject += "," + std::to_string(row_);
        problems_.push_back(subject + ": " + text);
    }

    void Range(std::string_view field, long value, long low, long high) {
        if (value < low || value > high)
            Add(std::string(field) + " " + std::to_string(value) + " is outside " +
                std::to_string(low) + ".." + std::to_string(high));
    }
    // A flag must be 0 or 1; any other byte value is reported.
    void Flag(std::string_view field, long value) { Range(field, value, 0, 1); }

    // A reference to element `value` of an array of `count`; 0 means none. Extra markers such as
    // 255 may be allowed; no marker by default, so that -1 in a signed field is refused too.
    void Ref(std::string_view what, long value, long count,
             std::optional<long> allowedMarker = std::nullopt) {
        // Comparing with an empty optional is false, so without a marker only 0 is let through.
        // When kArmySupplySystem or kNoNewOrder is passed, that value passes as well.
        if (value == 0 || value == allowedMarker) return;
        if (value < 0 || value > count)
            Add(std::string(what) + " " + std::to_string(value) + " does not exist");
    }

    // A hex position: both 0, or inside the map window.
    void Position(std::string_view field, long column, long row, bool noneMarker = false) {
        if (column == 0 && row == 0) return;
        // With noneMarker set, 255 in either coordinate counts as no position, so both 255,0 and
        // 30,255 pass.
        if (noneMarker && (column == kMarker255 || row == kMarker255)) return;
        if (!GameState::OnMap(static_cast<int>(column), static_cast<int>(row)))
            Add(std::string(field) + " (" + std::to_string(column) + "," + std::to_string(row) +
                ") lies outside the map");
    }

    template <std::size_t N>
    void Text(std::string_view field, const PStr<N>& text) {
        // Only the stored length is tested against the capacity N, not the characters.
        if (!text.LengthValid())
            Add(std::string(field) + " length " + std::to_string(text.Length) +
                " exceeds its capacity " + std::to_string(N));
    }

    void Trace(std::string_view field, const corvel::Trace& trace) {
        // Steps are read from index 1 up to size() - 1.
        for (std::size_t k = 1; k < trace.size(); ++k) {
            const TraceEntry& entry = trace[k];
            // Named only when something is wrong: a record holds over three thousand steps.
            const auto sound = [](long column, long row) {
                return (column == 0 && row == 0) ||
                       GameState::OnMap(static_cast<int>(column), static_cast<int>(row));
            };
            // A sound step builds no strings, which keeps the check cheap. Only a failing step is
            // broken down below, where Position and Range name each failing part with its step
            // number, e.g. "ArmyTrace step 7 to (80,3) lies outside the map".
            if (sound(entry.FromColumn, entry.FromRow) && sound(entry.ToColumn, entry.ToRow) &&
                entry.Direction >= 0 && entry.Direction <= 6)
                continue;
            const std::string step = std::string(field) + " step " + std::to_string(k);
            Position(step + " from", entry.FromColumn, entry.FromRow);
            Position(step + " to", entry.ToColumn, entry.ToRow);
            Range(step + " direction", entry.Direction, 0, 6);
        }
    }

    template <typename Array>
    void Directions(std::string_view field, const Array& steps, std::size_t count) {
        // Only values above 6 are refused. The first bad one stops the scan, so each array yields
        // at most one problem, naming the value but not its place.
        for (std::size_t k = 0; k < count; ++k)
            if (steps[k] > 6) {
                Add(std::string(field) + " holds direction " + std::to_string(steps[k]));
                return;
            }
    }

    std::vector<std::string> Result() {
        // If 40 lines were kept of 55 counted, a last line "... and 15 more problems" is added.
        if (count_ > problems_.size())
            problems_.push_back("... and " + std::to_string(count_ - problems_.size()) +
                                " more problems");
        // The list is moved out, so Result must be called once, after the last check.
        return std::move(problems_);
    }

  private:
    std::string_view kind_;
    int index_ = 0;
    int row_ = 0;
    std::vector<std::string> problems_;
    std::size_t count_ = 0;
};

void CheckDate(Checker& check, std::string_view field, const Date& date) {
    // An all-zero date means no date and passes. Otherwise the month must be 1..12 and the day
    // 1..31 whatever the month; the year is not tested.
    if (date.Year == 0 && date.Month == 0 && date.Day == 0) return;
    if (date.Month < 1 || date.Month > 12 || date.Day < 1 || date.Day > 31)
        check.Add(std::string(field) + " " + std::to_string(date.Year.Get()) + "-" +
                  std::to_string(date.Month) + "-" + std::to_string(date.Day) + " is not a date");
}

void CheckHeader(Checker& check, const Header& h) {
    check.About("header");
    check.Text("GameName", h.GameName);
    check.Flag("GameOver", h.GameOver);
    check.Flag("TwoPlayer", h.TwoPlayer);
    check.Flag("ByEmail", h.ByEmail);
    check.Flag("OrdersEnded", h.OrdersEnded);
    check.Flag("OffGameResultsPending", h.OffGameResultsPending);
    check.Flag("AtWar", h.AtWar);
    check.Flag("OffGameChosen", h.OffGameChosen);
    // This is the same window HeaderRefusal tests. Here it becomes one problem among others
    // instead of a one-line refusal.
    if (h.MapMinColumn != 1 || h.MapMinRow != 1 || h.MapMaxColumn != kMapColumns ||
        h.MapMaxRow != kMapRows)
        check.Add("map window " + std::to_string(h.MapMinColumn.Get()) + "," +
                  std::to_string(h.MapMinRow.Get()) + " .. " +
                  std::to_string(h.MapMaxColumn.Get()) + "," + std::to_string(h.MapMaxRow.Get()) +
                  " is not 1,1 .. 76,22");
    check.Range("ExchangeStep", h.ExchangeStep, 0, 6);
    check.Range("PlaybackStep", h.PlaybackStep, 0, 6);
    check.Range("ScenarioNumber", h.ScenarioNumber, 0, 7);
    check.Range("InputMode", h.InputMode, 0, 2);
    // At most kBattleCount, 15, battles can be pending.
    check.Range("PendingBattles", h.PendingBattles, 0, kBattleCount);
    check.Range("FogLevel", h.FogLevel, 0, 3);
    check.Flag("RainedYesterday", h.RainedYesterday);
    check.Flag("RainedToday", h.RainedToday);
    check.Flag("SnowedYesterday", h.SnowedYesterday);
    check.Flag("SnowedToday", h.SnowedToday);
    check.Range("Weather", h.Weather, 1, 3);
    check.Range("GroundDryness", h.GroundDryness, 1, 10);
    CheckDate(check, "StartDate", h.StartDate);
    CheckDate(check, "CurrentDate", h.CurrentDate);
    CheckDate(check, "EndDate", h.EndDate);
}

void CheckSides(Checker& check, const GameState& gs) {
    for (int s = 1; s <= kSideCount; ++s) {
        const SideRecord& side = gs.Side(s);
        check.About("side", s);
        check.Flag("HumanPlayed", side.HumanPlayed);
        check.Flag("TwoPlayerMark", side.TwoPlayerMark);
        check.Flag("PasswordSet", side.PasswordSet);
        check.Flag("SupplyByComputer", side.SupplyByComputer);
        check.Range("OpponentPosture", side.OpponentPosture, 0, 2);
        check.Range("OpponentPlan", side.OpponentPlan, 0, 9);
        // Each position 1..kPasswordLength is checked, and 0 passes as an empty position.
        for (int k = 1; k <= SideRecord::kPasswordLength; ++k) {
            const std::uint16_t code = side.PasswordChar(k);
            // Values above 127 are refused before std::isalnum is reached, because isalnum is
            // defined only for values an unsigned char can hold and for EOF.
            if (code != 0 && (code > 127 || !std::isalnum(code)))
                check.Add("PasswordChar[" + std::to_string(k) + "] " + std::to_string(code) +
                          " is not a letter or digit");
        }
    }
}

void CheckCities(Checker& check, const GameState& gs) {
    for (int i = 1; i <= kCityCount; ++i) {
        const City& city = gs.City(i);
        check.About("city", i);
        check.Text("Name", city.Name);
        check.Flag("InUse", city.InUse);
        check.Position("Column/Row", city.Column, city.Row);
        // Position lets 0,0 pass, so this further test is needed to make a city in use stand on a
        // real hex.
        if (city.InUse && !GameState::OnMap(city.Column, city.Row))
            check.Add("a city in use has no hex");
        check.Range("Owner", city.Owner, 0, kSideCount);
        // A free city may keep Size 0, but one in use must be 1..5.
        if (city.InUse) check.Range("Size", city.Size, 1, 5);
        for (int s = 1; s <= kSideCount; ++s)
            check.Range("KnownOwner", city.KnownOwner[s], 0, kSideCount);
        check.Range("HospitalLevel", city.HospitalLevel, 0, 5);
    }
}

void CheckLeaders(Checker& check, const GameState& gs) {
    for (int i = 1; i <= kLeaderCount; ++i) {
        check.About("leader", i);
        check.Text("LeaderName", gs.Leader(i).LeaderName);
    }
}

void CheckArmies(Checker& check, const GameState& gs) {
    for (int i = 1; i <= kArmyCount; ++i) {
        const Army& army = gs.Army(i);
        check.About("army", i);
        check.Text("ArmyName", army.ArmyName);
        check.Flag("ArmyInUse", army.ArmyInUse);
        check.Flag("LocOperating", army.LocOperating);
        check.Flag("LocCut", army.LocCut);
        check.Ref("leader", army.ArmyLeader, kLeaderCount);
        check.Range("ArmyNation", army.ArmyNation, 0, kSideCount);
        check.Ref("city", army.CommCentre, kCityCount);
        check.Ref("city", army.HospitalCity, kCityCount);
        check.Ref("corps", army.AttachedCorps, kCorpsCount);
        check.Position("HqColumn/HqRow", army.HqColumn, army.HqRow);
        // The objective may carry the 255 none marker in either coordinate.
        check.Position("ArmyObjectiveColumn/ArmyObjectiveRow", army.ArmyObjectiveColumn,
                       army.ArmyObjectiveRow, true);
        check.Position("HqReportedColumn/HqReportedRow", army.HqReportedColumn, army.HqReportedRow);
        check.Position("HqShownColumn/HqShownRow", army.HqShownColumn, army.HqShownRow);
        check.Position("BaseColumn/BaseRow", army.BaseColumn, army.BaseRow);
        check.Trace("ArmyTrace", army.ArmyTrace);
    }
}

void CheckCorps(Checker& check, const GameState& gs) {
    for (int i = 1; i <= kCorpsCount; ++i) {
        const Corps& corps = gs.Corps(i);
        check.About("corps", i);
        check.Text("CorpsName", corps.CorpsName);
        check.Flag("CorpsInUse", corps.CorpsInUse);
        check.Ref("leader", corps.CorpsLeader, kLeaderCount);
        check.Range("CorpsSide", corps.CorpsSide, 0, kSideCount);
        check.Ref("army", corps.CorpsArmy, kArmyCount);
        check.Position("CorpsColumn/CorpsRow", corps.CorpsColumn, corps.CorpsRow);
        check.Position("NewObjectiveColumn/NewObjectiveRow", corps.NewObjectiveColumn,
                       corps.NewObjectiveRow, true);
        check.Position("ObjectiveColumn/ObjectiveRow", corps.ObjectiveColumn, corps.ObjectiveRow);
        check.Position("Objective2Column/Objective2Row", corps.Objective2Column,
                       corps.Objective2Row);
        check.Position("Objective3Column/Objective3Row", corps.Objective3Column,
                       corps.Objective3Row);
        check.Position("CorpsShownColumn/CorpsShownRow", corps.CorpsShownColumn,
                       corps.CorpsShownRow);
        check.Position("CorpsReportedColumn/CorpsReportedRow", corps.CorpsReportedColumn,
                       corps.CorpsReportedRow);
        check.Trace("CorpsTrace", corps.CorpsTrace);
        check.Range("CorpsStance", corps.CorpsStance, 0, 3);
        check.Range("CorpsNation", corps.CorpsNation, 0, 6);
        // The three supply fields may also hold kArmySupplySystem, and NewRetreatCity may hold
        // kNoNewOrder. Any other value must be a city number or 0.
        check.Ref("city", corps.SupplyCity, kCityCount, kArmySupplySystem);
        check.Ref("city", corps.SupplySource, kCityCount, kArmySupplySystem);
        check.Ref("city", corps.OrderedSupplySource, kCityCount, kArmySupplySystem);
        check.Ref("city", corps.RetreatCity, kCityCount);
        check.Ref("city", corps.NewRetreatCity, kCityCount, kNoNewOrder);
        // The first 100 route steps are checked.
        check.Directions("CorpsRoute", corps.CorpsRoute, 100);
        const int arrival = corps.ArrivalDay;
        // Accepted values are anything up to kLastPlainCountdown, the conditional countdowns
        // 201..210, and kLeftTheGame. For example, 180 or 211 is reported.
        if (arrival > kLastPlainCountdown &&
            !(arrival >= kFirstConditionalCountdown && arrival <= kLastConditionalCountdown) &&
            arrival != kLeftTheGame)
            check.Add("ArrivalDay " + std::to_string(arrival) + " is not 0..149, 201..210 or 254");
    }
}

void CheckDivisions(Checker& check, const GameState& gs) {
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        check.About("division", i);
        check.Text("DivisionName", d.DivisionName);
        check.Flag("DivisionInUse", d.DivisionInUse);
        check.Range("DivisionSide", d.DivisionSide, 0, kSideCount);
        check.Range("DivisionNation", d.DivisionNation, 0, 6);
        check.Ref("army", d.DivisionArmy, kArmyCount);
        check.Ref("corps", d.DivisionCorps, kCorpsCount);
        check.Ref("corps", d.InitialCorps, kCorpsCount);
        check.Position("DivisionColumn/DivisionRow", d.DivisionColumn, d.DivisionRow);
        check.Position("DivObjectiveColumn/DivObjectiveRow", d.DivObjectiveColumn,
                       d.DivObjectiveRow);
        check.Position("DivNewObjectiveColumn/DivNewObjectiveRow", d.DivNewObjectiveColumn,
                       d.DivNewObjectiveRow, true);
        check.Position("OwnShownColumn/OwnShownRow", d.OwnShownColumn, d.OwnShownRow);
        check.Position("DivReportedColumn/DivReportedRow", d.DivReportedColumn, d.DivReportedRow);
        check.Position("EnemyShownColumn/EnemyShownRow", d.EnemyShownColumn, d.EnemyShownRow);
        check.Trace("DivisionTrace", d.DivisionTrace);
        // A division in use must have a unit type of 1..4; a free one may keep 0.
        if (d.DivisionInUse)
            check.Range("UnitType", d.UnitType, 1, 4);
        else
            check.Range("UnitType", d.UnitType, 0, 4);
        check.Range("Strength", d.Strength, 0, INT16_MAX);
        check.Range("Morale", d.Morale, 0, 12);
        check.Range("Quality", d.Quality, 0, 4);
        check.Range("Stance", d.Stance, 0, 6);
        check.Range("MarchUrgency", d.MarchUrgency, 0, 9);
        check.Ref("bridge", d.TargetBridge, kBridgeCount, kNoNewOrder);
        check.Directions("DivRoute", d.DivRoute.Items, 100);
    }
}

void CheckWagons(Checker& check, const GameState& gs) {
    for (int i = 1; i <= kWagonCount; ++i) {
        const Wagon& w = gs.Wagon(i);
        check.About("wagon", i);
        check.Flag("InUse", w.InUse);
        check.Ref("army", w.Army, kArmyCount);
        check.Range("Nation", w.Nation, 0, kSideCount);
        check.Position("Column/Row", w.Column, w.Row);
        check.Position("DestColumn/DestRow", w.DestColumn, w.DestRow);
        check.Range("DestKind", w.DestKind, 0, 2);
        // DestIndex is read according to DestKind: as a corps number only when DestKind is the
        // Corps value, otherwise as a city number, which also covers DestKind 0.
        if (w.DestKind == static_cast<int>(WagonDestination::Corps))
            check.Ref("corps", w.DestIndex, kCorpsCount);
        else
            check.Ref("city", w.DestIndex, kCityCount);
        // Modes 0, 1 and 3 pass. 0 is the value RemoveWagon leaves in a freed slot.
        if (w.Mode != 0 && w.Mode != 1 && w.Mode != 3)
            check.Add("Mode " + std::to_string(w.Mode.Get()) + " is not 1 or 3");
        check.Directions("Path", w.Path.Items, 100);
    }
}

void CheckMessengers(Checker& check, const GameState& gs) {
    for (int i = 1; i <= kMessengerCount; ++i) {
        const Messenger& m = gs.Messenger(i);
        if (!m.MsgInUse && !m.MsgSide) continue;  // a free slot's leftovers are never read
        check.About("messenger", i);
        // A slot with MsgSide set but MsgInUse 0 reaches these tests too.
        check.Flag("MsgInUse", m.MsgInUse);
        check.Range("MsgSide", m.MsgSide, 0, kSideCount);
        check.Position("MsgColumn/MsgRow", m.MsgColumn, m.MsgRow);
        check.Position("MsgObjectiveColumn/MsgObjectiveRow", m.MsgObjectiveColumn,
                       m.MsgObjectiveRow, true);
        check.Ref("army", m.MsgFromArmy, kArmyCount);
        check.Ref("division", m.MsgToDivision, kDivisionCount);
        check.Ref("corps", m.MsgToCorps, kCorpsCount);
        check.Ref("city", m.MsgToCity, kCityCount);
        check.Ref("city", m.MsgRetreatCity, kCityCount);
        check.Ref("bridge", m.MsgBridge, kBridgeCount, kNoNewOrder);
        check.Ref("city", m.MsgSupplySource, kCityCount, kArmySupplySystem);
        // All 12 division slots are checked, and 0 passes as none.
        for (int k = 1; k <= 12; ++k)
            check.Ref("division", m.MsgDivisions[k], kDivisionCount);
        // A messenger holds only 5 path steps.
        check.Directions("MsgPath", m.MsgPath.Items, 5);
    }
}

// A city named by a report: one of the 52, and in use, for the reader prints its name.
void CheckReportCity(Checker& check, const GameState& gs, int city) {
    // 0 means the report names no city.
    if (city == 0) return;
    // Unlike Ref, this also requires the city to be in use, since a free city's name is not meant
    // to be printed.
    if (city < 0 || city > kCityCount || !gs.City(city).InUse)
        check.Add("city " + std::to_string(city) + " does not exist");
}

void CheckEventReports(Checker& check, const GameState& gs) {
    for (int i = 1; i <= kEventReportCount; ++i) {
        const EventReport& report = gs.EventReport(i);
        // Event reports, and combat reports below, are checked whether or not InUse is set, unlike
        // the messenger pass.
        check.About("event report", i);
        check.Flag("InUse", report.InUse);
        check.Flag("Unread", report.Unread);
        check.Flag("Arrived", report.Arrived);
        CheckDate(check, "EventDate", report.EventDate);
        check.Ref("army", report.DestinationArmy, kArmyCount);
        check.Range("Owner", report.Owner, 0, kSideCount);
        check.Position("MsgColumn/MsgRow", report.MsgColumn, report.MsgRow);
        check.Ref("corps", report.ReportingCorps, kCorpsCount);
        CheckReportCity(check, gs, report.City);
        check.Directions("Path", report.Path.Items, 5);
    }
}

void CheckCombatReports(Checker& check, const GameState& gs) {
    for (int i = 1; i <= kCombatReportCount; ++i) {
        const CombatReport& report = gs.CombatReport(i);
        check.About("combat report", i);
        check.Flag("InUse", report.InUse);
        check.Flag("Unread", report.Unread);
        check.Flag("Arrived", report.Arrived);
        check.Flag("FellBack", report.FellBack);
        check.Flag("EnemyWithdrew", report.EnemyWithdrew);
        check.Flag("CavalryAction", report.CavalryAction);
        check.Flag("Skirmish", report.Skirmish);
        check.Flag("Supported", report.Supported);
        CheckDate(check, "ReportDate", report.ReportDate);
        check.Ref("army", report.DestinationArmy, kArmyCount);
        check.Range("Side", report.Side, 0, kSideCount);
        check.Position("BattleColumn/BattleRow", report.BattleColumn, report.BattleRow);
        check.Position("StartColumn/StartRow", report.StartColumn, report.StartRow);
        check.Ref("corps", report.Corps, kCorpsCount);
        check.Directions("Path", report.Path.Items, 5);
    }
}

void CheckBridges(Checker& check, const GameState& gs) {
    for (int i = 1; i <= kBridgeCount; ++i) {
        const Bridge& b = gs.Bridge(i);
        check.About("bridge", i);
        check.Position("ColumnA/RowA", b.ColumnA, b.RowA);
        check.Position("ColumnB/RowB", b.ColumnB, b.RowB);
        // Direction may be 0 or one of the three directions from A to B.
        check.Range("Direction", b.Direction, 0, 3);
    }
}

void CheckHexes(Checker& check, const GameState& gs) {
    for (int c = 1; c <= kMapColumns; ++c) {
        for (int r = 1; r <= kMapRows; ++r) {
            const HexCell& hex = gs.Hex(c, r);
            check.About("hex", c, r);
            check.Range("Terrain", hex.Terrain, 0, 7);
            check.Range("Territory", hex.Territory, 0, kSideCount);
            check.Range("StackCount", hex.StackCount, 0, kStackCapacity);
            check.Ref("city", hex.CityIndex, kCityCount);
            // Rivers are recorded on three sides of a hex, while bridges and roads are recorded on
            // all six.
            for (int d = 1; d <= 3; ++d)
                check.Range("RiverClass", hex.RiverClass[d], 0, 3);
            for (int d = 1; d <= 6; ++d) {
                check.Ref("bridge", hex.BridgeIndex[d], kBridgeCount);
                const int road = hex.Road[d];
                // Values 2 and 3 are not road values and are reported, like any value above 5.
                if (road != kRoadNone && road != kRoad && road != kRoadOnBridge &&
                    road != kRoadOnBrokenBridge)
                    check.Add("Road " + std::to_string(road) + " is not a road value");
            }
            // StackCount has already been range-checked above. Clamping keeps this loop inside the
            // 24 entries even when the count is bad: 30 checks 24 entries, and -2 checks none.
            const int entries = std::clamp<int>(hex.StackCount, 0, kStackCapacity);
            for (int k = 1; k <= entries; ++k) {
                const int kind = hex.StackKind[k];
                const int index = hex.StackIndex[k];
                // The stack kind decides which array the index points into. Depots and hospitals
                // point at cities. Any other kind, such as 5, is reported on its own and its index
                // is not read.
                switch (kind) {
                    case kStackArmy:
                        check.Ref("army", index, kArmyCount);
                        break;
                    case kStackCorps:
                        check.Ref("corps", index, kCorpsCount);
                        break;
                    case kStackDivision:
                        check.Ref("division", index, kDivisionCount);
                        break;
                    case kStackWagon:
                        check.Ref("wagon", index, kWagonCount);
                        break;
                    case kStackDepot:
                    case kStackHospital:
                        check.Ref("city", index, kCityCount);
                        break;
                    default:
                        check.Add("stack entry " + std::to_string(k) + " has kind " +
                                  std::to_string(kind));
                }
            }
        }
    }
}

void CheckSlotsAndNotices(Checker& check, const GameState& gs) {
    for (int i = 1; i <= kMapSlotCount; ++i) {
        const MapSlot& slot = gs.MapSlot(i);
        check.About("map slot", i);
        // SlotKind picks the array in the same way as stack kinds do. A free slot's index is not
        // read, and any kind above 5 or below 0 is reported.
        switch (slot.SlotKind) {
            case kSlotFree:
                break;
            case kSlotDivision:
                check.Ref("division", slot.SlotIndex, kDivisionCount);
                break;
            case kSlotCorps:
                check.Ref("corps", slot.SlotIndex, kCorpsCount);
                break;
            case kSlotArmy:
                check.Ref("army", slot.SlotIndex, kArmyCount);
                break;
            case kSlotWagon:
                check.Ref("wagon", slot.SlotIndex, kWagonCount);
                break;
            case kSlotCity:
                check.Ref("city", slot.SlotIndex, kCityCount);
                break;
            default:
                check.Add("SlotKind " + std::to_string(slot.SlotKind.Get()) +
                          " is not a kind of picture");
        }
    }
    // Every notice is checked, whether in use or not.
    for (int i = 1; i <= kNoticeCount; ++i) {
        const Notice& notice = gs.Report(i);
        check.About("notice", i);
        check.Flag("ReportInUse", notice.ReportInUse);
        check.Range("ReportHour", notice.ReportHour, 0, kLastNoticeHour);
        check.Range("ReportSide", notice.ReportSide, 0, kSideCount);
        check.Text("ReportText", notice.ReportText);
    }
}

}  // namespace

std::vector<std::string> ValidateRecord(const GameState& state) {
    // One Checker serves all passes, so the cap and the count of dropped problems cover the whole
    // record.
    Checker check;
    CheckHeader(check, state.Header());
    CheckSides(check, state);
    CheckCities(check, state);
    CheckLeaders(check, state);
    CheckArmies(check, state);
    CheckCorps(check, state);
    CheckDivisions(check, state);
    CheckWagons(check, state);
    CheckMessengers(check, state);
    // Adapts a ProblemSink call into About and Add. The subject text, e.g. "messenger 12", lives
    // until Add has used the view that About keeps.
    CheckMessageRecords(state, [&check](std::string on, const std::string& p) {
        check.About(std::move(on));
        check.Add(p);
    });
    CheckEventReports(check, state);
    CheckCombatReports(check, state);
    CheckBridges(check, state);
    CheckHexes(check, state);
    CheckSlotsAndNotices(check, state);
    // The battle checks report through the same kind of adapter, so their subjects also come in
    // whole, with no separate index.
    CheckBattles(state, [&check](std::string subject, const std::string& text) {
        check.About(std::move(subject));
        check.Add(text);
    });
    // The vector of subject and text pairs lives for the whole loop, so the view About keeps stays
    // valid through each Add.
    for (const auto& [subject, text] : SupplyFieldProblems(state))
        check.About(subject), check.Add(text);
    // Result appends the count of problems past the cap, if there are any.
    return check.Result();
}

}  // namespace corvel
