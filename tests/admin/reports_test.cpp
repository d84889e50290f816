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

    // Text longer than 48 characters is cut to 48.
    EXPECT_EQ(game.state.Report(1).ReportText.Str(), std::string(48, 'n'));
    // FindReport returns the first notice index for that side and hour, or 0 when there is none.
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
    // When all kNoticeCount slots are full, the new notice replaces the last slot and the others
    // stay.
    EXPECT_EQ(game.state.Report(1000).ReportText.Str(), "new");
    EXPECT_EQ(game.state.Report(999).ReportText.Str(), "old 999");
    EXPECT_EQ(FindReport(game.state, 2, 0), 1000);
}

TEST(Notices, TheComputersGoUnseenWithThePlayersOfTheSameHour) {
    Game game;
    game.viewingSide = kSideFrance;
    game.state.Side(kSideFrance).HumanPlayed = 1;
    game.hour = 4;
    AddReport(game, kSideCoalition, "Mack is resting");
    AddReport(game, kSideFrance, "Soult is resting");
    game.hour = 5;
    AddReport(game, kSideCoalition, "Later news");
    // After the hour is shown, the human's notice is gone, and so is the computer side's notice
    // from the same hour.
    ShowNoticesOfHour(game, 4);
    EXPECT_EQ(FindReport(game.state, kSideFrance, 4), 0);
    EXPECT_EQ(FindReport(game.state, kSideCoalition, 4), 0) << "nobody would ever read it";
    EXPECT_EQ(FindReport(game.state, kSideCoalition, 5), 3) << "its hour has not come";

    // In a game of two players the other side's notices wait for its own replay.
    game.state.Side(kSideCoalition).HumanPlayed = 1;
    game.hour = 4;
    AddReport(game, kSideCoalition, "For the other player");
    ShowNoticesOfHour(game, 4);
    // Once both sides are human, the Coalition's hour-4 notice stays for its own replay.
    EXPECT_NE(FindReport(game.state, kSideCoalition, 4), 0);
}

}  // namespace
}  // namespace corvel
