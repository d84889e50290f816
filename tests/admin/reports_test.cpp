// Notices waiting in the record for the side they are addressed to.
#include <gtest/gtest.h>

#include <string>

#include "engine/admin/reports.h"

namespace corvel {
namespace {

TEST(Notices, AreCutTo48CharactersAndFoundBySideAndHour) {
    Game game;
    game.hour = 7;
    AddReport(game, 2, std::string(60, 'n'));
    AddReport(game, 1, "Ulm has fallen");
    game.hour = 9;
    AddReport(game, 1, "Rain");

    EXPECT_EQ(game.state.Report(1).ReportText.Str(), std::string(48, 'n'));
    EXPECT_EQ(FindReport(game.state, 1, 7), 2);
    EXPECT_EQ(FindReport(game.state, 1, 9), 3);
    EXPECT_EQ(FindReport(game.state, 2, 9), 0);
    EXPECT_EQ(game.state.Report(3).ReportHour, 9);
}

TEST(Notices, AFullListOverwritesTheLastNotice) {
    Game game;
    for (int i = 1; i <= kNoticeCount; ++i)
        AddReport(game, 1, "old " + std::to_string(i));
    AddReport(game, 2, "new");
    EXPECT_EQ(game.state.Report(1000).ReportText.Str(), "new");
    EXPECT_EQ(game.state.Report(999).ReportText.Str(), "old 999");
    EXPECT_EQ(FindReport(game.state, 2, 0), 1000);
}

}  // namespace
}  // namespace corvel
