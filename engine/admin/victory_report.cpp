/*
 * Fills the victory screen's report from the game state alone. The ends of the scale come from the
 * ledger's decisive marks and the marker from the stored VictoryPoints, which is not recomputed
 * here. The scenario's end date, four figures for each side and a status are added. The status
 * depends on whether the header already marks the game over.
 */
#include "victory_report.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/admin/calendar.h"
#include "engine/admin/victory.h"
#include "engine/state/places.h"

namespace corvel {

namespace {

// Twice a decisive mark, held within an int whatever mark a file brings.
int TwiceClamped(std::int32_t mark) {
    // Doubling in 64 bits cannot overflow before the clamp: a mark of 1,500,000,000 gives
    // 3,000,000,000, which is cut to the int maximum.
    return static_cast<int>(std::clamp<std::int64_t>(2 * static_cast<std::int64_t>(mark),
                                                     std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

VictoryReport BuildVictoryReport(const GameState& gs) {
    const VictoryLedger& ledger = gs.Ledger();
    const LossCounters& losses = gs.Losses();
    VictoryReport report;
    report.scaleCoalition = TwiceClamped(ledger.DecisiveCoalition);
    report.scaleFrance = TwiceClamped(ledger.DecisiveFrance);
    report.points = ledger.VictoryPoints;
    report.scenarioEnds = "Scenario ends " + DateText(gs.Header().EndDate);
    // France's four figures are pushed first, then the Coalition's, so the list holds eight
    // entries in that fixed order.
    for (const int side : {kSideFrance, kSideCoalition}) {
        const std::string nation = side == kSideFrance ? "French" : "Coalition";
        const auto s = static_cast<std::size_t>(side);
        report.figures.push_back({nation + " losses", gs.Side(side).Casualties});
        report.figures.push_back({nation + " surrendered", losses.SurrenderedCount[s]});
        report.figures.push_back({nation + " shattered", losses.ShatteredCount[s]});
        report.figures.push_back({nation + " confidence", gs.Side(side).Confidence});
    }
    report.currentVp = "Current VP " + std::to_string(report.points);
    // Once GameOver is set, the verdict text joins the heading.
    if (gs.Header().GameOver) {
        report.status = {"The scenario has ended", std::string(Verdict(gs))};
    } else {
        report.status = {"The campaign continues"};
        // The warning is shown only in a campaign game that has not ended and whose Vienna the
        // Coalition owns.
        if (IsCampaignGame(gs) && gs.City(kCityVienna).Owner == kSideCoalition)
            report.status.emplace_back(
                "Campaign: French must capture Vienna or destroy Coalition army or defeat is "
                "automatic");
    }
    return report;
}

}  // namespace corvel
