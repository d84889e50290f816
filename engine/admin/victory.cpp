#include "victory.h"

#include <cstdint>

#include "engine/state/places.h"
#include "engine/turn/turn_cycle.h"

namespace corvel {

namespace {

// Below this confidence a corps costs its side points, three for each step short of it.
constexpr int kSteadyConfidence = 3;
constexpr int kPointsPerConfidenceStep = 3;
// Five casualties more than the enemy cost one point.
constexpr int kCasualtiesPerPoint = 5;

constexpr Date kCampaignEnd1805 = MakeDate(1805, 12, 5);
constexpr Date kCampaignEnd1809 = MakeDate(1809, 7, 14);

int CityPoints(const GameState& gs) {
    int points = 0;
    for (int i = 1; i <= kCityCount; ++i) {
        const City& city = gs.City(i);
        if (!city.InUse || city.VictoryValue == 0) continue;
        points += city.Owner == kSideFrance ? city.VictoryValue : -city.VictoryValue;
    }
    return points;
}

int CasualtyPoints(const GameState& gs) {
    const int french = gs.Side(kSideFrance).Casualties;
    const int coalition = gs.Side(kSideCoalition).Casualties;
    if (french < coalition) return (coalition - french) / kCasualtiesPerPoint;
    if (coalition < french) return -((french - coalition) / kCasualtiesPerPoint);
    return 0;
}

int CorpsPoints(const GameState& gs) {
    int points = 0;
    for (int c = 1; c <= kCorpsCount; ++c) {
        const Corps& corps = gs.Corps(c);
        if (!corps.CorpsInUse || corps.CorpsConfidence >= kSteadyConfidence) continue;
        const int cost = kPointsPerConfidenceStep * (kSteadyConfidence - corps.CorpsConfidence);
        points += corps.CorpsSide == kSideFrance ? -cost : cost;
    }
    return points;
}

bool OwnedByFrance(const GameState& gs, int city) {
    return gs.City(city).Owner == kSideFrance;
}

// An army whose supply base hex the ground no longer gives to its side.
bool BaseLost(const GameState& gs, int army) {
    const Army& a = gs.Army(army);
    if (!a.ArmyInUse || !GameState::OnMap(a.BaseColumn, a.BaseRow)) return false;
    return gs.Hex(a.BaseColumn, a.BaseRow).Territory != a.ArmyNation;
}

// The loss of a supply base ends the game only together with the cities that cover it: for the
// Coalition, Vienna and Olmutz (1805) or Brunn (1809) in French hands; for France, Rothenberg
// (1805) or Ulm (1809) in the Coalition's.
bool BaseLossEndsTheGame(const GameState& gs) {
    const bool year1805 = gs.Header().StartDate.Year == 1805;
    for (int army = 1; army <= kArmyCount; ++army) {
        if (!BaseLost(gs, army)) continue;
        const int nation = gs.Army(army).ArmyNation;
        if (nation == kSideCoalition && OwnedByFrance(gs, year1805 ? kCityOlmutz : kCityBrunn) &&
            OwnedByFrance(gs, kCityVienna))
            return true;
        if (nation == kSideFrance &&
            gs.City(year1805 ? kCityRothenberg : kCityUlm).Owner == kSideCoalition)
            return true;
    }
    return false;
}

}  // namespace

int VictoryPointsOf(const GameState& gs) {
    return CityPoints(gs) + CasualtyPoints(gs) + CorpsPoints(gs) +
           gs.Losses().SurrenderedCount[kSideCoalition] - gs.Losses().SurrenderedCount[kSideFrance];
}

void ComputeVictoryPoints(Game& game) {
    game.state.Ledger().VictoryPoints = VictoryPointsOf(game.state);
}

bool IsCampaignGame(const GameState& gs) {
    const Date& end = gs.Header().EndDate;
    return end == kCampaignEnd1805 || end == kCampaignEnd1809;
}

bool TestGameEnd(Game& game) {
    GameState& gs = game.state;
    Header& h = gs.Header();
    const VictoryLedger& ledger = gs.Ledger();
    // Wide enough for twice any mark a file can hold.
    const std::int64_t points = ledger.VictoryPoints;
    const std::int64_t franceEnd = 2 * static_cast<std::int64_t>(ledger.DecisiveFrance);
    const std::int64_t coalitionEnd = 2 * static_cast<std::int64_t>(ledger.DecisiveCoalition);
    const bool campaign = IsCampaignGame(gs);
    const bool viennaCoalition = gs.City(kCityVienna).Owner == kSideCoalition;

    bool over = h.CurrentDate.Compare(h.EndDate) >= 0;
    if (BaseLossEndsTheGame(gs)) over = true;
    // In a campaign the margins end the game only once Vienna has the holder the campaign asks
    // for; the end date and the loss of a base end it whatever Vienna's fate.
    if (points >= franceEnd && !(campaign && viennaCoalition)) over = true;
    if (points <= coalitionEnd && !(campaign && !viennaCoalition)) over = true;

    h.GameOver = over ? 1 : 0;
    if (over) h.FogLevel = kFogNone;
    return over;
}

void EndGame(Game& game) {
    Frontend& ui = game.ui();
    // The finished game stays on screen in the orders display, without "End orders", so the
    // map, the reports and the victory screen can still be looked at and the game saved.
    DrawOrdersBtns(game);
    ui.SetButtonVisible(PanelButton::EndOrders, false);
    ui.SetPhaseCaption("The scenario has ended");
    ui.ShowEndOfGame();
}

std::string_view Verdict(const GameState& gs) {
    const VictoryLedger& l = gs.Ledger();
    const int v = l.VictoryPoints;
    if (v >= l.DecisiveFrance) return "France has won a decisive victory!";
    if (v >= l.WinFrance) return "France has won the campaign!";
    if (v >= l.MarginalFrance) return "France has won a marginal victory.";
    if (v <= l.DecisiveCoalition) return "Coalition has won a decisive victory!";
    if (v <= l.WinCoalition) return "Coalition has won the campaign!";
    if (v <= l.MarginalCoalition) return "Coalition has won a marginal victory.";
    return "The campaign is inconclusive";
}

}  // namespace corvel
