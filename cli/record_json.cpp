/*
 * Turns a whole GameState into one ordered JSON object for the command line. The Value overloads
 * map each field type to JSON, and the FIELD macro stores a member under its own C++ name, so the
 * per-record functions below read as plain field lists. RecordToJson calls those functions section
 * by section. Because ordered_json keeps insertion order, keys come out in exactly the order of
 * the FIELD lines and sections. Cities, leaders, armies, corps, divisions and bridges are listed
 * slot by slot, while wagons, messengers, the four report kinds and battles appear only when in
 * use, each tagged with its slot as Index.
 */
#include "record_json.h"

#include <algorithm>

#include "engine/core/text_encoding.h"

namespace corvel {

namespace {
using Json = nlohmann::ordered_json;

// Field values: integers as numbers, strings decoded, arrays element by element.
template <typename T>
Json Value(const LittleEndian<T>& v) {
    // Get() unwraps the stored value, so the JSON holds a plain number.
    return v.Get();
}
// Bytes need their own overloads, as no template here matches them; nlohmann writes both byte
// types as numbers, not characters, also when they are array elements.
inline Json Value(std::uint8_t v) {
    return v;
}
inline Json Value(std::int8_t v) {
    return v;
}
template <std::size_t N>
Json Value(const PStr<N>& s) {
    // The text goes through Cp1252ToUtf8 before it reaches the JSON, since nlohmann's dump throws
    // on bytes that are not valid UTF-8.
    return Cp1252ToUtf8(s.View());
}
inline Json Value(const Date& d) {
    // The widest output, a five-digit 16-bit year with a three-digit 8-bit month and day, is 13
    // characters plus the terminator, so 16 never truncates; year 5, month 3, day 7 becomes
    // "0005-03-07".
    char text[16];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u", static_cast<unsigned>(d.Year.Get()), d.Month,
                  d.Day);
    return std::string(text);
}
template <typename T, std::size_t N>
Json Value(const T (&items)[N]) {
    // Each element goes back through the overload set, so an array of arrays becomes nested JSON
    // arrays and an array of wrapped integers becomes an array of numbers.
    Json array = Json::array();
    for (const T& item : items)
        array.push_back(Value(item));
    return array;
}
template <typename T, std::size_t N>
Json Value(const OneBased<T, N>& items) {
    // Only the Items array is written, through the array overload, so the wrapper itself adds
    // nothing to the output.
    return Value(items.Items);
}
inline Json Value(const Trace& trace) {
    Json steps = Json::array();
    // Entry 0 is never written, and Step carries k itself, so a skipped entry leaves a visible gap
    // in the numbering.
    for (std::size_t k = 1; k < trace.size(); ++k) {
        const TraceEntry& e = trace[k];
        // An entry is dropped only when it is both not valid and has ToColumn 0; an invalid entry
        // with a destination column, or a valid one at column 0, is still listed with its Valid
        // flag.
        if (!e.Valid && e.ToColumn == 0) continue;
        steps.push_back({{"Step", k},
                         {"FromColumn", e.FromColumn.Get()},
                         {"FromRow", e.FromRow.Get()},
                         {"Direction", e.Direction.Get()},
                         {"ToColumn", e.ToColumn.Get()},
                         {"ToRow", e.ToRow.Get()},
                         {"Valid", e.Valid}});
    }
    return steps;
}

// #name turns the member into a string, so each JSON key is the member's own name and renaming a
// member renames the key; Value is chosen by the member's type, so a member type with no overload
// stops the build.
#define FIELD(record, name) json[#name] = Value(record.name)

Json HeaderJson(const Header& h) {
    // A default Json is null and becomes an object on the first FIELD assignment.
    Json json;
    FIELD(h, GameName);
    FIELD(h, GameOver);
    FIELD(h, TwoPlayer);
    FIELD(h, ByEmail);
    FIELD(h, OrdersEnded);
    FIELD(h, OffGameResultsPending);
    FIELD(h, AtWar);
    FIELD(h, OffGameChosen);
    FIELD(h, MapMinColumn);
    FIELD(h, MapMinRow);
    FIELD(h, MapMaxColumn);
    FIELD(h, MapMaxRow);
    FIELD(h, HandOvers);
    FIELD(h, TurnNumber);
    FIELD(h, ExchangeStep);
    FIELD(h, PlaybackStep);
    FIELD(h, ScenarioNumber);
    FIELD(h, DaysElapsed);
    FIELD(h, InputMode);
    FIELD(h, CurrentBattle);
    FIELD(h, PendingBattles);
    FIELD(h, FogLevel);
    FIELD(h, RainedYesterday);
    FIELD(h, RainedToday);
    FIELD(h, SnowedYesterday);
    FIELD(h, SnowedToday);
    FIELD(h, Weather);
    FIELD(h, GroundDryness);
    FIELD(h, FormatVersion);
    FIELD(h, StartDate);
    FIELD(h, CurrentDate);
    FIELD(h, EndDate);
    return json;
}

Json SideJson(const SideRecord& s) {
    Json json;
    FIELD(s, HumanPlayed);
    FIELD(s, TwoPlayerMark);
    FIELD(s, PasswordSet);
    // The characters are reached through the PasswordChar(k) accessor with k from 1 to
    // kPasswordLength, and the immediately called lambda builds their array in place; each element
    // is the raw number Get() returns, not text.
    json["PasswordChar"] = [&] {
        Json chars = Json::array();
        for (int k = 1; k <= SideRecord::kPasswordLength; ++k)
            chars.push_back(s.PasswordChar(k).Get());
        return chars;
    }();
    FIELD(s, OpponentPosture);
    FIELD(s, Confidence);
    FIELD(s, Casualties);
    FIELD(s, SupplyByComputer);
    FIELD(s, OpponentPlan);
    return json;
}

Json LedgerJson(const VictoryLedger& v) {
    Json json;
    FIELD(v, VictoryPoints);
    FIELD(v, MarginalFrance);
    FIELD(v, MarginalCoalition);
    FIELD(v, WinFrance);
    FIELD(v, WinCoalition);
    FIELD(v, DecisiveFrance);
    FIELD(v, DecisiveCoalition);
    return json;
}

Json LossesJson(const LossCounters& l) {
    Json json;
    FIELD(l, SurrenderedCount);
    FIELD(l, ShatteredCount);
    return json;
}

Json CityJson(int index, const City& c) {
    // Index is the 1-based slot passed in by RecordToJson; every record function below starts with
    // it, so a record can be matched to its slot even where unused slots are left out.
    Json json{{"Index", index}};
    FIELD(c, Name);
    FIELD(c, InUse);
    FIELD(c, Column);
    FIELD(c, Row);
    FIELD(c, ScreenX);
    FIELD(c, ScreenY);
    FIELD(c, MapSlot);
    FIELD(c, Owner);
    FIELD(c, Size);
    FIELD(c, VictoryValue);
    FIELD(c, KnownOwner);
    FIELD(c, KnownStock);
    FIELD(c, EnemyEstimate);
    FIELD(c, Stock);
    FIELD(c, RequisitionLeft);
    FIELD(c, IntelDelay);
    FIELD(c, Requisitioned);
    FIELD(c, HospitalLevel);
    FIELD(c, SupplyScratch);
    return json;
}

Json LeaderJson(int index, const Leader& l) {
    Json json{{"Index", index}};
    FIELD(l, LeaderName);
    FIELD(l, LeaderActive);
    FIELD(l, RatingA);
    FIELD(l, RatingBattle);
    FIELD(l, RatingAdmin);
    return json;
}

Json ArmyJson(int index, const Army& a) {
    Json json{{"Index", index}};
    FIELD(a, ArmyName);
    FIELD(a, LocOperating);
    FIELD(a, ArmyInUse);
    FIELD(a, LocCut);
    FIELD(a, ArmyWithheld);
    FIELD(a, ArmyRatingA);
    FIELD(a, ArmyRatingBattle);
    FIELD(a, ArmyRatingAdmin);
    FIELD(a, HqColumn);
    FIELD(a, HqRow);
    FIELD(a, ArmyObjectiveColumn);
    FIELD(a, ArmyObjectiveRow);
    FIELD(a, HqReportedColumn);
    FIELD(a, HqReportedRow);
    FIELD(a, HqShownColumn);
    FIELD(a, HqShownRow);
    FIELD(a, ArmyTrace);
    FIELD(a, ArmyScreenXY);
    FIELD(a, ArmyScreenTargetXY);
    FIELD(a, BaseColumn);
    FIELD(a, BaseRow);
    FIELD(a, ArmyLeader);
    FIELD(a, ArmyNation);
    FIELD(a, ArmyCounterSet);
    FIELD(a, CommCentre);
    FIELD(a, HospitalCity);
    FIELD(a, ReplacementRate);
    FIELD(a, Replacements);
    FIELD(a, ArmyDivisionCount);
    FIELD(a, ArmyCorpsCount);
    FIELD(a, AttachedCorps);
    FIELD(a, ReportsWaiting);
    FIELD(a, ArmyPicture);
    FIELD(a, AiArmy);
    FIELD(a, EnemyArmy);
    FIELD(a, RetreatMode);
    FIELD(a, OpsCentreUnreachable);
    FIELD(a, LineThreatened);
    FIELD(a, ClosestCity);
    FIELD(a, DefendTarget);
    FIELD(a, RearCity);
    FIELD(a, ThreatColumn);
    FIELD(a, ThreatRow);
    FIELD(a, OpsCentreThreat);
    return json;
}

Json CorpsJson(int index, const Corps& c) {
    Json json{{"Index", index}};
    FIELD(c, CorpsName);
    FIELD(c, CorpsInUse);
    FIELD(c, OrdersReceived);
    FIELD(c, CorpsDissolved);
    FIELD(c, RestingToday);
    FIELD(c, RestOrdered);
    FIELD(c, ToTheGuns);
    FIELD(c, ToTheGunsReported);
    FIELD(c, CorpsColumn);
    FIELD(c, CorpsRow);
    FIELD(c, NewObjectiveColumn);
    FIELD(c, NewObjectiveRow);
    FIELD(c, ObjectiveColumn);
    FIELD(c, ObjectiveRow);
    FIELD(c, Objective2Column);
    FIELD(c, Objective2Row);
    FIELD(c, Objective3Column);
    FIELD(c, Objective3Row);
    FIELD(c, CorpsShownColumn);
    FIELD(c, CorpsShownRow);
    FIELD(c, CorpsReportedColumn);
    FIELD(c, CorpsReportedRow);
    FIELD(c, CorpsTrace);
    FIELD(c, CorpsScreenXY);
    FIELD(c, CorpsScreenTargetXY);
    FIELD(c, CorpsLeader);
    FIELD(c, CorpsSide);
    FIELD(c, CorpsArmy);
    FIELD(c, CorpsRatingA);
    FIELD(c, CorpsRatingBattle);
    FIELD(c, CorpsRatingAdmin);
    FIELD(c, CorpsMarchUrgency);
    FIELD(c, CorpsStance);
    FIELD(c, NewMarchUrgency);
    FIELD(c, NewStance);
    FIELD(c, OrderedSupplySource);
    FIELD(c, RestDayOrdered);
    FIELD(c, ToTheGunsOrdered);
    FIELD(c, SupplyCity);
    FIELD(c, SupplySource);
    FIELD(c, ArrivalDay);
    FIELD(c, CorpsNation);
    FIELD(c, SupplyStock);
    FIELD(c, StressLimit);
    FIELD(c, Stress);
    FIELD(c, CorpsConfidence);
    FIELD(c, CorpsMorale);
    FIELD(c, CorpsFatigue);
    FIELD(c, InfantryStrength);
    FIELD(c, CavalryStrength);
    FIELD(c, ArtilleryStrength);
    FIELD(c, CorpsStragglers);
    FIELD(c, CorpsWounded);
    FIELD(c, CorpsDivisionCount);
    FIELD(c, RetreatCity);
    FIELD(c, NewRetreatCity);
    FIELD(c, ReportedMorale);
    FIELD(c, ReportedStatus);
    FIELD(c, ReportedSupplyStock);
    FIELD(c, ReportedSupplyCity);
    FIELD(c, ReportedStress);
    FIELD(c, ReportedInfantry);
    FIELD(c, ReportedCavalry);
    FIELD(c, ReportedArtillery);
    FIELD(c, ReportedFatigue);
    FIELD(c, OrdersDate);
    FIELD(c, CorpsRoute);
    FIELD(c, CorpsPicture);
    return json;
}

Json DivisionJson(int index, const Division& d) {
    Json json{{"Index", index}};
    FIELD(d, DivisionName);
    FIELD(d, DivisionInUse);
    FIELD(d, InContact);
    FIELD(d, Spotted);
    FIELD(d, ShownThisTurn);
    FIELD(d, StepSeen);
    FIELD(d, Detached);
    FIELD(d, DivisionMoved);
    FIELD(d, DivisionBlocked);
    FIELD(d, DivisionColumn);
    FIELD(d, DivisionRow);
    FIELD(d, DivObjectiveColumn);
    FIELD(d, DivObjectiveRow);
    FIELD(d, DivNewObjectiveColumn);
    FIELD(d, DivNewObjectiveRow);
    FIELD(d, OwnShownColumn);
    FIELD(d, OwnShownRow);
    FIELD(d, DivReportedColumn);
    FIELD(d, DivReportedRow);
    FIELD(d, EnemyShownColumn);
    FIELD(d, EnemyShownRow);
    FIELD(d, DivisionTrace);
    FIELD(d, DivScreenXY);
    FIELD(d, DivScreenTargetXY);
    FIELD(d, LastReportTime);
    FIELD(d, DivisionSide);
    FIELD(d, DivisionNation);
    FIELD(d, DivisionArmy);
    FIELD(d, DivisionCorps);
    FIELD(d, InitialCorps);
    FIELD(d, Activity);
    FIELD(d, FullStrength);
    FIELD(d, Strength);
    FIELD(d, UnitType);
    FIELD(d, DaysUnsupplied);
    FIELD(d, MarchUrgency);
    FIELD(d, Morale);
    FIELD(d, WorkDone);
    FIELD(d, ReinforcementDay);
    FIELD(d, Fatigue);
    FIELD(d, Quality);
    FIELD(d, Stance);
    FIELD(d, BattleLosses);
    FIELD(d, BattleWork);
    FIELD(d, Wounded);
    FIELD(d, Stragglers);
    FIELD(d, NewStance);
    FIELD(d, NewMarchUrgency);
    FIELD(d, NewTask);
    FIELD(d, DivReportedMorale);
    FIELD(d, DivReportedStance);
    FIELD(d, DivReportedFatigue);
    FIELD(d, DivReportedStrength);
    FIELD(d, DivReportedStragglers);
    FIELD(d, DivReportedWounded);
    FIELD(d, DivReportedUnsupplied);
    FIELD(d, TargetBridge);
    FIELD(d, CounterKind);
    FIELD(d, DivRoute);
    FIELD(d, DivisionPicture);
    FIELD(d, InBattle);
    FIELD(d, BattleSlot);
    return json;
}

Json WagonJson(int index, const Wagon& w) {
    Json json{{"Index", index}};
    FIELD(w, InUse);
    FIELD(w, Army);
    FIELD(w, Column);
    FIELD(w, Row);
    FIELD(w, ScreenX);
    FIELD(w, ScreenY);
    FIELD(w, DestColumn);
    FIELD(w, DestRow);
    FIELD(w, Nation);
    FIELD(w, Mode);
    FIELD(w, Delay);
    FIELD(w, Load);
    FIELD(w, DestKind);
    FIELD(w, DestIndex);
    FIELD(w, MarkerSlot);
    FIELD(w, Path);
    return json;
}

Json BridgeJson(int index, const Bridge& b) {
    Json json{{"Index", index}};
    FIELD(b, ColumnA);
    FIELD(b, RowA);
    FIELD(b, ColumnB);
    FIELD(b, RowB);
    FIELD(b, TerritoryA);
    FIELD(b, TerritoryB);
    FIELD(b, Direction);
    FIELD(b, BridgeType);
    FIELD(b, MaxDamage);
    FIELD(b, Damage);
    FIELD(b, AIThreat1);
    FIELD(b, AIThreat2);
    return json;
}

Json MessengerJson(int index, const Messenger& m) {
    Json json{{"Index", index}};
    FIELD(m, MsgInUse);
    FIELD(m, MsgAdditional);
    FIELD(m, MsgRestDay);
    FIELD(m, MsgToTheGuns);
    FIELD(m, MsgSide);
    FIELD(m, MsgColumn);
    FIELD(m, MsgRow);
    FIELD(m, MsgObjectiveColumn);
    FIELD(m, MsgObjectiveRow);
    FIELD(m, MsgFromArmy);
    FIELD(m, MsgFromCorps);
    FIELD(m, MsgToDivision);
    FIELD(m, MsgToCorps);
    FIELD(m, MsgToCity);
    FIELD(m, MsgCityOrder);
    FIELD(m, MsgUrgency);
    FIELD(m, MsgRetreatCity);
    FIELD(m, MsgBridge);
    FIELD(m, MsgStance);
    FIELD(m, MsgAge);
    FIELD(m, MsgSupplySource);
    FIELD(m, MsgDivisions);
    FIELD(m, MsgPath);
    return json;
}

// What every report riding to a headquarters carries for its ride.
template <typename Report>
void RideJson(Json& json, const Report& r) {
    // Shared by the four report kinds, which all have these three members; each report function
    // calls it right after Index, so every report object begins the same way.
    FIELD(r, InUse);
    FIELD(r, DestinationArmy);
    FIELD(r, Path);
}

Json CorpsReportJson(int index, const CorpsReport& r) {
    Json json{{"Index", index}};
    RideJson(json, r);
    FIELD(r, ReportDate);
    FIELD(r, ReportHour);
    FIELD(r, Side);
    FIELD(r, MsgColumn);
    FIELD(r, MsgRow);
    FIELD(r, HqColumn);
    FIELD(r, HqRow);
    FIELD(r, Corps);
    FIELD(r, Infantry);
    FIELD(r, Cavalry);
    FIELD(r, Artillery);
    FIELD(r, Morale);
    FIELD(r, Status);
    FIELD(r, Stress);
    FIELD(r, CorpsColumn);
    FIELD(r, CorpsRow);
    FIELD(r, SupplyCity);
    FIELD(r, SupplyStock);
    FIELD(r, OrdersDate);
    FIELD(r, OnObjective);
    FIELD(r, ToTheGuns);
    // Divisions are read from slots 1 to 12 of parallel arrays that share the index k. A slot
    // whose Division is 0 is left out, and the rest keep slot order without their slot number:
    // Division values 7, 0, 9 in slots 1 to 3 give two objects, for 7 and 9.
    Json divisions = Json::array();
    for (std::size_t k = 1; k <= 12; ++k) {
        if (r.Division[k] == 0) continue;
        divisions.push_back({{"Division", r.Division[k].Get()},
                             {"Column", r.DivisionHex[k].Column},
                             {"Row", r.DivisionHex[k].Row},
                             {"Morale", r.DivisionMorale[k].Get()},
                             {"Fatigue", r.DivisionFatigue[k].Get()},
                             {"Stance", r.DivisionStance[k].Get()},
                             {"Strength", r.DivisionStrength[k].Get()},
                             {"Stragglers", r.DivisionStragglers[k].Get()},
                             {"Wounded", r.DivisionWounded[k].Get()},
                             {"Unsupplied", r.DivisionUnsupplied[k].Get()}});
    }
    json["Divisions"] = std::move(divisions);
    return json;
}

Json UnitReportJson(int index, const UnitReport& r) {
    Json json{{"Index", index}};
    RideJson(json, r);
    FIELD(r, ReportDate);
    FIELD(r, ReportHour);
    FIELD(r, Side);
    FIELD(r, MsgColumn);
    FIELD(r, MsgRow);
    FIELD(r, HqColumn);
    FIELD(r, HqRow);
    FIELD(r, Division);
    FIELD(r, SightedColumn);
    FIELD(r, SightedRow);
    FIELD(r, EstimatedStrength);
    return json;
}

Json CombatReportJson(int index, const CombatReport& r) {
    Json json{{"Index", index}};
    RideJson(json, r);
    FIELD(r, Unread);
    FIELD(r, Arrived);
    FIELD(r, Side);
    FIELD(r, StartColumn);
    FIELD(r, StartRow);
    FIELD(r, ReportDate);
    FIELD(r, Corps);
    FIELD(r, BattleColumn);
    FIELD(r, BattleRow);
    return json;
}

Json EventReportJson(int index, const EventReport& r) {
    Json json{{"Index", index}};
    RideJson(json, r);
    FIELD(r, Unread);
    FIELD(r, Arrived);
    FIELD(r, MsgColumn);
    FIELD(r, MsgRow);
    FIELD(r, EventDate);
    FIELD(r, Owner);
    FIELD(r, ReportingCorps);
    FIELD(r, City);
    FIELD(r, Captured);
    FIELD(r, Requisitioned);
    return json;
}

Json BattleEntryJson(int j, const BattleEntry& e) {
    // Entry keeps the list slot j, so gaps left by empty slots stay visible.
    return {{"Entry", j},
            {"Division", e.Division.Get()},
            {"Countdown", e.Countdown.Get()},
            {"StartStrength", e.StartStrength.Get()},
            {"StartMorale", e.StartMorale.Get()}};
}

// A list of divisions by side, its empty entries left out.
Json BattleListJson(const OneBased<PerSide<BattleEntry>, kBattleListSize>& list) {
    // The list is stored slot first, side second ([j][s]); the output turns it round to one array
    // per side. A division at list[3][2] lands in the second array with Entry 3.
    Json sides = Json::array();
    for (std::size_t s = 1; s <= 2; ++s) {
        Json entries = Json::array();
        for (std::size_t j = 1; j <= kBattleListSize; ++j)
            if (list[j][s].Division != 0)
                entries.push_back(BattleEntryJson(static_cast<int>(j), list[j][s]));
        sides.push_back(std::move(entries));
    }
    return sides;
}

template <typename T>
Json PerSideRoundJson(const PerSideRound<T>& block) {
    // Two arrays, for side 1 and side 2, each holding the Items of that side's round block.
    return Json::array({Value(block[1].Items), Value(block[2].Items)});
}

Json BattleJson(int index, const BattleRecord& b) {
    // It starts as null and becomes an object with Index as its first key; the other records set
    // Index through an initializer list instead, with the same result.
    Json json;
    json["Index"] = index;
    FIELD(b, BattleKind);
    FIELD(b, BattleColumn);
    FIELD(b, BattleRow);
    FIELD(b, CorpsInBattle);
    FIELD(b, CommandRating);
    FIELD(b, Commander);
    FIELD(b, SideArtillery);
    FIELD(b, SideCavalry);
    FIELD(b, SideInfantry);
    FIELD(b, CavalrySuperiorSide);
    FIELD(b, CavalrySuperiority);
    FIELD(b, BattleTerrain);
    FIELD(b, TownDefence);
    FIELD(b, Attacker);
    FIELD(b, Winner);
    FIELD(b, BlockedMajority);
    FIELD(b, StartStep);
    FIELD(b, RoundCount);
    FIELD(b, CurrentRound);
    FIELD(b, AttackerAtStart);
    json["RoundModifier"] = PerSideRoundJson(b.RoundModifier);
    json["Intensity"] = PerSideRoundJson(b.Intensity);
    json["Engaged"] = BattleListJson(b.Engaged);
    json["Arriving"] = BattleListJson(b.Arriving);
    Json corps = Json::array();
    for (std::size_t s = 1; s <= 2; ++s) {
        Json entries = Json::array();
        // The stored count is clamped to 0..kBattleCorpsSize before it drives the loop, so a
        // negative or oversized CorpsInBattle lists nothing or the whole table instead of indexing
        // past it; the raw CorpsInBattle is still written above.
        const int listed = std::clamp<int>(b.CorpsInBattle[s], 0, kBattleCorpsSize);
        // k runs over the 1-based slots, and data in slots past the clamped count is not shown.
        for (std::size_t k = 1; k <= static_cast<std::size_t>(listed); ++k) {
            // BattleCorps is stored slot first, side second, like the battle lists.
            const BattleCorpsEntry& e = b.BattleCorps[k][s];
            entries.push_back({{"Corps", e.Corps.Get()},
                               {"Factor", e.Factor.Get()},
                               {"Flank", e.Flank},
                               {"FlankNoticed", e.FlankNoticed}});
        }
        corps.push_back(std::move(entries));
    }
    json["BattleCorps"] = std::move(corps);
    FIELD(b, CommanderCopy);
    FIELD(b, RatingCopy);
    FIELD(b, DivisionsInBattle);
    FIELD(b, Plan);
    json["ArtilleryHits"] = PerSideRoundJson(b.ArtilleryHits);
    json["CavalryHits"] = PerSideRoundJson(b.CavalryHits);
    json["InfantryHits"] = PerSideRoundJson(b.InfantryHits);
    FIELD(b, TotalHits);
    FIELD(b, UnitsLost);
    FIELD(b, LogCount);
    Json log = Json::array();
    const int lines = std::clamp<int>(b.LogCount, 0, kBattleLogLines);
    for (int k = 0; k < lines; ++k)
        log.push_back(Value(b.BattleLog[k]));
    json["BattleLog"] = std::move(log);
    return json;
}

// The battles in use, as the combat set-up and the battle phase left them.
Json BattlesJson(const GameState& gs) {
    Json battles = Json::array();
    // Battles report their use through an InUse() method rather than a field, so they are filtered
    // here instead of through the InUse template below.
    for (int b = 1; b <= kBattleCount; ++b)
        if (gs.Battle(b).InUse()) battles.push_back(BattleJson(b, gs.Battle(b)));
    return battles;
}

#undef FIELD

// The records of an array that are in use, each as JSON.
template <typename Record, typename ToJson>
Json InUse(int count, const Record& (GameState::*at)(int) const, const GameState& gs,
           ToJson toJson) {
    // at is a pointer to a const GameState accessor taking a slot number. The template only fits
    // records with a field named InUse, which is why messengers, with MsgInUse, and battles are
    // filtered by hand.
    Json records = Json::array();
    for (int i = 1; i <= count; ++i) {
        const Record& record = (gs.*at)(i);
        // toJson receives the slot i, which the record functions store as Index.
        if (record.InUse) records.push_back(toJson(i, record));
    }
    return records;
}

}  // namespace

