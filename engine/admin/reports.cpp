#include "reports.h"

namespace corvel {

void AddReport(Game& game, int side, std::string_view text) {
    GameState& gs = game.state;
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
    notice.ReportText.Set(text.substr(0, kNoticeLength));
}

int FindReport(const GameState& gs, int side, int hour) {
    for (int i = 1; i <= kNoticeCount; ++i) {
        const Notice& notice = gs.Report(i);
        if (notice.ReportInUse && notice.ReportHour == hour && notice.ReportSide == side) return i;
    }
    return 0;
}

void ShowNotice(Game& game, int i) {
    GameState& gs = game.state;
    Notice& notice = gs.Report(i);
    const int viewer = game.viewingSide;
    if (viewer != 0 && gs.Side(viewer).HumanPlayed) game.ui().ShowNotice(notice.ReportText.View());
    notice.ReportText.Clear();
    notice.ReportSide = 0;
    notice.ReportInUse = 0;
    notice.ReportHour = 0;
}

void ShowNoticesOfHour(Game& game, int hour) {
    for (int i = FindReport(game.state, game.viewingSide, hour); i != 0;
         i = FindReport(game.state, game.viewingSide, hour))
        ShowNotice(game, i);
}

namespace {
// The fields of the travelling reports that the reader's list needs, by offset in their records.
constexpr std::size_t kReportInUseAt = 0;
constexpr std::size_t kReportArrivedAt = 2;
constexpr std::size_t kEventArmyAt = 7;     // int16
constexpr std::size_t kEventCityAt = 16;    // int16
constexpr std::size_t kCombatCorpsAt = 19;  // int16

int ReadI16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}
}  // namespace

std::vector<ReportListEntry> BuildReportList(Game& game) {
    GameState& gs = game.state;
    const int viewer = game.viewingSide;
    std::vector<ReportListEntry> list;
    for (int i = 1; i <= static_cast<int>(layout::kEventReportMessages.count); ++i) {
        const auto report = gs.ElementBytes(layout::kEventReportMessages, i);
        const int army = ReadI16(report, kEventArmyAt);
        if (report[kReportInUseAt] && report[kReportArrivedAt] &&
            ReadI16(report, kEventCityAt) != 0 && army >= 1 && army <= kArmyCount &&
            gs.Army(army).ArmyNation == viewer)
            list.push_back({i, ReportKind::Event});
    }
    for (int i = 1; i <= static_cast<int>(layout::kCombatReportMessages.count); ++i) {
        const auto report = gs.ElementBytes(layout::kCombatReportMessages, i);
        const int corps = ReadI16(report, kCombatCorpsAt);
        if (report[kReportInUseAt] && report[kReportArrivedAt] && corps >= 1 &&
            corps <= kCorpsCount && gs.Corps(corps).CorpsSide == viewer)
            list.push_back({i, ReportKind::Combat});
    }
    gs.Army(viewer).ReportsWaiting = static_cast<std::int16_t>(list.size());
    return list;
}

}  // namespace corvel
