/*
 * Runs the daily hospital steps. GrowHospitals raises each existing hospital one level toward its
 * city's size. RecoverWounded gives each division of an army whose line of communication is intact
 * up to four recovery attempts. Each attempt in TryRecovery tries the army's hospital first, then
 * a fallback city. A success in Recover moves one man from Wounded to Strength and takes one
 * supply from the city that cared for him. Nothing here creates a hospital: a level of 0 stays 0.
 */
#include "hospitals.h"

#include "engine/admin/reports.h"
#include "engine/map/hex_geometry.h"
#include "engine/supply/supply_ledger.h"

namespace corvel {

namespace {

// Attempts per division per day; the loop also stops early once the division has no wounded left.
constexpr int kRecoveriesPerDay = 4;
constexpr int kHospitalReach = 4;
constexpr int kFallbackReach = 3;

// A city of the division's side with supplies left to look after the wounded. 0 is no city.
bool Usable(const GameState& gs, int c, int side) {
    // Index 0, which stands for no hospital, and any other out-of-range index fail here before the
    // city table is read.
    if (c < 1 || c > kCityCount) return false;
    const City& city = gs.City(c);
    return city.InUse && city.Owner == side && city.Stock != 0;
}

int DistanceTo(const GameState& gs, const Division& d, int c) {
    const City& city = gs.City(c);
    return HexDistance(d.DivisionColumn, d.DivisionRow, city.Column, city.Row);
}

int Die(Game& game) {
    return game.random.R(6) + 1;
}

void Recover(Game& game, int i, int c) {
    GameState& gs = game.state;
    Division& d = gs.Division(i);
    City& city = gs.City(c);
    // Each recovery costs one supply, noted in the ledger under the city's owner.
    --city.Stock;
    NoteSupplyFlow(game, SupplyFlow::Hospital, city.Owner, 1);
    --d.Wounded;
    ++d.Strength;
    AddReport(game, d.DivisionSide,
              d.DivisionName.Str() + " at " + city.Name.Str() + " recovering wounded.");
}

// One attempt for one wounded man: the army's hospital first, then the fallback city.
void TryRecovery(Game& game, int i) {
    GameState& gs = game.state;
    const Division& d = gs.Division(i);
    const Army& army = gs.Army(d.DivisionArmy);
    const int side = d.DivisionSide;
    const int hospital = army.HospitalCity;

    // Two R(6) give 0..10, so at distance 2 the hospital is reached on 5 or more and at distance 4
    // on 7 or more. Once it is reached, two dice must total more than 8 (9 to 12). If that roll
    // fails, the attempt ends without trying the fallback.
    if (Usable(gs, hospital, side) && gs.City(hospital).HospitalLevel != 0) {
        const int distance = DistanceTo(gs, d, hospital);
        const bool reached =
            distance <= kHospitalReach && game.random.R(6) + game.random.R(6) >= distance + 3;
        if (reached) {
            const int a = Die(game);
            const int b = Die(game);
            if (a + b > 8) Recover(game, i, hospital);
            return;
        }
    }
    // A division in a corps falls back to the army's operations centre. An independent one falls
    // back to the hospital city again, which then needs no hospital level but must lie within
    // three hexes.
    const int fallback = d.DivisionCorps != 0 ? army.CommCentre : hospital;
    if (!Usable(gs, fallback, side)) return;
    const int distance = DistanceTo(gs, d, fallback);
    if (distance > kFallbackReach) return;
    const int a = Die(game);
    const int b = Die(game);
    // At distance 0 this needs 11 or 12, and at distance 1 a 12.
    if (a + b - distance > 10) Recover(game, i, fallback);
}

}  // namespace

void GrowHospitals(GameState& gs) {
    for (int c = 1; c <= kCityCount; ++c) {
        City& city = gs.City(c);
        // A level of 0 means no hospital and is never raised here; growth stops at the city's
        // Size.
        if (city.InUse && city.HospitalLevel != 0 && city.HospitalLevel < city.Size)
            ++city.HospitalLevel;
    }
}

void RecoverWounded(Game& game) {
    GameState& gs = game.state;
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (!d.DivisionInUse || (d.DivisionSide != kSideFrance && d.DivisionSide != kSideCoalition))
            continue;
        const int armyIndex = d.DivisionArmy;
        // A division whose army index is out of range gets no recovery at all, neither at a
        // hospital nor at a fallback.
        if (armyIndex < 1 || armyIndex > kArmyCount) continue;
        const Army& army = gs.Army(armyIndex);
        if (!army.ArmyInUse || army.LocCut) continue;
        // Wounded is read again from the state on each pass because Recover lowers it.
        for (int k = 0; k < kRecoveriesPerDay && gs.Division(i).Wounded > 0; ++k)
            TryRecovery(game, i);
    }
}

}  // namespace corvel
