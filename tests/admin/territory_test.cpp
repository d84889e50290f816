// Control of the ground on a hand-drawn patch of map, and the capture of cities in the
// scenarios: the declaration of war, requisitions, the capturing corps, the fallen operations
// centre and hospital, and the news under "reports only".
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/admin/captures.h"
#include "engine/admin/reports.h"
#include "engine/admin/territory.h"
#include "engine/map/map_queries.h"
#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/game_type_setup.h"
#include "engine/state/forces.h"
#include "engine/state/record_validator.h"

namespace corvel {
namespace {

// Clear ground over columns 8..18 and rows 3..13, a town at 13,8 and a sea hex at 11,6.
class Ground : public ::testing::Test {
  protected:
    // The map window is set to span the whole map, so MapWindowOf covers every hex; hexes outside
    // the patch keep the terrain a fresh state starts with.
    Ground() {
        Header& h = gs().Header();
        h.MapMinColumn = 1;
        h.MapMinRow = 1;
        h.MapMaxColumn = kMapColumns;
        h.MapMaxRow = kMapRows;
        for (int column = 8; column <= 18; ++column)
            for (int row = 3; row <= 13; ++row)
                gs().Hex(column, row).Terrain = 1;
        // The town and the sea are written after the loop, which would otherwise reset both to
        // terrain 1; both lie inside the patch, so all their neighbours are clear ground.
        gs().Hex(13, 8).Terrain = 6;
        gs().Hex(11, 6).Terrain = 0;
    }
    GameState& gs() { return game.state; }
    // Sets only the in-use flag, side and position; strength and the rest of the slot stay as they
    // were. Side, column and row are narrowed to one byte, so they must lie within 0..255.
    void Place(int i, int side, int column, int row) {
        Division& d = gs().Division(i);
        d.DivisionInUse = 1;
        d.DivisionSide = static_cast<std::uint8_t>(side);
        d.DivisionColumn = static_cast<std::uint8_t>(column);
        d.DivisionRow = static_cast<std::uint8_t>(row);
    }
    // Reads 0 for ground nobody holds, otherwise the holding side's number, as the expectations
    // below use 1 and 2.
    int Territory(int column, int row) const { return game.state.Hex(column, row).Territory; }
    Game game;
};

// Each case places its divisions on cleared ground and checks chosen hexes. With France alone at
// 13,6, hexes two away (13,4, 15,6, 12,7) turn French but three away (13,3, 16,6) do not, and the
// town 13,8, two away, stays unheld because no one stands in it. With the Coalition at 13,9 as
// well, 13,7 is within reach of both and goes to neither, while 13,5 and 13,11 each fall to the
// only side near them. Two sides in the town leave it and 13,9 beside it unheld.
TEST_F(Ground, DivisionsHoldTheOpenGroundWithinTwoHexesAndTownsOnlyByStandingInThem) {
    struct Probe {
        int column, row, side;
    };
    struct Case {
        const char* what;
        std::vector<Probe> divisions;
        std::vector<Probe> expected;
    };
    const Case cases[] = {
        {"one French division",
         {{13, 6, kSideFrance}},
         {{13, 6, 1},
          {13, 4, 1},
          {15, 6, 1},
          {12, 7, 1},
          {13, 3, 0},
          {16, 6, 0},
          {12, 8, 0},
          {13, 8, 0} /* a town two hexes off */,
          {11, 6, 0} /* sea */}},
        {"both sides within reach",
         {{13, 6, kSideFrance}, {13, 9, kSideCoalition}},
         {{13, 7, 0}, {13, 5, 1}, {13, 11, 2}, {13, 8, 0}}},
        {"a French division in the town", {{13, 8, kSideFrance}}, {{13, 8, 1}, {13, 10, 1}}},
        {"both sides in the town",
         {{13, 8, kSideFrance}, {13, 8, kSideCoalition}},
         {{13, 8, 0}, {13, 9, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from unheld ground, so nothing marked by an earlier case can satisfy
        // this case's expectations.
        for (int column = 1; column <= kMapColumns; ++column)
            for (int row = 1; row <= kMapRows; ++row)
                gs().HexOccupancy(column, row).Territory = 0;
        // Territory written by hand: the marking works the ground out afresh.
        game.ground.valid = false;
        // Releasing every slot means only this case's divisions count; Place then fills slots from
        // 1 upward in the order the case lists them.
        for (int i = 1; i <= kDivisionCount; ++i)
            gs().Division(i).DivisionInUse = 0;
        int i = 1;
        for (const Probe& d : c.divisions)
            Place(i++, d.side, d.column, d.row);
        // The whole map window is marked, so every expected hex lies inside the marking.
        TerritoryAndCaptures(game, MapWindowOf(gs()));
        for (const Probe& p : c.expected)
            EXPECT_EQ(Territory(p.column, p.row), p.side) << p.column << "," << p.row;
    }
}

// Hour after hour only the ground near the divisions that moved is marked again; it must end as
// a marking of the whole window from scratch leaves it. Seeded random marches, stacks, sides
// changing and divisions leaving the map over the patch.
TEST_F(Ground, MarkingNearTheMovedDivisionsEndsAsAWholeMarking) {
    // A fixed seed makes the 400 turns the same on every run, so a failure can be replayed
    // exactly.
    std::uint32_t seed = 12345;
    // below steps a 32-bit linear congruential generator, wrapping modulo 2^32 through unsigned
    // arithmetic, and returns the bits from 8 upward modulo n, a value in 0..n-1; the lowest bits
    // of such a generator repeat with short periods. With n = 9, 9 + below(9) gives columns 9..17.
    const auto below = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
    };
    // Twelve divisions start inside the patch, odd slots on side 2 and even slots on side 1 (1 + i
    // % 2), at columns 9..17 and rows 4..12.
    for (int i = 1; i <= 12; ++i)
        Place(i, 1 + i % 2, 9 + below(9), 4 + below(9));
    // A first marking of the whole window gives the incremental markings below a consistent ground
    // to start from.
    TerritoryAndCaptures(game, MapWindowOf(gs()));
    int differences = 0;
    for (int turn = 0; turn < 400; ++turn) {
        // Slots 1..14 are drawn, so two slots beyond the twelve placed can be chosen as well.
        const int i = 1 + below(14);
        Division& d = gs().Division(i);
        const int fromColumn = d.DivisionColumn;
        const int fromRow = d.DivisionRow;
        // One roll in twenty takes the division off the map, one re-places it anywhere on the
        // patch with a random side, and the other eighteen march an in-use division one hex in a
        // random direction 1..6; a released division that is not re-placed stays where it was.
        const int roll = below(20);
        if (roll == 0) {
            d.DivisionInUse = 0;
        } else if (roll == 1) {
            Place(i, 1 + below(2), 9 + below(9), 4 + below(9));
        } else if (d.DivisionInUse) {
            const HexPos to = NeighbourOf(fromColumn, fromRow, 1 + below(6));
            // The march is clamped to columns 7..19 and rows 2..14, one hex past the clear patch
            // on every side, so divisions can step just off it but never wander further.
            d.DivisionColumn = static_cast<std::uint8_t>(std::clamp(to.column, 7, 19));
            d.DivisionRow = static_cast<std::uint8_t>(std::clamp(to.row, 2, 14));
        }
        // The rectangle spans the division's old and new hexes: a march from 10,5 to 11,6 gives
        // {10,5,11,6}, and a removal, which leaves the position unchanged, gives the single hex it
        // stood in.
        const MapWindow rect{
            std::min<int>(fromColumn, d.DivisionColumn), std::min<int>(fromRow, d.DivisionRow),
            std::max<int>(fromColumn, d.DivisionColumn), std::max<int>(fromRow, d.DivisionRow)};
        // Only the state is copied into a fresh Game, so whole carries none of game's cached
        // ground; its marking is the reference the incremental result is held to.
        Game whole;
        whole.state = gs().Clone();
        // Only division i changed since the last marking: the marking after its turn, which reads
        // no other division, must do as well.
        if (turn % 2 == 0)
            TerritoryAndCaptures(game, rect);
        else
            TerritoryAfterTurn(game, i, rect);
        TerritoryAndCaptures(whole, rect);
        // Every hex of the map is compared after every turn and the mismatches summed, so one
        // expectation at the end reports the total instead of a failure per hex.
        for (int column = 1; column <= kMapColumns; ++column)
            for (int row = 1; row <= kMapRows; ++row)
                differences +=
                    Territory(column, row) != std::as_const(whole.state).Hex(column, row).Territory;
    }
    EXPECT_EQ(differences, 0);
}

TEST_F(Ground, ATownChangesOnlyInsideTheRectangleAndTheMapCacheSurvives) {
    Place(1, kSideCoalition, 13, 8);
    // The hex table version is read before both markings, so the final check covers both of them.
    const GameState::HexTableVersion version = gs().HexVersion();
    // The rectangle lies far from the town at 13,8, so the town stays unheld even with a Coalition
    // division standing in it.
    TerritoryAndCaptures(game, {1, 1, 5, 5});
    EXPECT_EQ(Territory(13, 8), 0);
    EXPECT_EQ(Territory(13, 10), 2) << "the open ground is taken over the whole window";
    // A one-hex rectangle on the town is enough for the town to be taken.
    TerritoryAndCaptures(game, {13, 8, 13, 8});
    EXPECT_EQ(Territory(13, 8), 2);
    EXPECT_EQ(gs().HexVersion(), version) << "the route engine keeps the map it has read";
}

// A scenario built as a new game, with helpers to stage a capture.
class Captures : public ::testing::Test {
  protected:
    // ASSERT_TRUE inside this helper returns only from Build on failure, so the calling test
    // carries on unless it checks for a fatal failure itself.
    void Build(int scenario, int fog = kFogNone) {
        ASSERT_TRUE(BuildScenario(game, scenario));
        SetUpGameType(game, GameType::FranceSolitaire, fog);
        InitReportedPositions(game, true);
        game.hour = 0;
    }
    GameState& gs() { return game.state; }
    // Linear search of every slot by name; a missing name records a non-fatal failure and gives 0,
    // a slot no loop in these tests visits since they all start at 1.
    int DivisionNamed(std::string_view name) {
        for (int i = 1; i <= kDivisionCount; ++i)
            if (gs().Division(i).DivisionName.View() == name) return i;
        ADD_FAILURE() << "no division " << name;
        return 0;
    }
    // 0 marks a division in no corps; the capture notices then name an independent unit.
    int CorpsOf(int division) { return gs().Division(division).DivisionCorps; }
    // Moves division i to the hex, which nobody else holds any more.
    void Occupy(int i, int column, int row) {
        // Any division on the hex is released, i included if it already stands there; i is set
        // back in use afterwards, so it ends as the only in-use division on that hex.
        for (int k = 1; k <= kDivisionCount; ++k) {
            Division& d = gs().Division(k);
            if (d.DivisionColumn == column && d.DivisionRow == row) d.DivisionInUse = 0;
        }
        Division& d = gs().Division(i);
        d.DivisionInUse = 1;
        d.DivisionColumn = static_cast<std::uint8_t>(column);
        d.DivisionRow = static_cast<std::uint8_t>(row);
    }
    void OccupyCity(int i, int city) { Occupy(i, gs().City(city).Column, gs().City(city).Row); }
    // Texts of the side's in-use notices in slot order; the expectations compare whole vectors, so
    // both that order and the absence of other notices matter.
    std::vector<std::string> Notices(int side) const {
        std::vector<std::string> texts;
        for (int i = 1; i <= kNoticeCount; ++i) {
            const Notice& n = game.state.Report(i);
            if (n.ReportInUse && n.ReportSide == side) texts.push_back(n.ReportText.Str());
        }
        return texts;
    }
    Game game;
};

// Indices into the built scenarios' city tables.
constexpr int kMunich = 27;
constexpr int kLinz = 26;
constexpr int kVienna = 47;

// Scenario 4 starts at peace; a Coalition division walking into Munich both declares war and takes
// the city.
TEST_F(Captures, ACityTakenInAScenarioAtPeaceDeclaresTheWar) {
    Build(4);
    ASSERT_EQ(gs().Header().AtWar, 0);
    // The stock before capture, so the requisition can be shown added on top of it.
    const int stock = gs().City(kMunich).Stock;
    OccupyCity(DivisionNamed("Fresnel"), kMunich);
    TerritoryAndCaptures(game, MapWindowOf(gs()));

    const City& munich = gs().City(kMunich);
    EXPECT_EQ(munich.Owner, kSideCoalition);
    EXPECT_EQ(gs().Header().AtWar, 1);
    EXPECT_EQ(munich.RequisitionLeft, 15)
        << "16 at the start (size 4), one fewer for the Coalition";
    EXPECT_GE(munich.Requisitioned, 0);
    EXPECT_LE(munich.Requisitioned, 16 * 8) << "16 rolls of 0..8";
    EXPECT_EQ(munich.Stock, stock + munich.Requisitioned);
    EXPECT_EQ(Notices(kSideFrance), std::vector<std::string>{"War has been declared"});
    // The Coalition's notice gives the city's whole stock after the capture, not only the part
    // just requisitioned.
    EXPECT_EQ(Notices(kSideCoalition),
              (std::vector<std::string>{
                  "War has been declared",
                  std::to_string(munich.Stock.Get()) + " supplies captured by Bellegarde (I)"}));

    // Held now: a second check takes nothing more.
    const GameState after = gs().Clone();
    // Capturing a city already held must change nothing: the whole state is compared, notices and
    // requisitions included.
    TerritoryAndCaptures(game, MapWindowOf(gs()));
    EXPECT_TRUE(gs() == after);
}

// Checks that TerritoryAfterTurn, given the mover and the rectangle of its move, takes a city the
// division entered.
TEST_F(Captures, ACityEnteredInADivisionsTurnIsTakenAfterThatTurn) {
    Build(4);
    const int fresnel = DivisionNamed("Fresnel");
    // d is a reference, so after the moves below it reads the division's current hex while from
    // keeps the starting one.
    const Division& d = gs().Division(fresnel);
    const HexPos from{d.DivisionColumn, d.DivisionRow};
    // Munich undefended, and the ground marked since.
    OccupyCity(fresnel, kMunich);
    Occupy(fresnel, from.column, from.row);
    // Fresnel is back at its start here, so this whole marking must leave Munich uncaptured.
    TerritoryAndCaptures(game, MapWindowOf(gs()));
    ASSERT_NE(gs().City(kMunich).Owner, kSideCoalition);

    OccupyCity(fresnel, kMunich);
    // The rectangle runs from the starting hex to Munich, the span an hourly marking after this
    // division's move would use.
    TerritoryAfterTurn(
        game, fresnel,
        {std::min<int>(from.column, d.DivisionColumn), std::min<int>(from.row, d.DivisionRow),
         std::max<int>(from.column, d.DivisionColumn), std::max<int>(from.row, d.DivisionRow)});
    EXPECT_EQ(gs().City(kMunich).Owner, kSideCoalition);
    // The capture declares war here too, as in the peace scenario above.
    EXPECT_EQ(gs().Header().AtWar, 1);
}

// The engine's generator and a reference generator share seed 42, so summing the reference's draws
// in the same order predicts each requisition exactly, as long as CaptureCity draws nothing else
// before its rolls.
TEST_F(Captures, ViennaRequisitionsOncePerCaptureWithFewerRollsEachTime) {
    Build(5);
    game.random.Seed(42);
    Random reference(42);
    City& vienna = gs().City(kVienna);
    // Worked through: France's capture spends two of the 25 requisitions (25 to 23) and the
    // Coalition's retake one (23 to 22), the same one fewer seen for Munich.
    ASSERT_EQ(vienna.RequisitionLeft, 25);
    const int stock = vienna.Stock;

    // France's first capture: 25 rolls of two dice.
    int first = 0;
    for (int k = 0; k < 25; ++k)
        first += reference.TwoDice();
    CaptureCity(game, kVienna, kSideFrance);
    EXPECT_EQ(vienna.Requisitioned, first);
    EXPECT_EQ(vienna.Stock, stock + first);
    EXPECT_EQ(vienna.RequisitionLeft, 23);
    EXPECT_EQ(Notices(kSideFrance),
              std::vector<std::string>{std::to_string(stock + first) +
                                       " supplies captured by independent unit"});

    // Retaken: 23 rolls of 0..8 for the Coalition, and only those are added.
    int second = 0;
    for (int k = 0; k < 23; ++k)
        second += reference.R(5) + reference.R(5);
    CaptureCity(game, kVienna, kSideCoalition);
    // Requisitioned now holds only the second sum, while Stock keeps both.
    EXPECT_EQ(vienna.Requisitioned, second);
    EXPECT_EQ(vienna.Stock, stock + first + second) << "the first requisition is not paid twice";
    EXPECT_EQ(vienna.RequisitionLeft, 22);

    // Stocks stop at 65,000, and a city with no requisitions left raises none.
    vienna.Stock = 64'990;
    // With no requisitions left the capture raises nothing, and the count stays at 0 rather than
    // going negative.
    vienna.RequisitionLeft = 0;
    CaptureCity(game, kVienna, kSideFrance);
    EXPECT_EQ(vienna.Requisitioned, 0);
    EXPECT_EQ(vienna.RequisitionLeft, 0);
    // One requisition left gives one roll of 0..8; the expectation holds Stock to that sum capped
    // at 65,000.
    vienna.RequisitionLeft = 1;
    CaptureCity(game, kVienna, kSideCoalition);
    EXPECT_LE(vienna.Stock, 65'000);
    EXPECT_EQ(vienna.Stock, std::min(65'000, 64'990 + vienna.Requisitioned));
}

// Scenario 5 with Linz made the Coalition's operations centre and hospital; a French corps
// division entering it cuts the line, closes the hospital and takes wounded from Coalition
// divisions within reach.
TEST_F(Captures, ACorpsTakesTheEnemysOperationsCentreHospitalAndNearbyWounded) {
    Build(5);
    Army& austria = gs().Army(kSideCoalition);
    austria.CommCentre = kLinz;
    austria.HospitalCity = kLinz;
    austria.LocCut = 0;
    gs().City(kLinz).Owner = kSideCoalition;
    gs().City(kLinz).HospitalLevel = 2;
    const int morand = DivisionNamed("Morand");
    OccupyCity(morand, kLinz);
    const int nearby = DivisionNamed("Fresnel");
    const int far = DivisionNamed("Vogelsang");
    Occupy(nearby, 45, 14);  // four hexes north of Linz
    Occupy(far, 50, 18);     // five hexes east
    gs().Division(nearby).Wounded = 23;
    gs().Division(far).Wounded = 5;
    // Victory points are zeroed and casualties read first, so the 2 points and the 23 extra
    // casualties come from this capture alone.
    gs().Ledger().VictoryPoints = 0;
    const int casualties = gs().Side(kSideCoalition).Casualties;

    CaptureCity(game, kLinz, kSideFrance);
    EXPECT_EQ(gs().City(kLinz).Owner, kSideFrance);
    EXPECT_EQ(austria.LocCut, 1);
    EXPECT_EQ(austria.HospitalCity, 0);
    EXPECT_EQ(gs().City(kLinz).HospitalLevel, 0);
    EXPECT_EQ(gs().Division(nearby).Wounded, 0);
    // Four hexes away loses its wounded while five keeps them, which places the reach at four
    // hexes.
    EXPECT_EQ(gs().Division(far).Wounded, 5);
    EXPECT_EQ(gs().Side(kSideCoalition).Casualties, casualties + 23);
    EXPECT_EQ(gs().Ledger().VictoryPoints, 2) << "23 captured wounded";
    EXPECT_EQ(Notices(kSideCoalition),
              std::vector<std::string>{"23 wounded have been captured at Linz"});
    EXPECT_EQ(Notices(kSideFrance),
              std::vector<std::string>{std::to_string(gs().City(kLinz).Stock.Get()) +
                                       " supplies captured by Davout (III)"});
    EXPECT_EQ(CapturingCorps(game, kLinz, kSideFrance), CorpsOf(morand));
}

// Coutard belongs to no corps: the city still changes hands, but the line stays open, the hospital
// keeps level 1 and the notice names an independent unit.
TEST_F(Captures, AnIndependentUnitCutsNoLineOfCommunication) {
    Build(5);
    Army& austria = gs().Army(kSideCoalition);
    austria.CommCentre = kLinz;
    austria.LocCut = 0;
    gs().City(kLinz).HospitalLevel = 1;
    const int coutard = DivisionNamed("Coutard");
    ASSERT_EQ(CorpsOf(coutard), 0);
    OccupyCity(coutard, kLinz);
    CaptureCity(game, kLinz, kSideFrance);
    EXPECT_EQ(gs().City(kLinz).Owner, kSideFrance);
    EXPECT_EQ(austria.LocCut, 0);
    EXPECT_EQ(gs().City(kLinz).HospitalLevel, 1);
    EXPECT_EQ(Notices(kSideFrance),
              std::vector<std::string>{std::to_string(gs().City(kLinz).Stock.Get()) +
                                       " supplies captured by independent unit"});
}

// Under reports only, a capture reaches France by an event report rather than a notice, and a
// repeated marking must not send it again.
TEST_F(Captures, UnderReportsOnlyTheNewsRidesToTheArmyOnceAndTheOwnerLearnsOfItsCities) {
    Build(5, kFogReportsOnly);
    const int morand = DivisionNamed("Morand");
    OccupyCity(morand, kLinz);
    // Two markings in a row, so a duplicate report would show up.
    TerritoryAndCaptures(game, MapWindowOf(gs()));
    TerritoryAndCaptures(game, MapWindowOf(gs()));

    std::vector<int> reports;
    for (int i = 1; i <= kEventReportCount; ++i)
        if (gs().EventReport(i).InUse) reports.push_back(i);
    // The single in-use report has to sit in slot 1.
    ASSERT_EQ(reports, std::vector<int>{1}) << "one report, not one per check";
    const EventReport& report = gs().EventReport(1);
    const City& linz = gs().City(kLinz);
    EXPECT_EQ(report.DestinationArmy, kSideFrance);
    EXPECT_EQ(report.ReportingCorps, CorpsOf(morand));
    EXPECT_EQ(report.City, kLinz);
    EXPECT_EQ(report.Owner, kSideFrance);
    EXPECT_EQ(report.Captured, linz.Stock);
    EXPECT_EQ(report.Requisitioned, linz.Requisitioned);
    EXPECT_EQ(report.EventDate, gs().Header().CurrentDate);
    EXPECT_EQ(report.MsgColumn, 45);
    EXPECT_EQ(report.MsgRow, 18);
    // Both flags are 0 for a report that has just been created.
    EXPECT_EQ(report.Unread, 0);
    EXPECT_EQ(report.Arrived, 0);
    EXPECT_TRUE(Notices(kSideFrance).empty()) << "the news comes only by the report";

    // A city France holds while it still believes it the Coalition's: the nearest French corps
    // sends word, once.
    const int ulm = 46;
    ASSERT_EQ(gs().City(ulm).Owner, kSideFrance);
    // KnownOwner is kept per side; setting France's belief to the Coalition leaves the true owner
    // French, the gap the report is to close.
    gs().City(ulm).KnownOwner[kSideFrance] = kSideCoalition;
    TerritoryAndCaptures(game, MapWindowOf(gs()));
    TerritoryAndCaptures(game, MapWindowOf(gs()));
    int aboutUlm = 0;
    for (int i = 1; i <= kEventReportCount; ++i) {
        const EventReport& r = gs().EventReport(i);
        if (!r.InUse || r.City != ulm) continue;
        ++aboutUlm;
        EXPECT_EQ(r.DestinationArmy, kSideFrance);
        EXPECT_EQ(r.Owner, kSideFrance);
        EXPECT_NE(r.ReportingCorps, 0);
    }
    EXPECT_EQ(aboutUlm, 1);
    const std::vector<std::string> problems = ValidateRecord(gs());
    // The streamed message is built only when the expectation fails, so front() is reached only
    // when problems holds an entry.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
}  // namespace corvel
