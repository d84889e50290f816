// The game-type set-up that follows the building of a new scenario: who plays which side, the
// two-player flags, the fog level, the first hand-over step and the side the window shows.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/game.h"

namespace corvel {

enum class GameType : int { FranceSolitaire = 1, CoalitionSolitaire = 2, Hotseat = 3, ByEmail = 4 };

inline constexpr int kMinFogLevel = 1;
inline constexpr int kMaxFogLevel = 3;

// Whether a password can be stored and typed back: 1..10 letters A-Z, a-z and digits.
bool PasswordIsStorable(std::string_view password);

// Writes the sides' flags, TwoPlayer, ByEmail, FogLevel, ExchangeStep 1 and PlaybackStep 0 and
// sets the viewing side. In hotseat and e-mail games France's password is stored and marked set;
// `francePassword` must then satisfy PasswordIsStorable (the caller asks for it and checks it).
void SetUpGameType(Game& game, GameType type, int fogLevel, std::string_view francePassword = {});

}  // namespace corvel
