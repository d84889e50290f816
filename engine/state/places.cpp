/*
 * Answers questions about cities, river ports and wagon slots in a GameState. A city's owner and
 * stock are read either as they stand or as a side last heard them, depending on the fog level.
 * River transport is judged from the downstream order in kRiverPorts and the owners of the ports
 * between the two ends. AddWagon only finds a slot; RemoveWagon clears one so that AddWagon can
 * hand it out again.
 */
#include "places.h"

#include <algorithm>

namespace corvel {

namespace {
bool KnowsOnlyReports(const GameState& gs, int side) {
    // The side test also keeps KnownOwner and KnownStock from being indexed with 0 or an
    // out-of-range side. Such a caller gets the true values instead.
    return gs.Header().FogLevel == kFogReportsOnly && side >= 1 && side <= kSideCount;
}

// Returns the port's place in the downstream list, with 0 for the first port, or -1 for a city
// that is not a port.
int PortPosition(int city) {
    const auto it = std::find(kRiverPorts.begin(), kRiverPorts.end(), city);
    return it == kRiverPorts.end() ? -1 : static_cast<int>(it - kRiverPorts.begin());
}
}  // namespace

int CityOwnerAsKnown(const GameState& gs, int city, int side) {
    const City& c = gs.City(city);
    return KnowsOnlyReports(gs, side) ? c.KnownOwner[static_cast<std::size_t>(side)].Get()
                                      : c.Owner;
}

int CityStockAsKnown(const GameState& gs, int city, int side) {
    const City& c = gs.City(city);
    return KnowsOnlyReports(gs, side) ? c.KnownStock[static_cast<std::size_t>(side)].Get()
                                      : static_cast<int>(c.Stock.Get());
}

bool IsRiverPort(int city) {
    return PortPosition(city) >= 0;
}

int RiverPortAt(const GameState& gs, int column, int row) {
    // Only the ten ports are scanned, so a city that is not a port is never returned, even when it
    // stands in the hex.
    for (const int city : kRiverPorts) {
        const City& c = gs.City(city);
        if (c.Column == column && c.Row == row) return city;
    }
    return 0;
}

bool RiverOpen(const GameState& gs, int from, int to, int nation) {
    const int start = PortPosition(from);
    const int end = PortPosition(to);
    if (start < 0 || end < 0) return false;
    // Upstream means the end lies before the start. That direction is open whatever the owners
    // are.
    if (end < start) return true;
    // The end port is included. From the port at position 0 to the one at position 2, three owners
    // are read; from a port to itself, one.
    for (int k = start; k <= end; ++k)
        if (gs.City(kRiverPorts[static_cast<std::size_t>(k)]).Owner != nation) return false;
    return true;
}

int AddWagon(const GameState& gs) {
    for (int w = 1; w <= kWagonCount; ++w) {
        const Wagon& wagon = gs.Wagon(w);
        // A slot is free only when both InUse and Nation are 0. The slot is not marked here, so
        // two calls before the caller fills it return the same number.
        if (!wagon.InUse && wagon.Nation == 0) return w;
    }
    return 0;
}

void RemoveWagon(GameState& gs, int wagon) {
    // Numbers outside 1..kWagonCount are ignored.
    if (wagon < 1 || wagon > kWagonCount) return;
    Wagon& w = gs.Wagon(wagon);
    w.InUse = 0;
    w.Army = 0;
    w.Column = w.Row = 0;
    w.DestColumn = w.DestRow = 0;
    // Setting Nation to 0 together with InUse 0 is what lets AddWagon find this slot again.
    w.Nation = 0;
    w.Mode = 0;
    w.Delay = 0;
    w.Load = 0;
    w.DestKind = 0;
    w.DestIndex = 0;
}

}  // namespace corvel
