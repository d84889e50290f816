// Notices: short lines for a side, waiting in the record until the window shows them.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/game.h"

namespace corvel {

inline constexpr std::size_t kNoticeLength = 48;

// Adds a notice for the side at the current hour, cut to 48 characters. A full list overwrites
// the last notice.
void AddReport(Game& game, int side, std::string_view text);

// The first notice in use for that side and hour, or 0.
int FindReport(const GameState& gs, int side, int hour);

// Shows notice i in the message dialog when the viewing side is a person's, then deletes it
// whether or not it was shown.
void ShowNotice(Game& game, int i);
// Shows and deletes, in order, every notice of the viewing side stamped with the hour; the
// notices of a computer-played side for the hour are deleted unseen.
void ShowNoticesOfHour(Game& game, int hour);

// A report waiting at an army headquarters for the reader: event (1) or combat (2), by index.
enum class ReportKind : int { Event = 1, Combat = 2 };
struct ReportListEntry {
    int index = 0;
    ReportKind kind = ReportKind::Event;
};
// Whether the report has reached the viewing side's headquarters and is still to be read.
bool ReportQualifies(const Game& game, const ReportListEntry& entry);
// The reports that have reached the viewing side's headquarters, events first; also sets the
// army's ReportsWaiting.
std::vector<ReportListEntry> BuildReportList(Game& game);

}  // namespace corvel
