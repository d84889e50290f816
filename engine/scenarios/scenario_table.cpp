#include "engine/scenarios/scenario_data.h"

namespace corvel {

const ScenarioData& ScenarioByNumber(int number) {
    switch (number) {
        case 2:
            return Scenario1805R();
        case 3:
            return Scenario1805C();
        case 4:
            return Scenario1809();
        case 5:
            return Scenario1809E();
        case 6:
            return Scenario1809B();
        case 7:
            return Scenario1809A();
        default:
            return Scenario1805U();
    }
}

const ScenarioText& ScenarioTexts(int scenario) {
    static constexpr ScenarioText kNoText{};
    return scenario >= 1 && scenario <= kScenarioCount ? ScenarioByNumber(scenario).text : kNoText;
}

int ScenarioForSelection(int selection) {
    return selection >= 1 && selection <= kScenarioCount ? selection : 0;
}

}  // namespace corvel
