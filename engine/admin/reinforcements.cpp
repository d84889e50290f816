#include "reinforcements.h"

#include "engine/admin/reports.h"
#include "engine/map/map_queries.h"
#include "engine/state/places.h"

namespace corvel {

namespace {

void PlaceDivision(Division& d, int column, int row) {
    d.DivisionColumn = static_cast<std::uint8_t>(column);
    d.DivisionRow = static_cast<std::uint8_t>(row);
    d.OwnShownColumn = d.DivisionColumn;
    d.OwnShownRow = d.DivisionRow;
    d.DivReportedColumn = d.DivisionColumn;
    d.DivReportedRow = d.DivisionRow;
}

// An independent division enters where it stands, or at its army's supply base when it has no
// place yet; with neither it leaves the game.
void EnterDivision(GameState& gs, Division& d) {
    if (d.DivisionColumn != 0) {
        d.DivisionInUse = 1;
        return;
    }
    const int armyIndex = d.DivisionArmy;
    const Army& army = gs.Army(armyIndex);
    if (armyIndex < 1 || armyIndex > kArmyCount || !army.ArmyInUse) {
        d.ReinforcementDay = kLeftTheGame;
        return;
    }
    d.DivisionInUse = 1;
    PlaceDivision(d, army.BaseColumn, army.BaseRow);
}

void ArriveDivisions(GameState& gs) {
    for (int i = 1; i <= kDivisionCount; ++i) {
        Division& d = gs.Division(i);
        // A division without a side or strength is an empty slot or has left the game.
        if (d.DivisionInUse || d.Strength == 0 || d.DivisionSide == 0 ||
            d.ReinforcementDay == kLeftTheGame)
            continue;
        if (d.DivisionCorps == 0 && d.ReinforcementDay != 0) {
            --d.ReinforcementDay;
            if (d.ReinforcementDay == 0) EnterDivision(gs, d);
        } else if (d.ReinforcementDay == 0) {
            EnterDivision(gs, d);
        }
    }
}

// The Archduke's condition: his corps marches only while no French corps in the field holds
// Munich.
bool FrenchHoldMunich(const GameState& gs) {
    const City& munich = gs.City(kCityMunich);
    for (int c = 1; c <= kCorpsCount; ++c) {
        const Corps& corps = gs.Corps(c);
        if (corps.CorpsInUse && corps.CorpsSide == kSideFrance && corps.CorpsStance >= 1 &&
            corps.CorpsColumn == munich.Column && corps.CorpsRow == munich.Row)
            return true;
    }
    return false;
}

void CountDown(Corps& corps, bool frenchHoldMunich) {
    const int delay = corps.ArrivalDay;
    if (delay >= 1 && delay <= kLastPlainDelay) {
        corps.ArrivalDay = static_cast<std::uint8_t>(delay - 1);
    } else if (delay >= kFirstConditionalDelay && delay <= kLastConditionalDelay &&
               !frenchHoldMunich) {
        // 201 is one day off, like 1: the count ends at 0, not at 200.
        corps.ArrivalDay =
            static_cast<std::uint8_t>(delay == kFirstConditionalDelay ? 0 : delay - 1);
    }
}

void EnterCorps(Game& game, int c) {
    GameState& gs = game.state;
    Corps& corps = gs.Corps(c);
    corps.CorpsInUse = 1;
    if (!IsRoadHex(gs, corps.CorpsColumn, corps.CorpsRow)) return;
    corps.CorpsShownColumn = corps.CorpsColumn;
    corps.CorpsShownRow = corps.CorpsRow;
    corps.CorpsReportedColumn = corps.CorpsColumn;
    corps.CorpsReportedRow = corps.CorpsRow;
    AddReport(game, corps.CorpsSide,
              gs.Leader(corps.CorpsLeader).LeaderName.Str() + "(" + corps.CorpsName.Str() +
                  ") has arrived!");
    for (int i = 1; i <= kDivisionCount; ++i) {
        Division& d = gs.Division(i);
        if (d.DivisionCorps != c || d.ReinforcementDay == kLeftTheGame) continue;
        d.DivisionInUse = 1;
        d.ReinforcementDay = 0;
        PlaceDivision(d, corps.CorpsColumn, corps.CorpsRow);
    }
}

void ArriveCorps(Game& game) {
    GameState& gs = game.state;
    const bool frenchHoldMunich = FrenchHoldMunich(gs);
    for (int c = 1; c <= kCorpsCount; ++c) {
        Corps& corps = gs.Corps(c);
        // A corps still counting down has no place on the map.
        if (corps.CorpsInUse && corps.ArrivalDay != 0) corps.CorpsInUse = 0;
        if (corps.CorpsInUse || corps.CorpsSide == 0) continue;
        CountDown(corps, frenchHoldMunich);
        if (corps.ArrivalDay == 0) EnterCorps(game, c);
    }
}

}  // namespace

void ArriveReinforcements(Game& game) {
    ArriveDivisions(game.state);
    ArriveCorps(game);
}

}  // namespace corvel
