// A week of every scenario played with corvel-cli alone: each morning orders are given with
// corvel-cli order (a corps sent on to one of its side's towns, a division hurried), the day is
// played with corvel-cli run, and at the end corvel-cli validate finds the record sound. The same
// seeds play the same week to the byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/state/record_io.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

class CorvelCliOrderWeek : public ::testing::TestWithParam<int> {
  protected:
    test::CommandResult Run(const std::string& arguments) {
        return test::RunCommand(CORVEL_CLI, arguments, folder_.path());
    }
    std::string Quoted(const std::string& name) const { return test::ShellQuoted(folder_ / name); }

    // The orders of one morning, for the side whose turn it is (France in these games): the
    // day's corps in turn is sent to a French town, and a division of it hurried. A corps that
    // cannot take the order today (shattered, or not yet on the map) is passed over.
    int GiveOrders(const std::string& in, const std::string& out, int day) {
        const GameState gs = ReadRecord(folder_ / in).state.value();
        std::vector<int> corps;
        for (int c = 1; c <= kCorpsCount; ++c)
            if (gs.Corps(c).CorpsInUse && gs.Corps(c).CorpsSide == kSideFrance &&
                gs.Corps(c).CorpsStance != 0)
                corps.push_back(c);
        std::vector<int> towns;
        for (int i = 1; i <= kCityCount; ++i)
            if (gs.City(i).InUse && gs.City(i).Owner == kSideFrance) towns.push_back(i);
        std::string current = in;
        int given = 0;
        if (!corps.empty() && !towns.empty()) {
            const int c = corps[static_cast<std::size_t>(day) % corps.size()];
            const City& town = gs.City(towns[static_cast<std::size_t>(day) % towns.size()]);
            static const char* const kUrgencies[] = {"cautious", "regular", "forced"};
            const test::CommandResult r =
                Run("order " + Quoted(current) + " --corps " + std::to_string(c) + " --objective " +
                    std::to_string(town.Column) + "," + std::to_string(town.Row) + " --urgency " +
                    kUrgencies[day % 3] + (day % 2 == 0 ? " --to-the-guns" : " --no-to-the-guns") +
                    " --out " + Quoted("corps.adx"));
            EXPECT_EQ(r.exitCode, 0) << r.err;
            if (r.exitCode == 0) {
                current = "corps.adx";
                ++given;
            }
            for (int i = 1; i <= kDivisionCount; ++i) {
                if (!gs.Division(i).DivisionInUse || gs.Division(i).DivisionCorps != c) continue;
                const test::CommandResult d =
                    Run("order " + Quoted(current) + " --division " + std::to_string(i) +
                        " --urgency quick --out " + Quoted("division.adx"));
                EXPECT_EQ(d.exitCode, 0) << d.err;
                if (d.exitCode == 0) {
                    current = "division.adx";
                    ++given;
                }
                break;
            }
        }
        std::filesystem::copy_file(folder_ / current, folder_ / out,
                                   std::filesystem::copy_options::overwrite_existing);
        return given;
    }

    // The week from a new game, and the bytes of the last day's record.
    std::string PlayWeek(int scenario, const std::string& tag) {
        const std::string fog = std::to_string(1 + scenario % 3);
        EXPECT_EQ(Run("new --scenario " + std::to_string(scenario) + " --fog " + fog + " --seed " +
                      std::to_string(scenario) + " --out " + Quoted(tag + "0.adx"))
                      .exitCode,
                  0);
        int given = 0;
        for (int day = 1; day <= 7; ++day) {
            SCOPED_TRACE(day);
            const std::string morning = tag + std::to_string(day - 1) + ".adx";
            given += GiveOrders(morning, "ordered.adx", day);
            const test::CommandResult r = Run("run " + Quoted("ordered.adx") + " --days 1 --seed " +
                                              std::to_string(100 * scenario + day) + " --out " +
                                              Quoted(tag + std::to_string(day) + ".adx"));
            EXPECT_EQ(r.exitCode, 0) << r.err;
            EXPECT_NE(r.out.find(", orders delivered "), std::string::npos) << r.out;
        }
        EXPECT_GE(given, 7) << "orders were given every day";
        const std::string last = tag + "7.adx";
        const test::CommandResult valid = Run("validate " + Quoted(last));
        EXPECT_EQ(valid.exitCode, 0) << valid.out;
        EXPECT_EQ(valid.out, "valid\n");
        return test::FileBytes(folder_ / last);
    }

    test::TempFolder folder_;
};

TEST_P(CorvelCliOrderWeek, OrdersEveryMorningKeepTheRecordValid) {
    const std::string first = PlayWeek(GetParam(), "a");
    ASSERT_EQ(first.size(), static_cast<std::size_t>(kRecordSize));
    // Scenario 5 is played twice: the same seeds, the same week.
    if (GetParam() == 5) {
        EXPECT_TRUE(PlayWeek(GetParam(), "b") == first);
    }
}

INSTANTIATE_TEST_SUITE_P(AllScenarios, CorvelCliOrderWeek, ::testing::Range(1, 8),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Scenario" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace corvel
