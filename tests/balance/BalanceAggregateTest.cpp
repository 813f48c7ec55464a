#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/balance/LevelAggregate.h"
#include "app/balance/ReportReader.h"
#include "support/TempDir.h"

namespace {

using balance::BalanceRow;
using balance::LevelAggregate;
using balance::ReportReader;

// One level entry as the game's --report writes it.
std::string Entry(int level, const char* result, int deaths, int revives, int rewarded, int interstitial,
                  int banner, double seconds, int gold) {
    return "{\"display_level\": " + std::to_string(level) + ", \"build_index\": 5, \"players\": 1, " +
           "\"reached_finish\": " + (std::string(result) == "win" ? "true" : "false") + ", \"result\": \"" +
           result + "\", \"force\": null, \"deaths\": " + std::to_string(deaths) +
           ", \"coins\": 3, \"sim_seconds\": " + std::to_string(seconds) +
           ", \"frames\": 100, \"gold_after\": " + std::to_string(gold) +
           ", \"revives\": " + std::to_string(revives) +
           ", \"ads\": {\"rewarded\": " + std::to_string(rewarded) +
           ", \"interstitial\": " + std::to_string(interstitial) + ", \"banner\": " + std::to_string(banner) +
           "}}";
}

std::string Report(const std::vector<std::string>& entries) {
    std::string levels;
    for (const std::string& e : entries)
        levels += (levels.empty() ? "" : ", ") + e;
    return "{\"levels\": [" + levels +
           "], \"frames\": 300, \"sim_seconds\": 9.5, \"wall_ms\": 1.0, \"game\": {}}";
}

class BalanceAggregateTest : public ::testing::Test {
protected:
    // Reads a report written to a file, as the tool reads a game's, and names its run.
    std::vector<BalanceRow> Read(const std::string& text, uint64_t seed, double skill) {
        const std::string path = temp_.File("report-" + std::to_string(files_++) + ".json");
        std::ofstream(path) << text;
        balance::ReportLevels report = ReportReader::Read(path);
        EXPECT_EQ(report.error, "");
        for (BalanceRow& row : report.rows) {
            row.seed = seed;
            row.skill = skill;
        }
        return report.rows;
    }

    test_support::TempDir temp_{"morphlet-balance-test"};
    int files_ = 0;
};

TEST_F(BalanceAggregateTest, RetriesAreAttemptsOfTheirLevelAndMeansArePerAttempt) {
    std::vector<BalanceRow> rows =
        Read(Report({Entry(1, "lose", 2, 1, 2, 1, 1, 10.0, 100), Entry(1, "win", 0, 0, 1, 0, 0, 20.0, 300),
                     Entry(2, "win", 1, 1, 3, 1, 0, 30.0, 500)}),
             1, 0.5);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].level, 1);
    EXPECT_EQ(rows[1].attempt, 2);
    EXPECT_EQ(rows[1].entry, 1);
    EXPECT_EQ(rows[2].attempt, 1);
    EXPECT_EQ(rows[0].result, "lose");
    EXPECT_EQ(rows[0].adsBanner, 1);
    EXPECT_FALSE(rows[0].reachedFinish);
    EXPECT_TRUE(rows[1].reachedFinish);

    for (const auto& more :
         {Read(Report({Entry(1, "win", 1, 1, 0, 2, 1, 15.0, 200), Entry(2, "lose", 3, 1, 2, 2, 0, 5.0, 200)}),
               2, 0.5),
          Read(Report({Entry(1, "win", 0, 0, 0, 0, 0, 12.0, 250)}), 1, 1.0)})
        rows.insert(rows.end(), more.begin(), more.end());

    // Skills keep the order they were given in, whatever order the rows come in.
    const std::vector<LevelAggregate> all = balance::Aggregate(rows, {1.0, 0.5});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].skill, 1.0);
    EXPECT_EQ(all[0].level, 1);
    EXPECT_EQ(all[0].runs, 1);
    EXPECT_DOUBLE_EQ(all[0].winRate, 1.0);

    const LevelAggregate& one = all[1];  // skill 0.5, level 1: seed 1 lost once then won, seed 2 won
    EXPECT_EQ(one.skill, 0.5);
    EXPECT_EQ(one.level, 1);
    EXPECT_EQ(one.runs, 2);
    EXPECT_EQ(one.attempts, 3);
    EXPECT_EQ(one.wins, 2);
    EXPECT_DOUBLE_EQ(one.winRate, 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(one.attemptsPerRun, 1.5);
    EXPECT_DOUBLE_EQ(one.perAttempt.deaths, 1.0);
    EXPECT_DOUBLE_EQ(one.perAttempt.revives, 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(one.perAttempt.adsRewarded, 1.0);
    EXPECT_DOUBLE_EQ(one.perAttempt.adsInterstitial, 1.0);
    EXPECT_DOUBLE_EQ(one.perAttempt.adsBanner, 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(one.perAttempt.simSeconds, 15.0);
    EXPECT_DOUBLE_EQ(one.gold, 200.0);
    EXPECT_DOUBLE_EQ(one.perRun.deaths, 1.5);
    EXPECT_DOUBLE_EQ(one.perRun.adsRewarded, 1.5);
    EXPECT_DOUBLE_EQ(one.perRun.adsInterstitial, 1.5);
    EXPECT_DOUBLE_EQ(one.perRun.simSeconds, 22.5);

    const LevelAggregate& two = all[2];  // skill 0.5, level 2: one win, one loss
    EXPECT_EQ(two.level, 2);
    EXPECT_EQ(two.runs, 2);
    EXPECT_DOUBLE_EQ(two.winRate, 0.5);
    EXPECT_DOUBLE_EQ(two.perAttempt.deaths, 2.0);
    EXPECT_DOUBLE_EQ(two.perAttempt.simSeconds, 17.5);
    EXPECT_DOUBLE_EQ(two.gold, 350.0);
}

// A report the tool cannot use is named with what is wrong with it, and gives no rows at all.
TEST_F(BalanceAggregateTest, UnreadableReportsSayWhy) {
    const std::string good = Entry(1, "win", 0, 0, 0, 0, 0, 1.0, 10);
    std::string noAds = good.substr(0, good.find(", \"ads\"")) + "}";
    std::string textDeaths = good;
    textDeaths.replace(textDeaths.find("\"deaths\": 0"), 11, "\"deaths\": \"0\"");
    struct Row {
        std::string text;
        std::string error;
    };
    const std::vector<Row> rows = {
        {"", "the report is not JSON"},
        {"{\"levels\": [", "the report is not JSON"},
        {"[1, 2]", "the report is not a JSON object"},
        {"{\"frames\": 3}", "the report has no 'levels' list"},
        {"{\"levels\": {}}", "the report has no 'levels' list"},
        {Report({good, "7"}), "level entry 1 of the report lacks an object"},
        {Report({good, noAds}), "level entry 1 of the report lacks an object 'ads'"},
        {Report({textDeaths}), "level entry 0 of the report lacks a whole number 'deaths'"},
        {Report({good, "{\"display_level\": 2}"}), "level entry 1 of the report lacks a text 'result'"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const balance::ReportLevels report = ReportReader::Parse(row.text);
        EXPECT_EQ(report.error, row.error);
        EXPECT_TRUE(report.rows.empty());
    }
    EXPECT_EQ(ReportReader::Read(temp_.File("missing.json")).error, "the game wrote no report");
}

}  // namespace
