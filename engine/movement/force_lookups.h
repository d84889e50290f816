// Small questions movement and command ask about the forces: whose corps a division obeys, where
// a city stands, how near the enemy is. Every index read from the record is range-checked here,
// so that record 0 ("none") is never read as a force or a place.
#pragma once

#include <optional>
#include <vector>

#include "engine/map/hex_geometry.h"
#include "engine/state/game_state.h"

namespace corvel {

// What "no enemy division at all" reads as wherever a least distance is taken.
inline constexpr int kNoEnemyNear = 1000;

// The corps index when it names a corps in use; 0 otherwise (none, out of range, dissolved).
int CorpsInUse(const GameState& gs, int corps);
// The army index when it names an army in use; 0 otherwise.
int ArmyInUse(const GameState& gs, int army);
// The city index when it names a city in use; 0 otherwise.
int CityInUse(const GameState& gs, int city);

// The corps a division obeys (0 for an independent division or a corps no longer in use).
int DivisionsCorps(const GameState& gs, const Division& d);

// Whether the computer opponent plays the side (any index that is not a side's reads as one).
bool PlayedByComputer(const GameState& gs, int side);
// A corps in use commanded by the computer opponent: its orders mark it (`CorpsDissolved` 1).
inline bool ComputerCommands(const Corps& c) {
    return c.CorpsDissolved == 1;
}

// Whether the corps has a stress gauge at all: a limit of 0 or below stands for none, and such a
// corps is neither broken by stress nor stressed into resting or retreating.
inline bool HasStressLimit(const Corps& c) {
    return c.StressLimit > 0;
}

// The city a division falls back on when routed or broken: its corps' retreat city, else its
// army's operations centre; 0 when it has neither.
int FallbackCity(const GameState& gs, const Division& d);

// The hex of a city in use; nothing for "none" or an index out of range.
std::optional<HexPos> CityHex(const GameState& gs, int city);

inline HexPos DivisionHex(const Division& d) {
    return {d.DivisionColumn, d.DivisionRow};
}
inline HexPos CorpsHex(const Corps& c) {
    return {c.CorpsColumn, c.CorpsRow};
}
inline HexPos ArmyHqHex(const Army& a) {
    return {a.HqColumn, a.HqRow};
}
inline HexPos DivisionObjective(const Division& d) {
    return {d.DivObjectiveColumn, d.DivObjectiveRow};
}
inline HexPos CorpsObjective(const Corps& c) {
    return {c.ObjectiveColumn, c.ObjectiveRow};
}

// Both coordinates set.
inline bool IsHex(HexPos at) {
    return at.column != 0 && at.row != 0;
}
inline int Distance(HexPos a, HexPos b) {
    return HexDistance(a.column, a.row, b.column, b.row);
}

// Whether the division is in use and fights for the other side of `side`.
inline bool IsEnemyDivision(const Division& d, int side) {
    return d.DivisionInUse && d.DivisionSide != 0 && d.DivisionSide != side;
}
// The least hex distance from the hex to an enemy division in use; kNoEnemyNear when there is
// none.
int NearestEnemyDivision(const GameState& gs, int side, HexPos at);
// Whether an enemy division in use stands within `radius` hexes of the hex.
bool EnemyDivisionWithin(const GameState& gs, int side, HexPos at, int radius);
// Whether an enemy division in use stands in the hex.
bool EnemyDivisionIn(const GameState& gs, int side, HexPos at);

// The hexes of the enemy divisions in use, for one side, gathered once for the many questions a
// routine asks while no division moves. Nearest equals NearestEnemyDivision and Within equals
// EnemyDivisionWithin for as long as no division moves or changes side.
class EnemyHexes {
  public:
    EnemyHexes(const GameState& gs, int side);
    // The least hex distance to an enemy division; kNoEnemyNear when there is none.
    int Nearest(HexPos at) const;
    bool Within(HexPos at, int radius) const;

  private:
    std::vector<HexPos>::const_iterator FirstFromColumn(int column) const;

    std::vector<HexPos> hexes_;  // by column
};

}  // namespace corvel
