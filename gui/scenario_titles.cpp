/*
 * Turns scenario numbers 1..kScenarioCount into the names, date ranges and captions the interface
 * shows, reading dates from the scenario data and month names from the calendar. Each per-scenario
 * function returns an empty string for a number out of range. ScenarioListing walks every scenario
 * to build one text block.
 */
#include "gui/scenario_titles.h"

#include <array>

#include "engine/admin/calendar.h"
#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/scenario_data.h"

namespace corvel {

namespace {

// By scenario number, as the files and `--new` count them.
constexpr std::array<const char*, kScenarioCount> kNames{
    "1805 : Ulm and the Corvel Campaign",
    "1805 Variant : Early Russian Arrival",
    "1805 Variant : The Austrian Offensive on the Corvel",
    "1809 : The Eve of War",
    "1809 : The invasion of Bavaria",
    "1809 Variant : The Bohemian Offensive",
    "1809 : Crisis on the Corvel",
};

bool IsScenario(int scenario) {
    return scenario >= 1 && scenario <= kScenarioCount;
}

QString Month(int month) {
    // The month name is trimmed so that leading or trailing spaces in the calendar's name do not
    // reach the text.
    return QString::fromLatin1(MonthName(month).data(), static_cast<int>(MonthName(month).size()))
        .trimmed();
}

}  // namespace

QString ScenarioName(int scenario) {
    return IsScenario(scenario) ? QString(kNames[static_cast<std::size_t>(scenario - 1)])
                                : QString();
}

QString ScenarioDays(int scenario) {
    if (!IsScenario(scenario)) return {};
    const ScenarioData& data = ScenarioByNumber(scenario);
    const ScenarioDate& from = data.start;
    const ScenarioDate& to = data.end;
    // Within one month the days share a single month name, as in "<month> 3-9"; across months each
    // day gets its own, as in "<month> 28 - <month> 4".
    if (from.month == to.month)
        return QString("%1 %2-%3").arg(Month(from.month)).arg(from.day).arg(to.day);
    return QString("%1 %2 - %3 %4")
        .arg(Month(from.month))
        .arg(from.day)
        .arg(Month(to.month))
        .arg(to.day);
}

QString ScenarioButtonCaption(int scenario) {
    return IsScenario(scenario) ? ScenarioName(scenario) + " " + ScenarioDays(scenario) : QString();
}

QString CampaignEndText(int scenario) {
    if (!IsScenario(scenario)) return {};
    // The end text comes from CampaignEndDate, not from the scenario data's end date that
    // ScenarioDays uses.
    return QString::fromStdString(DateText(CampaignEndDate(scenario)));
}

QString ScenarioListing() {
    QString lines;
    // One line per scenario: number, name, days and start year, each line indented by two spaces
    // and ended with a newline.
    for (int number = 1; number <= kScenarioCount; ++number)
        lines += QString("  %1  %2, %3, %4\n")
                     .arg(number)
                     .arg(ScenarioName(number))
                     .arg(ScenarioDays(number))
                     .arg(ScenarioByNumber(number).start.year);
    return lines;
}

}  // namespace corvel
