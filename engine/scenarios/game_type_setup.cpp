/*
 * Turns the chosen game type into the human and two-player flags of both sides and the header,
 * stores France's password in two-player games, and resets the fog level and the hand-over steps.
 * Callers check that password with PasswordIsStorable first.
 */
#include "engine/scenarios/game_type_setup.h"

#include "engine/state/forces.h"

namespace corvel {

bool PasswordIsStorable(std::string_view password) {
    // A length of 0, or one longer than the record's password field, fails before the character
    // scan. Only ASCII letters and digits pass.
    if (password.empty() || password.size() > SideRecord::kPasswordLength) return false;
    for (const char ch : password) {
        const bool letter = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
        const bool digit = ch >= '0' && ch <= '9';
        if (!letter && !digit) return false;
    }
    return true;
}

void SetUpGameType(Game& game, GameType type, int fogLevel, std::string_view francePassword) {
    GameState& gs = game.state;
    Header& h = gs.Header();
    SideRecord& france = gs.Side(kSideFrance);
    SideRecord& coalition = gs.Side(kSideCoalition);
    const bool twoPlayer = type == GameType::Hotseat || type == GameType::ByEmail;

    // FranceSolitaire gives France 1 and the Coalition 0, and CoalitionSolitaire the reverse.
    // Hotseat and e-mail give both sides 1. Only France ever gets TwoPlayerMark set.
    france.HumanPlayed = static_cast<U8>(type != GameType::CoalitionSolitaire);
    coalition.HumanPlayed = static_cast<U8>(type != GameType::FranceSolitaire);
    france.TwoPlayerMark = static_cast<U8>(twoPlayer);
    coalition.TwoPlayerMark = 0;
    h.TwoPlayer = static_cast<U8>(twoPlayer);
    h.ByEmail = static_cast<U8>(type == GameType::ByEmail);
    game.viewingSide = type == GameType::CoalitionSolitaire ? kSideCoalition : kSideFrance;
    if (twoPlayer) {
        france.SetPassword(francePassword);
        france.PasswordSet = 1;
        game.viewingSide = kSideFrance;
    }
    h.FogLevel = static_cast<std::int16_t>(fogLevel);
    h.ExchangeStep = 1;
    h.PlaybackStep = 0;
}

}  // namespace corvel
