/*
 * Answers range-checked questions about forces and places, and how near enemy divisions stand. The
 * InUse lookups return the index itself or 0, so callers can test and use it in one if;
 * FallbackCity and CityHex build on them. EnemyHexes gathers one side's enemy hexes once, sorted
 * by column, so Nearest and Within scan only nearby columns rather than every division as the free
 * functions do. Its answers hold only while no division moves or changes side.
 */
#include "force_lookups.h"

#include <algorithm>

namespace corvel {

// The bounds are checked before the record is read, so 0 or an index past kCorpsCount never
// reaches gs.Corps.
int CorpsInUse(const GameState& gs, int corps) {
    if (corps < 1 || corps > kCorpsCount || !gs.Corps(corps).CorpsInUse) return 0;
    return corps;
}

int ArmyInUse(const GameState& gs, int army) {
    if (army < 1 || army > kArmyCount || !gs.Army(army).ArmyInUse) return 0;
    return army;
}

int CityInUse(const GameState& gs, int city) {
    if (city < 1 || city > kCityCount || !gs.City(city).InUse) return 0;
    return city;
}

int DivisionsCorps(const GameState& gs, const Division& d) {
    return CorpsInUse(gs, d.DivisionCorps);
}

bool PlayedByComputer(const GameState& gs, int side) {
    return gs.Side(side).HumanPlayed == 0;
}

// A corps in use whose retreat city is not in use falls through to the army's centre, not to 0.
int FallbackCity(const GameState& gs, const Division& d) {
    if (const int c = DivisionsCorps(gs, d))
        if (const int city = CityInUse(gs, gs.Corps(c).RetreatCity)) return city;
    if (const int a = ArmyInUse(gs, d.DivisionArmy)) return CityInUse(gs, gs.Army(a).CommCentre);
    return 0;
}

std::optional<HexPos> CityHex(const GameState& gs, int city) {
    if (CityInUse(gs, city) == 0) return std::nullopt;
    return HexPos{gs.City(city).Column, gs.City(city).Row};
}

// Scans every division; with no enemy in use the result stays kNoEnemyNear.
int NearestEnemyDivision(const GameState& gs, int side, HexPos at) {
    int nearest = kNoEnemyNear;
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (!IsEnemyDivision(d, side)) continue;
        nearest = std::min(nearest, Distance(at, DivisionHex(d)));
    }
    return nearest;
}

bool EnemyDivisionWithin(const GameState& gs, int side, HexPos at, int radius) {
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (IsEnemyDivision(d, side) && Distance(at, DivisionHex(d)) <= radius) return true;
    }
    return false;
}

bool EnemyDivisionIn(const GameState& gs, int side, HexPos at) {
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        // The place first: it rules out nearly every division on one read of its record.
        if (d.DivisionColumn == at.column && d.DivisionRow == at.row && IsEnemyDivision(d, side))
            return true;
    }
    return false;
}

EnemyHexes::EnemyHexes(const GameState& gs, int side) {
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (IsEnemyDivision(d, side)) hexes_.push_back(DivisionHex(d));
    }
    // Only columns are ordered; hexes within one column keep no order, which neither search needs.
    std::sort(hexes_.begin(), hexes_.end(),
              [](const HexPos& a, const HexPos& b) { return a.column < b.column; });
}

// Two hexes are never nearer than their columns are apart: the hexes are kept by column, and a
// question looks only among the columns that could still answer it.
std::vector<HexPos>::const_iterator EnemyHexes::FirstFromColumn(int column) const {
    return std::lower_bound(hexes_.begin(), hexes_.end(), column,
                            [](const HexPos& h, int c) { return h.column < c; });
}

int EnemyHexes::Nearest(HexPos at) const {
    int nearest = kNoEnemyNear;
    const auto middle = FirstFromColumn(at.column);
    // Example: at column 10 with nearest already 3, a hex in column 13 is 3 columns off, cannot be
    // nearer, and ends the scan.
    for (auto h = middle; h != hexes_.end() && h->column - at.column < nearest; ++h)
        nearest = std::min(nearest, Distance(at, *h));
    // Walks left from the first hex at or past the column, stopping on the same column-gap test.
    for (auto h = middle; h != hexes_.begin();) {
        --h;
        if (at.column - h->column >= nearest) break;
        nearest = std::min(nearest, Distance(at, *h));
    }
    return nearest;
}

bool EnemyHexes::Within(HexPos at, int radius) const {
    // Radius 2 at column 10 looks at columns 8 through 12 only.
    for (auto h = FirstFromColumn(at.column - radius);
         h != hexes_.end() && h->column <= at.column + radius; ++h)
        if (Distance(at, *h) <= radius) return true;
    return false;
}

}  // namespace corvel
