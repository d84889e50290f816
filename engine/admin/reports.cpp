/*
 * Keeps short notices in numbered slots 1..kNoticeCount of the game state, each stamped with a
 * side and an hour, and builds the reader's list of event and combat reports. AddReport fills the
 * first free slot. FindReport scans from slot 1, and ShowNotice frees the slot it shows, so the
 * hourly loops drain matching notices in slot order. BuildReportList filters every report through
 * ReportQualifies and stores the count for the viewing side.
 */
#include "reports.h"

namespace corvel {

void AddReport(Game& game, int side, std::string_view text) {
    GameState& gs = game.state;
    // If every slot is in use the loop never assigns, so the last slot is overwritten.
    int slot = kNoticeCount;
    for (int i = 1; i <= kNoticeCount; ++i) {
        if (!gs.Report(i).ReportInUse) {
            slot = i;
            break;
        }
    }
    Notice& notice = gs.Report(slot);
    notice.ReportInUse = 1;
    notice.ReportSide = static_cast<std::int16_t>(side);
    notice.ReportHour = static_cast<std::int16_t>(game.hour);
    // Only the first kNoticeLength characters are stored: a 60-character text keeps 48.
    notice.ReportText.Set(text.substr(0, kNoticeLength));
}

int FindReport(const GameState& gs, int side, int hour) {
    for (int i = 1; i <= kNoticeCount; ++i) {
        const Notice& notice = gs.Report(i);
        if (notice.ReportInUse && notice.ReportHour == hour && notice.ReportSide == side) return i;
    }
    // 0 means none, since slots start at 1.
    return 0;
}

namespace {
void DeleteNotice(Notice& notice) {
    notice.ReportText.Clear();
    notice.ReportSide = 0;
    notice.ReportInUse = 0;
    notice.ReportHour = 0;
}
}  // namespace

void ShowNotice(Game& game, int i) {
    GameState& gs = game.state;
    Notice& notice = gs.Report(i);
    const int viewer = game.viewingSide;
    if (viewer != 0 && gs.Side(viewer).HumanPlayed) game.ui().ShowNotice(notice.ReportText.View());
    DeleteNotice(notice);
}

// Each pass searches again from slot 1 because the shown slot was freed; the loop ends once no
// notice of that side and hour remains.
void ShowNoticesOfHour(Game& game, int hour) {
    for (int i = FindReport(game.state, game.viewingSide, hour); i != 0;
         i = FindReport(game.state, game.viewingSide, hour))
        ShowNotice(game, i);
    // Nobody reads the computer's notices: they go when the player's of the same hour go, so
    // they never fill the list.
    for (int side = 1; side <= kSideCount; ++side) {
        // Notices of person-played sides are kept for when that side views.
        if (side == game.viewingSide || game.state.Side(side).HumanPlayed) continue;
        for (int i = FindReport(game.state, side, hour); i != 0;
             i = FindReport(game.state, side, hour))
            DeleteNotice(game.state.Report(i));
    }
}

bool ReportQualifies(const Game& game, const ReportListEntry& entry) {
    const GameState& gs = game.state;
    const int viewer = game.viewingSide;
    if (entry.kind == ReportKind::Event) {
        const EventReport& report = gs.EventReport(entry.index);
        const int army = report.DestinationArmy;
        // The army number is range-checked before it indexes the army table.
        return report.InUse && report.Arrived && report.City != 0 && army >= 1 &&
               army <= kArmyCount && gs.Army(army).ArmyNation == viewer;
    }
    const CombatReport& report = gs.CombatReport(entry.index);
    const int corps = report.Corps;
    return report.InUse && report.Arrived && corps >= 1 && corps <= kCorpsCount &&
           gs.Corps(corps).CorpsSide == viewer;
}

std::vector<ReportListEntry> BuildReportList(Game& game) {
    std::vector<ReportListEntry> list;
    for (int i = 1; i <= kEventReportCount; ++i)
        if (ReportQualifies(game, {i, ReportKind::Event})) list.push_back({i, ReportKind::Event});
    for (int i = 1; i <= kCombatReportCount; ++i)
        if (ReportQualifies(game, {i, ReportKind::Combat})) list.push_back({i, ReportKind::Combat});
    // The count is written to the army whose number equals the viewing side.
    game.state.Army(game.viewingSide).ReportsWaiting = static_cast<std::int16_t>(list.size());
    return list;
}

}  // namespace corvel
