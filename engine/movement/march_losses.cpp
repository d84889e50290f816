/*
 * A division's straggling on the march: a roll against a threshold costs it a point of strength
 * and adds a straggler, and each straggler may raise its corps' stress.
 */
#include "march_losses.h"

#include "engine/movement/force_lookups.h"

namespace corvel {

int CommanderConfidence(const GameState& gs, int division) {
    const Division& d = gs.Division(division);
    // A corps index of 0 means the division has no corps; any other index takes the corps'
    // confidence, never the side's.
    if (const int corps = DivisionsCorps(gs, d)) return gs.Corps(corps).CorpsConfidence;
    if (d.DivisionSide >= 1 && d.DivisionSide <= kSideCount)
        return gs.Side(d.DivisionSide).Confidence;
    // A division whose side lies outside 1..kSideCount has no commander to read, so its confidence
    // is 0.
    return 0;
}

void StragglerStress(Game& game, int division) {
    const Division& d = game.state.Division(division);
    const int c = DivisionsCorps(game.state, d);
    if (c == 0) return;
    Corps& corps = game.state.Corps(c);
    // The roll stops adding stress two short of the limit: with a limit of 10, a corps at 8 or
    // more gains none here.
    if (corps.Stress >= corps.StressLimit - 2) return;
    const int dice = game.random.R(6) + game.random.R(6) + 1;
    if (corps.CorpsRatingAdmin + d.Quality < dice) corps.Stress += 1;
}

void StraggleRoll(Game& game, int division, int s) {
    Division& d = game.state.Division(division);
    // This keeps strength at 1 or more.
    if (d.Strength <= 1) return;
    const int dice = (game.random.R(6) + 1) + (game.random.R(6) + 1);
    if (dice > s) return;
    d.Stragglers += 1;
    d.Strength -= 1;
    StragglerStress(game, division);
}

}  // namespace corvel
