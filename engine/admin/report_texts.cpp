/*
 * Turns the state's report records into the text lines of the report reader and of the situation
 * and intelligence screens. ShowReport picks an event or a combat report by the entry's kind,
 * dates it and marks it read. Reading an event report also updates the viewing side's knowledge of
 * the city. LeaveReportReader clears only arrived reports that are no longer unread, so a report
 * is cleared only after ShowReport has shown it.
 */
#include "report_texts.h"

#include <array>

#include "engine/admin/calendar.h"
#include "engine/map/map_queries.h"

namespace corvel {

namespace {

// Men per strength point, used to turn an enemy estimate into a head count.
constexpr int kStrengthPointMen = 500;

// "1 day", "6 days": a count with its noun in the right number.
std::string Count(int count, std::string_view singular, std::string_view plural) {
    // Only exactly 1 takes the singular; 0 and negative counts take the plural.
    return std::to_string(count) + " " + std::string(count == 1 ? singular : plural);
}

std::string CommanderOf(const GameState& gs, int corps) {
    return gs.Leader(gs.Corps(corps).CorpsLeader).LeaderName.Str();
}

// There are three shapes. A corps report with a city says the corps captured it. A corps report
// with City 0 gives only the "From" line. A report without a corps names the city and the side
// that now owns it, read from the city's current Owner rather than from the report's Owner.
void EventLines(Game& game, EventReport& report, std::vector<std::string>& lines) {
    GameState& gs = game.state;
    const City& city = gs.City(report.City);
    const std::string name = city.Name.Str();
    if (report.ReportingCorps != 0) {
        lines.push_back("From : " + CommanderOf(gs, report.ReportingCorps));
        if (report.City != 0) lines.push_back("Troops under my command have captured " + name);
    } else {
        lines.push_back(name + (city.Owner == kSideCoalition ? " has fallen to the Coalition"
                                                             : " has fallen to France"));
    }
    // The supply figures appear unless the report has a corps but no city.
    if (report.City != 0 || report.ReportingCorps == 0) {
        lines.push_back("Captured supply stocks : " + std::to_string(report.Captured.Get()));
        lines.push_back("Requisitioned supplies : " + std::to_string(report.Requisitioned.Get()));
    }
    // The viewing side, not the report's owner, learns the new owner. Its known stock drops to 0,
    // and RefreshDepotIntelligence renews it only for cities the side believes are its own.
    City& known = gs.City(report.City);
    known.KnownOwner[static_cast<std::size_t>(game.viewingSide)] = report.Owner;
    known.KnownStock[static_cast<std::size_t>(game.viewingSide)] = 0;
}

void OutcomeLines(const CombatReport& report, std::vector<std::string>& lines) {
    if (report.FellBack) lines.emplace_back("My men were forced to fall back");
    if (report.EnemyWithdrew) lines.emplace_back("My men forced the enemy to withdraw");
}

void CombatLines(const GameState& gs, const CombatReport& report, std::vector<std::string>& lines) {
    const int corps = report.Corps;
    lines.push_back("From : " + CommanderOf(gs, corps) + " (" + gs.Corps(corps).CorpsName.Str() +
                    ")");
    lines.emplace_back();
    const std::string where =
        std::to_string(report.BattleColumn) + "," + std::to_string(report.BattleRow);
    // A skirmish and a cavalry action can both be listed, each followed by its outcome lines;
    // either one ends the report before the battle details.
    if (report.Skirmish) {
        lines.push_back("Sir, There has been a skirmish at " + where);
        OutcomeLines(report, lines);
    }
    if (report.CavalryAction) {
        lines.push_back("Sir, There has been a cavalry action at " + where);
        OutcomeLines(report, lines);
    }
    if (report.Skirmish || report.CavalryAction) return;

    lines.push_back("Sir, I have engaged the enemy at " + where);
    if (report.Supported) lines.emplace_back("I was supported by other units");
    lines.push_back("The battle lasted " + Count(report.Rounds.Get(), "round", "rounds"));
    const bool french = gs.Corps(corps).CorpsSide == kSideFrance;
    // Plan holds one entry per side, France at 1 and the Coalition at 2, and the side of the
    // report's corps decides which entry is ours. A plan PlanPhrase does not know gives an empty
    // phrase and no line.
    const std::string_view ours = PlanPhrase(report.Plan[french ? 1 : 2]);
    const std::string_view theirs = PlanPhrase(report.Plan[french ? 2 : 1]);
    if (!ours.empty()) lines.push_back("Our plan was " + std::string(ours));
    if (!theirs.empty()) lines.push_back("Their plan was " + std::string(theirs));

    static constexpr std::array<std::string_view, 3> kArms = {"Infantry  ", "Cavalry   ",
                                                              "Artillery "};
    // Own figures come first, then the enemy's, with a strength line and a losses line for each
    // arm; the padded arm names keep the colons of one block in a column.
    for (int enemy = 0; enemy <= 1; ++enemy) {
        for (std::size_t arm = 0; arm < kArms.size(); ++arm) {
            const int strength = enemy ? report.EnemyStrength[arm] : report.OwnStrength[arm];
            const int hits = enemy ? report.EnemyHits[arm] : report.OwnHits[arm];
            const std::string prefix = (enemy ? "Enemy " : "") + std::string(kArms[arm]);
            lines.push_back(prefix + "Strength : " + std::to_string(strength));
            lines.push_back(prefix + "Losses   : " + std::to_string(hits));
        }
    }
    OutcomeLines(report, lines);
}

}  // namespace

// Plans 1 and 5 share a phrase; 0 and anything above 9 give an empty view, which the callers in
// this file treat as no line.
std::string_view PlanPhrase(int plan) {
    switch (plan) {
        case 1:
        case 5:
            return "a withdrawal";
        case 2:
            return "a standard defence";
        case 3:
            return "a defence in depth";
        case 4:
            return "a counter-attack";
        case 6:
            return "a probing attack";
        case 7:
            return "a escalating assault";
        case 8:
            return "a hasty attack";
        case 9:
            return "a frontal assault";
        default:
            return {};
    }
}

std::vector<std::string> ShowReport(Game& game, const ReportListEntry& entry) {
    GameState& gs = game.state;
    std::vector<std::string> lines;
    if (entry.kind == ReportKind::Event) {
        EventReport& report = gs.EventReport(entry.index);
        // The notice appears only on the first viewing, because the flag is cleared right after.
        if (report.Unread) lines.emplace_back("Previously unread");
        report.Unread = 0;
        lines.push_back(DateText(report.EventDate));
        EventLines(game, report, lines);
    } else {
        CombatReport& report = gs.CombatReport(entry.index);
        if (report.Unread) lines.emplace_back("Previously unread");
        report.Unread = 0;
        lines.push_back(DateText(report.ReportDate));
        CombatLines(gs, report, lines);
    }
    return lines;
}

void LeaveReportReader(Game& game) {
    GameState& gs = game.state;
    // Only reports that have arrived and been read are cleared here, and their InUse flag is left
    // as it is.
    for (int i = 1; i <= kCombatReportCount; ++i) {
        CombatReport& report = gs.CombatReport(i);
        if (!report.InUse || !report.Arrived || report.Unread) continue;
        report.Arrived = 0;
        report.Corps = 0;
    }
    // With City 0 and Owner 0, NewsUnderWay no longer matches the cleared report to any city's
    // news.
    for (int i = 1; i <= kEventReportCount; ++i) {
        EventReport& report = gs.EventReport(i);
        if (!report.InUse || !report.Arrived || report.Unread) continue;
        report.Arrived = 0;
        report.ReportingCorps = 0;
        report.City = 0;
        report.Captured = 0;
        report.Requisitioned = 0;
        report.Owner = 0;
    }
}

std::vector<std::string> SituationReportLines(const Game& game, std::string_view firstParagraph,
                                              std::string_view secondParagraph) {
    const GameState& gs = game.state;
    std::vector<std::string> lines = {"*** Situation Report ***",     std::string(firstParagraph),
                                      std::string(secondParagraph),   "",
                                      "** Reinforcement Schedule **", ""};
    // Corps due after the scenario's end are not announced: with 3 days left, a corps at 4 is
    // skipped and one at 3 is listed.
    const int daysLeft = DaysLeft(gs);
    for (int c = 1; c <= kCorpsCount; ++c) {
        const Corps& corps = gs.Corps(c);
        const int arrival = corps.ArrivalDay;
        // A dissolved corps (254) has left the game for good and is never announced.
        if (corps.CorpsInUse || corps.CorpsSide != game.viewingSide || arrival == 0 ||
            arrival == kLeftTheGame || arrival > daysLeft)
            continue;
        // The place named is the city nearest the corps' waiting hex; when none is found, the city
        // name is left empty.
        const NearestCityResult near = NearestCity(gs, corps.CorpsColumn, corps.CorpsRow);
        lines.push_back(corps.CorpsName.Str() + " corps under " + CommanderOf(gs, c));
        lines.push_back("will arrive near " +
                        (near.found ? gs.City(near.city).Name.Str() : std::string()) +
                        " in roughly " + Count(arrival, "day", "days"));
        lines.emplace_back();
    }
    return lines;
}

std::vector<std::string> IntelligenceReportLines(const Game& game) {
    const GameState& gs = game.state;
    const auto viewer = static_cast<std::size_t>(game.viewingSide);
    std::vector<std::string> lines = {"*** Intelligence Report ***", ""};
    for (int c = 1; c <= kCityCount; ++c) {
        const City& city = gs.City(c);
        // Only cities held by others with a nonzero estimate for the viewer are listed; an
        // estimate of 3 reads as 1500 men.
        if (!city.InUse || city.Owner == game.viewingSide || city.EnemyEstimate[viewer] == 0)
            continue;
        lines.push_back("Enemy forces reported near " + city.Name.Str() + " : " +
                        std::to_string(city.EnemyEstimate[viewer] * kStrengthPointMen));
    }
    return lines;
}

}  // namespace corvel