// Builds the whole document in one pass and only reads gs; the filtered sections grow with the
// records in use, the others always hold their full table counts.
nlohmann::ordered_json RecordToJson(const GameState& gs) {
    Json json;
    json["Header"] = HeaderJson(gs.Header());
    // Sides is a two-element array: position 0 holds side 1 and position 1 holds side 2.
    json["Sides"] = Json::array({SideJson(gs.Side(1)), SideJson(gs.Side(2))});
    json["VictoryLedger"] = LedgerJson(gs.Ledger());
    json["LossCounters"] = LossesJson(gs.Losses());

    Json cities = Json::array();
    // Every slot is listed, used or not, so array position i-1 holds slot i.
    for (int i = 1; i <= kCityCount; ++i)
        cities.push_back(CityJson(i, gs.City(i)));
    json["Cities"] = std::move(cities);

    Json leaders = Json::array();
    for (int i = 1; i <= kLeaderCount; ++i)
        leaders.push_back(LeaderJson(i, gs.Leader(i)));
    json["Leaders"] = std::move(leaders);

    Json armies = Json::array();
    for (int i = 1; i <= kArmyCount; ++i)
        armies.push_back(ArmyJson(i, gs.Army(i)));
    json["Armies"] = std::move(armies);

    Json corps = Json::array();
    for (int i = 1; i <= kCorpsCount; ++i)
        corps.push_back(CorpsJson(i, gs.Corps(i)));
    json["CorpsTable"] = std::move(corps);

    Json divisions = Json::array();
    for (int i = 1; i <= kDivisionCount; ++i)
        divisions.push_back(DivisionJson(i, gs.Division(i)));
    json["Divisions"] = std::move(divisions);

    Json wagons = Json::array();
    // Only wagons in use are written; their Index keeps the slot.
    for (int i = 1; i <= kWagonCount; ++i)
        if (gs.Wagon(i).InUse) wagons.push_back(WagonJson(i, gs.Wagon(i)));
    json["Wagons"] = std::move(wagons);

    Json bridges = Json::array();
    for (int i = 1; i <= kBridgeCount; ++i)
        bridges.push_back(BridgeJson(i, gs.Bridge(i)));
    json["Bridges"] = std::move(bridges);

    Json messengers = Json::array();
    for (int i = 1; i <= kMessengerCount; ++i)
        if (gs.Messenger(i).MsgInUse) messengers.push_back(MessengerJson(i, gs.Messenger(i)));
    json["Messengers"] = std::move(messengers);
    // The four report tables are filtered on their InUse field through the template; each member
    // pointer must match its accessor's exact signature or the call fails to compile.
    json["CorpsReportMessages"] =
        InUse(kCorpsReportCount, &GameState::CorpsReport, gs, CorpsReportJson);
    json["CombatReportMessages"] =
        InUse(kCombatReportCount, &GameState::CombatReport, gs, CombatReportJson);
    json["UnitReportMessages"] =
        InUse(kUnitReportCount, &GameState::UnitReport, gs, UnitReportJson);
    json["EventReportMessages"] =
        InUse(kEventReportCount, &GameState::EventReport, gs, EventReportJson);
    json["Battles"] = BattlesJson(gs);
    return json;
}

}  // namespace corvel
