/*
 * Checks the balance tool's path from report text to statistics: reading rows, grouping them by
 * skill and level, listing purchases and summarising the difficulty curve. Small builders assemble
 * report JSON as strings, so that a test can also spoil it, and the fixture writes reports to
 * files for ReportReader. The reports built here do not carry a seed, skill or profile, so the
 * tests stamp these on the rows before aggregating. The summary test skips reports and feeds
 * aggregated levels in as JSON.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/balance/BalanceJson.h"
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
    // Ends with two braces, the first closing "ads" and the second the entry; RichEntry relies on
    // that. std::to_string writes 10.0 as 10.000000, which is still a JSON number.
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
        // A non-fatal check, because the ASSERT_ macros return void and cannot be used in a
        // function that returns rows.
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
    // The attempt number counts entries of the same level from 1 and starts over at level 2; entry
    // is the position in the report, counted from 0.
    EXPECT_EQ(rows[1].attempt, 2);
    EXPECT_EQ(rows[1].entry, 1);
    EXPECT_EQ(rows[2].attempt, 1);
    EXPECT_EQ(rows[0].result, "lose");
    EXPECT_EQ(rows[0].adsBanner, 1);
    EXPECT_FALSE(rows[0].reachedFinish);
    EXPECT_TRUE(rows[1].reachedFinish);

    // Adds seed 2 at skill 0.5, then seed 1 again at skill 1.0, so the rows arrive with the lower
    // skill first.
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
    // Runs are seeds and attempts are entries: seed 1 brings two, seed 2 one.
    EXPECT_EQ(one.runs, 2);
    EXPECT_EQ(one.attempts, 3);
    EXPECT_EQ(one.wins, 2);
    EXPECT_DOUBLE_EQ(one.winRate, 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(one.attemptsPerRun, 1.5);
    // Sums over the three attempts divided by 3: deaths 2 + 0 + 1 = 3 give 1.0, revives 1 + 0 + 1
    // = 2 give 2/3, seconds 10 + 20 + 15 = 45 give 15.
    EXPECT_DOUBLE_EQ(one.perAttempt.deaths, 1.0);
    EXPECT_DOUBLE_EQ(one.perAttempt.revives, 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(one.perAttempt.adsRewarded, 1.0);
    EXPECT_DOUBLE_EQ(one.perAttempt.adsInterstitial, 1.0);
    EXPECT_DOUBLE_EQ(one.perAttempt.adsBanner, 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(one.perAttempt.simSeconds, 15.0);
    // The mean over attempts, (100 + 300 + 200) / 3; taking each run's last balance would give
    // 250.
    EXPECT_DOUBLE_EQ(one.gold, 200.0);
    // The same sums divided by the two runs: 3 / 2 = 1.5 deaths and 45 / 2 = 22.5 seconds.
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

// A level entry with what the designer's charts read: gold by tag, deaths by trap, a race.
std::string RichEntry(int level, const char* result, const std::string& extra) {
    std::string e = Entry(level, result, 0, 0, 1, 1, 0, 10.0, 0);
    // Drops the entry's own closing brace so that the extra fields land beside "ads", not inside
    // it.
    e.pop_back();
    return e + ", " + extra + "}";
}

std::string ReportWithAds(const std::vector<std::string>& entries) {
    std::string r = Report(entries);
    r.pop_back();
    return r + ", \"ad_lengths\": {\"interstitial\": 5, \"rewarded\": 15}}";
}

TEST_F(BalanceAggregateTest, TheDesignersAnswersComeFromTheNewFields) {
    std::vector<BalanceRow> rows;
    // Seed 1 loses level 1 in a wall and wins the retry by video; seed 2 wins at once without one.
    // Seed 3 wins the first time too. Level 2 is a race each wins or loses by a margin.
    const char* videoWin =
        "\"win_gold\": 200, \"gold_in\": {\"video_x3_gold_end_game\": 700, \"video_reward_chest_key\": 100}";
    // Level 1 thus has four attempts in three runs, and level 2 has two in two, because seed 3
    // stops after level 1.
    for (const auto& [seed, entries] : std::vector<std::pair<uint64_t, std::vector<std::string>>>{
             {1,
              {RichEntry(1, "lose", "\"death_traps\": {\"Wall\": 1}, \"speed\": 20"),
               RichEntry(1, "win", std::string(videoWin) + ", \"speed\": 20"),
               RichEntry(2, "win",
                         "\"players\": 2, \"race\": \"runner_first\", \"race_margin\": 1.5, \"bought\": "
                         "[{\"type\": \"SKIN\", \"id\": 1, \"gold\": 500}], \"shop_left\": 0, \"gold_out\": "
                         "{\"shop_skin\": 500}")}},
             {2,
              {RichEntry(1, "win", "\"win_gold\": 150, \"gold_in\": {\"end_game_win\": 150}"),
               RichEntry(2, "lose", "\"players\": 2, \"race\": \"bot_first\", \"race_margin\": 0.5")}},
             {3, {RichEntry(1, "win", "\"interstitials\": {\"end_game_win\": 1}")}},
         }) {
        const auto more = Read(ReportWithAds(entries), seed, 0.7);
        rows.insert(rows.end(), more.begin(), more.end());
    }
    for (BalanceRow& row : rows)
        row.profile = "video-watcher";
    EXPECT_DOUBLE_EQ(rows[0].adSeconds, 20.0);  // one rewarded and one interstitial

    const std::vector<LevelAggregate> all = balance::Aggregate(rows, {0.7}, {"video-watcher"});
    ASSERT_EQ(all.size(), 2u);
    const LevelAggregate& one = all[0];
    EXPECT_EQ(one.profile, "video-watcher");
    // Judged on each run's first attempt: seed 1 failed it, seeds 2 and 3 did not.
    EXPECT_DOUBLE_EQ(one.firstTryWinRate, 2.0 / 3.0);
    // Interpolated between the sorted rates: a tenth of the way along 0.5, 1, 1 is position 0.2,
    // so 0.5 + 0.2 x 0.5 = 0.6.
    EXPECT_DOUBLE_EQ(one.winRateP10, 0.6);  // the seeds' own rates are 0.5, 1 and 1
    EXPECT_DOUBLE_EQ(one.winRateP90, 1.0);
    // One wall death over four attempts, not over three runs.
    EXPECT_DOUBLE_EQ(one.deathTraps.at("Wall"), 0.25);
    // The multiplied win is the plain coins and the multiplier's share.
    EXPECT_DOUBLE_EQ(one.incomePerRun.at("win"), 350.0 / 3.0);
    // The video paid 700, of which 200 was the plain win, leaving 500 over three runs. Plain wins
    // are 200 + 150 = 350; seed 2's 150 appears both as win_gold and under end_game_win yet counts
    // once.
    EXPECT_DOUBLE_EQ(one.incomePerRun.at("video multiplier"), 500.0 / 3.0);
    EXPECT_DOUBLE_EQ(one.incomePerRun.at("chests"), 100.0 / 3.0);
    EXPECT_DOUBLE_EQ(one.interstitialsPerRun.at("end_game_win"), 1.0 / 3.0);
    EXPECT_FALSE(one.race);

    const LevelAggregate& race = all[1];
    EXPECT_TRUE(race.race);
    EXPECT_EQ(race.raceOutcomes.at("runner_first"), 1);
    EXPECT_EQ(race.raceOutcomes.at("bot_first"), 1);
    EXPECT_DOUBLE_EQ(race.raceMargin, 0.5);  // +1.5 and -0.5
    // 500 gold over the two runs that played level 2, not over all three.
    EXPECT_DOUBLE_EQ(race.spendPerRun.at("shop_skin"), 250.0);

    // The 10 is the level the gaps run to: seed 1 bought at level 2, so its gap is 10 - 2 = 8, and
    // a run without purchases gets the full 10. Its dry level is 2, where the report gave
    // shop_left as 0.
    const std::vector<balance::RunShopping> shopping = balance::Shopping(rows, 10);
    ASSERT_EQ(shopping.size(), 3u);
    EXPECT_EQ(shopping[0].bought, (std::vector<std::pair<int, std::string>>{{2, "SKIN 1"}}));
    EXPECT_EQ(shopping[0].dryLevel, 2);
    EXPECT_EQ(shopping[0].longestGap, 8);   // from level 2 to 10
    EXPECT_EQ(shopping[1].longestGap, 10);  // nothing bought
}

// A report the tool cannot use is named with what is wrong with it, and gives no rows at all.
TEST_F(BalanceAggregateTest, UnreadableReportsSayWhy) {
    const std::string good = Entry(1, "win", 0, 0, 0, 0, 0, 1.0, 10);
    // Cuts off "ads" together with the entry's closing brace, then puts the brace back, so this is
    // valid JSON with one field missing.
    std::string noAds = good.substr(0, good.find(", \"ads\"")) + "}";
    std::string textDeaths = good;
    textDeaths.replace(textDeaths.find("\"deaths\": 0"), 11, "\"deaths\": \"0\"");
    struct Row {
        std::string text;
        std::string error;
    };
    // Entry numbers in the messages count from 0. "gold_in" and "bought" may be absent, as in the
    // first test's reports, but when present must have the right shape; a fault inside "bought" is
    // reported against its level entry.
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
        {Report({good.substr(0, good.size() - 1) + ", \"gold_in\": [1]}"}),
         "level entry 0 of the report lacks an object 'gold_in'"},
        {Report({good.substr(0, good.size() - 1) + ", \"bought\": [{\"type\": \"SKIN\"}]}"}),
         "level entry 0 of the report lacks a whole number 'id'"},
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

namespace {

// Level numbers start at 1, and levels 4, 8, 12 and so on are races. The fixed times and incomes
// make both shares 0.25: 10 / (30 + 10) for ads and 100 / (300 + 100) for chests.
nlohmann::ordered_json Levels(const std::vector<double>& winRates) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (size_t i = 0; i < winRates.size(); ++i)
        list.push_back({{"profile", "p"},
                        {"skill", 0.7},
                        {"level", int(i) + 1},
                        {"win_rate", winRates[i]},
                        {"first_try_win_rate", winRates[i]},
                        {"per_run", {{"sim_seconds", 30.0}, {"ad_seconds", 10.0}}},
                        {"income_per_run", {{"win", 300.0}, {"chests", 100.0}}},
                        {"race", i % 4 == 3}});
    return list;
}

}  // namespace

TEST(BalanceSummaryTest, AFlatStretchIsWhereTheRollingMeanKeepsWithinThreePoints) {
    struct Case {
        const char* what;
        std::vector<double> rates;
        int flat;
    };
    std::vector<double> constant(20, 0.5), alternating, ramp;
    for (int i = 0; i < 20; ++i) {
        alternating.push_back(i % 2 ? 0.7 : 0.3);
        ramp.push_back(0.02 * i);
    }
    // The counts fit a rolling mean over five levels that may stray 0.03 either side: 20 levels
    // give 16 means, equal for the constant case. Alternating gives means of 0.46 and 0.54, too
    // far apart to join. The ramp's means climb 0.02 a level, and four of them span 0.06.
    for (const Case& c : {Case{"constant", constant, 16}, Case{"alternating", alternating, 1},
                          Case{"a ramp of two points a level", ramp, 4}}) {
        SCOPED_TRACE(c.what);
        const auto summary = balance::BalanceJson::Summary(Levels(c.rates), {});
        // One summary, since the levels share a profile and a skill.
        ASSERT_EQ(summary.size(), 1u);
        EXPECT_EQ(summary[0]["longest_flat_stretch"], c.flat);
        EXPECT_DOUBLE_EQ(summary[0]["chest_share_of_income"].get<double>(), 0.25);
        EXPECT_DOUBLE_EQ(summary[0]["ad_share_of_time"].get<double>(), 0.25);
        EXPECT_DOUBLE_EQ(summary[0]["level_1_first_try_win_rate"].get<double>(), c.rates[0]);
    }
}
