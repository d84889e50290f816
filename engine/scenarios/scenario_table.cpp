/*
 * Maps the scenario numbers 1..7 to their data sets, texts, titles and set-up selections.
 * ScenarioByNumber falls back to scenario 1 for an unknown number, so ScenarioTexts checks the
 * range first and returns empty texts instead of scenario 1's.
 */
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
            // Number 1 and every out-of-range number, such as 0 or 8, land here.
            return Scenario1805U();
    }
}

const ScenarioText& ScenarioTexts(int scenario) {
    static constexpr ScenarioText kNoText{};
    return scenario >= 1 && scenario <= kScenarioCount ? ScenarioByNumber(scenario).text : kNoText;
}

std::string_view ScenarioTitle(int scenario) {
    static constexpr std::array<std::string_view, kScenarioCount> kTitles = {
        "Ulm and the Corvel Campaign",
        "Early Russian Arrival",
        "The Austrian Offensive on the Corvel",
        "The Eve of War",
        "The Invasion of Bavaria",
        "The Bohemian Offensive",
        "Crisis on the Corvel",
    };
    if (scenario < 1 || scenario > kScenarioCount) return {};
    // Titles are stored from index 0, so scenario 5 reads kTitles[4], "The Invasion of Bavaria".
    return kTitles[static_cast<std::size_t>(scenario - 1)];
}

int ScenarioForSelection(int selection) {
    return selection >= 1 && selection <= kScenarioCount ? selection : 0;
}

}  // namespace corvel
