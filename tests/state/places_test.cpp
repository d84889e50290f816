// River transport along the Corvel and the wagon slots.
#include <gtest/gtest.h>

#include "engine/state/places.h"

namespace corvel {
namespace {

GameState PortsHeldBy(int nation) {
    GameState gs;
    // Every river port is put in use and owned by the given nation. City 47 is placed at hex
    // (65,18) for the lookups by hex.
    for (const int city : kRiverPorts) {
        gs.City(city).InUse = 1;
        gs.City(city).Owner = static_cast<std::uint8_t>(nation);
    }
    gs.City(47).Column = 65;
    gs.City(47).Row = 18;
    return gs;
}

TEST(RiverPorts, TransportOpensUpstreamAlwaysAndDownstreamOnlyThroughOwnPorts) {
    GameState gs = PortsHeldBy(kSideFrance);
    // From 46 to 47 is downstream and is open only to the ports' owner. From 47 to 46 is upstream
    // and open to either side.
    EXPECT_TRUE(RiverOpen(gs, 46, 47, kSideFrance));
    EXPECT_FALSE(RiverOpen(gs, 46, 47, kSideCoalition));
    EXPECT_TRUE(RiverOpen(gs, 47, 46, kSideCoalition)) << "upstream is always open";
    EXPECT_TRUE(RiverOpen(gs, 47, 46, kSideFrance));

    // With city 34 lost, the downstream trip from 46 to 47 closes. The trip from 46 to 43 stays
    // open, so only the ports along the way are checked.
    gs.City(34).Owner = kSideCoalition;  // Passau falls
    EXPECT_FALSE(RiverOpen(gs, 46, 47, kSideFrance));
    EXPECT_TRUE(RiverOpen(gs, 46, 43, kSideFrance)) << "Ulm to Straubing does not pass Passau";
    EXPECT_FALSE(RiverOpen(gs, 34, 26, kSideFrance)) << "the start port must be held too";
    EXPECT_FALSE(RiverOpen(gs, 12, 26, kSideFrance)) << "Enns is no river port";
}

TEST(RiverPorts, QueriesByCityAndByHex) {
    const GameState gs = PortsHeldBy(kSideFrance);
    EXPECT_TRUE(IsRiverPort(22));
    EXPECT_FALSE(IsRiverPort(12));
    EXPECT_FALSE(IsRiverPort(0));
    // RiverPortAt needs the port's exact hex, and one column off gives 0.
    EXPECT_EQ(RiverPortAt(gs, 65, 18), 47);
    EXPECT_EQ(RiverPortAt(gs, 64, 18), 0);
}

TEST(Wagons, SlotsAreTakenLowestFirstAndAFullTableGivesNone) {
    GameState gs;
    // An empty table gives slot 1.
    EXPECT_EQ(AddWagon(gs), 1);
    for (int w = 1; w <= kWagonCount; ++w)
        gs.Wagon(w).InUse = 1;
    // Wagon 40 is out of use but still has a Nation, which keeps it claimed, so a table otherwise
    // full gives 0.
    gs.Wagon(40).InUse = 0;
    gs.Wagon(40).Nation = 2;  // taken out of play but still claimed
    EXPECT_EQ(AddWagon(gs), 0);

    Wagon& wagon = gs.Wagon(60);
    wagon.Load = 500;
    wagon.DestKind = 2;
    wagon.DestIndex = 4;
    wagon.Path[1] = 3;
    // Removing wagon 60 frees its slot, so it is the next one handed out. Its load and destination
    // are cleared but its Path is not.
    RemoveWagon(gs, 60);
    EXPECT_EQ(AddWagon(gs), 60);
    EXPECT_EQ(wagon.Load, 0);
    EXPECT_EQ(wagon.DestIndex, 0);
    EXPECT_EQ(wagon.Path[1], 3) << "the stored path is left as it was";
    // No such wagon: nothing in the record changes.
    const GameState before = gs.Clone();
    for (const int bad : {0, -1, 101, 255}) {
        RemoveWagon(gs, bad);
        EXPECT_TRUE(gs == before) << "wagon " << bad;
    }
}

}  // namespace
}  // namespace corvel
