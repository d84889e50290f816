#include "captures.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/admin/event_reports.h"
#include "engine/admin/reports.h"
#include "engine/map/hex_geometry.h"
#include "engine/supply/depots.h"
#include "engine/supply/supply_ledger.h"

namespace corvel {

namespace {

// The captor's side takes the wounded of the other side within this distance of a hospital.
constexpr int kHospitalReach = 4;
// Ten captured wounded are worth a victory point.
constexpr int kWoundedPerPoint = 10;

int OtherSide(int side) {
    return side == kSideFrance ? kSideCoalition : kSideFrance;
}

void DeclareWar(Game& game) {
    Header& h = game.state.Header();
    if (h.AtWar) return;
    h.AtWar = 1;
    AddReport(game, kSideFrance, "War has been declared");
    AddReport(game, kSideCoalition, "War has been declared");
}

// The city's requisitions for this capture: a French captor raises two dice a roll, the
// Coalition 0..8, and each capture leaves fewer rolls for the next (two fewer after a French
// one). Only what this capture raised is added to the stock.
void Requisition(Game& game, City& city, int captor) {
    const bool french = captor == kSideFrance;
    int raised = 0;
    if (city.RequisitionLeft > 0) {
        const int rolls = std::min<int>(city.RequisitionLeft, kMostRequisitions);
        for (int k = 0; k < rolls; ++k)
            raised += french ? game.random.TwoDice() : game.random.R(5) + game.random.R(5);
        int left = city.RequisitionLeft - 1;
        if (french) left = std::max(0, left - 1);
        city.RequisitionLeft = static_cast<std::int16_t>(left);
    }
    city.Requisitioned = static_cast<std::int16_t>(raised);
    NoteSupplyFlow(game, SupplyFlow::Requisition, captor, raised);
    NoteSupplyFlow(game, SupplyFlow::OverCap, captor, AddToStock(city.Stock, raised));
}

// The enemy's wounded near a fallen hospital go into captivity: they count as casualties of
// their side and as points for the captor.
void CaptureWounded(Game& game, int c, int captor) {
    GameState& gs = game.state;
    const City& city = gs.City(c);
    int captured = 0;
    for (int i = 1; i <= kDivisionCount; ++i) {
        Division& d = gs.Division(i);
        if (!d.DivisionInUse || d.DivisionSide == captor || d.Wounded <= 0) continue;
        if (d.DivisionSide != kSideFrance && d.DivisionSide != kSideCoalition) continue;
        if (HexDistance(d.DivisionColumn, d.DivisionRow, city.Column, city.Row) > kHospitalReach)
            continue;
        SideRecord& side = gs.Side(d.DivisionSide);
        side.Casualties = static_cast<std::uint16_t>(
            std::min<int>(std::numeric_limits<std::uint16_t>::max(), side.Casualties + d.Wounded));
        captured += d.Wounded;
        d.Wounded = 0;
    }
    if (captured == 0) return;
    const int points = captured / kWoundedPerPoint;
    gs.Ledger().VictoryPoints += captor == kSideFrance ? points : -points;
    AddReport(game, OtherSide(captor),
              std::to_string(captured) + " wounded have been captured at " + city.Name.Str());
}

// The enemy's army loses what it kept in the city: the line of communication through its
// operations centre, and its hospital with the wounded around it.
void TakeEnemyCentres(Game& game, int c, int captor) {
    GameState& gs = game.state;
    City& city = gs.City(c);
    for (int a = 1; a <= kArmyCount; ++a) {
        Army& army = gs.Army(a);
        if (!army.ArmyInUse || army.ArmyNation == captor) continue;
        if (army.CommCentre == c) army.LocCut = 1;
    }
    if (city.HospitalLevel == 0) return;
    // The hospital falls with its city, whether or not the city is also the operations centre.
    city.HospitalLevel = 0;
    for (int a = 1; a <= kArmyCount; ++a) {
        Army& army = gs.Army(a);
        if (army.ArmyInUse && army.ArmyNation != captor && army.HospitalCity == c)
            army.HospitalCity = 0;
    }
    CaptureWounded(game, c, captor);
}

void ReportSupplies(Game& game, int c, int captor, int corps) {
    GameState& gs = game.state;
    const City& city = gs.City(c);
    const std::string amount = std::to_string(city.Stock.Get());
    if (corps == 0) {
        AddReport(game, captor, amount + " supplies captured by independent unit");
        return;
    }
    if (gs.Header().FogLevel == kFogReportsOnly) {
        // The news rides to the capturing corps' army headquarters. The corps' own situation
        // report on the capture will be sent here once the report messengers carry one corps'
        // report (the messenger rules).
        const Corps& k = gs.Corps(corps);
        SendEventReport(game, {.army = k.CorpsArmy,
                               .corps = corps,
                               .city = c,
                               .owner = captor,
                               .from = {city.Column, city.Row}});
        return;
    }
    const Corps& k = gs.Corps(corps);
    AddReport(game, captor,
              amount + " supplies captured by " + gs.Leader(k.CorpsLeader).LeaderName.Str() + " (" +
                  k.CorpsName.Str() + ")");
}

}  // namespace

int CapturingCorps(Game& game, int c, int captor) {
    GameState& gs = game.state;
    const City& city = gs.City(c);
    int best = 0;
    int corps = 0;
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (!d.DivisionInUse || d.DivisionSide != captor || d.DivisionColumn != city.Column ||
            d.DivisionRow != city.Row)
            continue;
        const int roll = game.random.R(6) + game.random.R(6) + 1;
        if (roll > best) {
            best = roll;
            corps = d.DivisionCorps;
        }
    }
    return corps >= 1 && corps <= kCorpsCount ? corps : 0;
}

void CaptureCity(Game& game, int c, int captor) {
    GameState& gs = game.state;
    City& city = gs.City(c);
    // The depot changes hands with the city.
    NoteSupplyFlow(game, SupplyFlow::CapturedOut, city.Owner, city.Stock);
    NoteSupplyFlow(game, SupplyFlow::CapturedIn, captor, city.Stock);
    city.Owner = static_cast<std::uint8_t>(captor);
    DeclareWar(game);
    Requisition(game, city, captor);
    const int corps = CapturingCorps(game, c, captor);
    if (corps != 0) TakeEnemyCentres(game, c, captor);
    ReportSupplies(game, c, captor, corps);
}

}  // namespace corvel
