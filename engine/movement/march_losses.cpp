#include "march_losses.h"

namespace corvel {

int CommanderConfidence(const GameState& gs, int division) {
    const Division& d = gs.Division(division);
    if (d.DivisionCorps >= 1 && d.DivisionCorps <= kCorpsCount)
        return gs.Corps(d.DivisionCorps).CorpsConfidence;
    if (d.DivisionSide >= 1 && d.DivisionSide <= kSideCount)
        return gs.Side(d.DivisionSide).Confidence;
    return 0;
}

void StragglerStress(Game& game, int division) {
    const Division& d = game.state.Division(division);
    if (d.DivisionCorps < 1 || d.DivisionCorps > kCorpsCount) return;
    Corps& corps = game.state.Corps(d.DivisionCorps);
    if (corps.Stress >= corps.StressLimit - 2) return;
    const int dice = game.random.R(6) + game.random.R(6) + 1;
    if (corps.CorpsRatingAdmin + d.Quality < dice) corps.Stress += 1;
}

void StraggleRoll(Game& game, int division, int s) {
    Division& d = game.state.Division(division);
    if (d.Strength <= 1) return;
    const int dice = (game.random.R(6) + 1) + (game.random.R(6) + 1);
    if (dice > s) return;
    d.Stragglers += 1;
    d.Strength -= 1;
    StragglerStress(game, division);
}

}  // namespace corvel
