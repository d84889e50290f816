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

}  // namespace corvel
