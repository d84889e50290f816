/*
 * Collects supply problems in a loaded record as (subject, text) pairs: wagons in use, every
 * city's stock, and each army in use's operations centre. The Problems collector tags each added
 * text with the subject from the latest About call, so each check sets its subject before adding
 * anything. SupplyFieldProblems runs the three checks in turn and moves the list out.
 */
#include "supply_checks.h"

namespace corvel {

namespace {

constexpr int kMaxStock = 65000;

class Problems {
  public:
    void About(std::string subject) { subject_ = std::move(subject); }
    void Add(std::string text) { list_.emplace_back(subject_, std::move(text)); }
    // Adds a problem only when value lies outside the closed interval, e.g. Load 70000 against
    // 0..65000 gives "Load 70000 is outside 0..65000".
    void Range(const std::string& field, long value, long low, long high) {
        if (value < low || value > high)
            Add(field + " " + std::to_string(value) + " is outside " + std::to_string(low) + ".." +
                std::to_string(high));
    }
    std::vector<std::pair<std::string, std::string>> Take() { return std::move(list_); }

  private:
    std::string subject_;
    std::vector<std::pair<std::string, std::string>> list_;
};

void CheckWagons(Problems& p, const GameState& gs) {
    for (int i = 1; i <= kWagonCount; ++i) {
        const Wagon& w = gs.Wagon(i);
        if (!w.InUse) continue;
        p.About("wagon " + std::to_string(i));
        p.Range("Army", w.Army, 1, kArmyCount);
        p.Range("Nation", w.Nation, 1, kSideCount);
        if (!GameState::OnMap(w.Column, w.Row)) p.Add("a wagon in use stands off the map");

        p.Range("Load", w.Load, 0, kMaxStock);
    }
}

void CheckStocks(Problems& p, const GameState& gs) {
    for (int i = 1; i <= kCityCount; ++i) {
        p.About("city " + std::to_string(i));
        // Every city is checked, whether in use or not.
        p.Range("Stock", gs.City(i).Stock, 0, kMaxStock);
    }
}

void CheckLines(Problems& p, const GameState& gs) {
    for (int a = 1; a <= kArmyCount; ++a) {
        const Army& army = gs.Army(a);
        if (!army.ArmyInUse) continue;
        p.About("army " + std::to_string(a));
        // A centre outside 1..kCityCount is not reported here; only an index in range that names a
        // city not in use is.
        if (army.CommCentre >= 1 && army.CommCentre <= kCityCount &&
            !gs.City(army.CommCentre).InUse)
            p.Add("the operations centre is no town in use");
    }
}

}  // namespace

std::vector<std::pair<std::string, std::string>> SupplyFieldProblems(const GameState& gs) {
    Problems p;
    CheckWagons(p, gs);
    CheckStocks(p, gs);
    CheckLines(p, gs);
    return p.Take();
}

}  // namespace corvel
