// The data set of one scenario: who holds which city, the commanders, the two armies, the corps
// and the divisions, the calendar and victory thresholds, and the texts that introduce it.
// Each scenario lives in its own file (scenario_1805u.cpp ...) as plain tables of these rows.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace corvel {

// Owner, victory value and stock of supplies of one city of the fixed list.
struct CitySetting {
    int city = 0;   // city number 1..52
    int owner = 0;  // side 1 France, 2 Coalition
    int victoryValue = 0;
    int stock = 0;
};

// Whether a city table lists the 52 cities in the order of their numbers.
template <std::size_t N>
constexpr bool InCityOrder(const CitySetting (&rows)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (rows[i].city != static_cast<int>(i) + 1) return false;
    }
    return N == 52;
}

struct CommanderData {
    std::string_view name;  // up to 19 characters
    int ratingA = 0;        // 1..9
    int ratingBattle = 0;
    int ratingAdmin = 0;
    bool commanderInChief = false;  // the French commander-in-chief is marked in a constant field
};

struct ArmyData {
    std::string_view name;  // up to 17 characters
    int side = 0;
    int leader = 0;      // commander number
    int hqCity = 0;      // the headquarters stands on this city's hex
    int counterSet = 0;  // nation of the headquarters counter
    int commCentre = 0;  // operations centre (city)
    int hospitalCity = 0;
    int baseCity = 0;  // the supply base stands on this city's hex
    int replacementRate = 2;
    int withheld = 0;
};

struct CorpsData {
    std::string_view name;  // up to 4 characters
    int side = 0;
    int army = 0;  // 0: the army of its side
    int leader = 0;
    int city = 0;        // where it stands, or where it enters when it arrives later
    int nation = 0;      // counter set of its headquarters
    int arrivalDay = 0;  // 0 on the map; 1..149 days, or 201..210 while the Munich condition holds
};

struct DivisionData {
    std::string_view name;  // up to 20 characters
    int side = 0;
    int nation = 0;
    int army = 0;   // 0: the army of its side
    int corps = 0;  // 0 for an independent division or brigade
    int strength = 0;
    int unitType = 0;
    int counterKind = 0;  // 1..18
    int quality = 0;      // 0 takes the side's default
    int city =
        0;  // its own hex; 0 for a division that stands with its corps (or army headquarters)
    int reinforcementDay = 0;  // independent units only: days until it enters
    int morale = 12;
};

// The set-up dialog's two description labels and the situation report's two paragraphs.
struct ScenarioText {
    std::string_view description1;
    std::string_view description2;
    std::string_view situation1;
    std::string_view situation2;
};

struct ScenarioDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

struct ScenarioData {
    std::string_view code;  // written into GameName
    int number = 0;         // ScenarioNumber
    ScenarioDate start;
    ScenarioDate end;
    int atWar = 1;
    // MarginalFrance, MarginalCoalition, WinFrance, WinCoalition, DecisiveFrance,
    // DecisiveCoalition.
    std::array<int, 6> thresholds{};
    // The counter kind a cleared division slot carries (one with no picture).
    int clearedCounterKind = 25;
    std::span<const CitySetting> cities;  // all 52, in city order
    std::span<const CommanderData> commanders;
    std::array<ArmyData, 2> armies;
    std::span<const CorpsData> corps;
    std::span<const DivisionData> divisions;
    ScenarioText text;
};

const ScenarioData& Scenario1805U();
const ScenarioData& Scenario1805R();
const ScenarioData& Scenario1805C();
const ScenarioData& Scenario1809();
const ScenarioData& Scenario1809E();
const ScenarioData& Scenario1809B();
const ScenarioData& Scenario1809A();

inline constexpr int kScenarioCount = 7;

// The data set of scenario 1..7 (ScenarioNumber); any other number gives scenario 1.
const ScenarioData& ScenarioByNumber(int number);

// The texts of scenario 1..7, for the set-up dialog and the situation report; empty texts for
// any other number.
const ScenarioText& ScenarioTexts(int scenario);

// The name of scenario 1..7 as players know it, such as "Ulm and the Corvel Campaign"; empty for
// any other number.
std::string_view ScenarioTitle(int scenario);

// The scenario a set-up dialog selection builds (selections 1..7 build the scenario of the same
// number); 0 for any other selection.
int ScenarioForSelection(int selection);

}  // namespace corvel
