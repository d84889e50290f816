// Names used by the scenario tables: sides, nations and unit types (from the forces), division
// qualities and the counter pictures a division can show.
#pragma once

#include "engine/state/forces.h"

namespace corvel {

// Division qualities; 0 in a table takes the side's default (Green for the Coalition, Regular
// for France).
inline constexpr int kGreen = 1;
inline constexpr int kRegular = 2;
inline constexpr int kVeteran = 3;
inline constexpr int kElite = 4;

// The division counter pictures.
namespace counter {
inline constexpr int FrArtillery = 1, FrAllies = 2, FrInfantry = 3, FrGuard = 4, FrLightCavalry = 5,
                     FrHeavyCavalry = 6, FrGuardCavalry = 7, FrEngineers = 8, AuArtillery = 9,
                     AuLandwehr = 10, AuLine = 11, AuGrenadiers = 12, AuLightCavalry = 13,
                     AuHeavyCavalry = 14, AuEngineers = 15, RuArtillery = 16, RuInfantry = 17,
                     RuCavalry = 18;
}  // namespace counter

}  // namespace corvel
