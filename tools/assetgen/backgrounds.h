// The larger pictures: the tactical battle screen's two backgrounds, the five battle-result
// backgrounds, and the splash and title pictures shown at start-up.
#pragma once

#include <QImage>

namespace corvel {

// 819 x 571, the tactical screen; the French player's view or the Coalition's.
QImage DrawBattleField(bool french);

enum class BattleResult { Draw, FranceVictory, FranceDefeat, CoalitionVictory, CoalitionDefeat };
// 480 x 240, dark enough for white text across its middle.
QImage DrawBattleResult(BattleResult result);

QImage DrawSplash();  // 800 x 300 on black
QImage DrawTitle();   // 1024 x 640

}  // namespace corvel
