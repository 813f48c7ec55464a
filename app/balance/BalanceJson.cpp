/*
 * Builds the JSON report of a batch of runs from its raw results and its per-level aggregates.
 * Build writes the header, the runs and the rows, turns the aggregates into JSON through
 * Aggregate, and hands that JSON to Summary, which reads it back by key. The key names and the
 * rounding done in Aggregate are therefore inputs to Summary as well as output. The JSON type
 * keeps insertion order, so the order of the assignments is the order of the keys in the report.
 */
#include "app/balance/BalanceJson.h"

#include <algorithm>
#include <cmath>

namespace balance {
namespace {

// Keeps four decimals, halves going away from zero: 0.123456 becomes 1234.56, then 1235, then
// 0.1235.
double Rounded(double v) {
    return std::round(v * 1e4) / 1e4;
}

}  // namespace

// Failure is tested first, so a failed run reads "failed" whether or not it left rows behind.
std::string BalanceJson::Status(const AutoplayRun& run) {
    if (run.failed()) return "failed";
    return run.rounds() == 0 ? "not played" : "ok";
}

template <typename Map>
nlohmann::ordered_json RoundedMap(const Map& m) {
    // Starts as an object so that an empty map is written as {}; a default-constructed value would
    // come out as null.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& [k, v] : m)
        j[k] = Rounded(double(v));
    return j;
}

// Writes the row's numbers as they are; rounding is left to the averaged values in Costs and
// Aggregate.
nlohmann::ordered_json BalanceJson::Row(const BalanceRow& row) {
    nlohmann::ordered_json j;
    j["profile"] = row.profile;
    j["seed"] = row.seed;
    j["skill"] = row.skill;
    j["level"] = row.level;
    j["attempt"] = row.attempt;
    j["result"] = row.result;
    j["deaths"] = row.deaths;
    j["revives"] = row.revives;
    j["ads"] = {
        {"rewarded", row.adsRewarded}, {"interstitial", row.adsInterstitial}, {"banner", row.adsBanner}};
    j["sim_seconds"] = row.simSeconds;
    j["gold"] = row.gold;
    j["coins"] = row.coins;
    j["players"] = row.players;
    j["reached_finish"] = row.reachedFinish;
    j["speed"] = row.speed;
    j["death_traps"] = row.deathTraps;
    // Both race keys are left out when there is no outcome, so a reader has to test for them
    // first.
    if (!row.race.empty()) {
        j["race"] = row.race;
        j["race_margin"] = row.raceMargin;
    }
    j["win_gold"] = row.winGold;
    j["gold_in"] = row.goldIn;
    j["gold_out"] = row.goldOut;
    j["bought"] = row.bought;
    j["interstitials"] = row.interstitials;
    j["ad_seconds"] = row.adSeconds;
    j["report_entry"] = row.entry;
    j["command"] = row.command;
    return j;
}

// Serves both per_attempt and per_run. Summary takes its ad and play time from the per_run copy,
// by the keys ad_seconds and sim_seconds.
nlohmann::ordered_json BalanceJson::Costs(const LevelCosts& c) {
    nlohmann::ordered_json j;
    j["deaths"] = Rounded(c.deaths);
    j["revives"] = Rounded(c.revives);
    j["ads"] = {{"rewarded", Rounded(c.adsRewarded)},
                {"interstitial", Rounded(c.adsInterstitial)},
                {"banner", Rounded(c.adsBanner)}};
    j["sim_seconds"] = Rounded(c.simSeconds);
    j["ad_seconds"] = Rounded(c.adSeconds);
    return j;
}

nlohmann::ordered_json BalanceJson::Aggregate(const LevelAggregate& a) {
    nlohmann::ordered_json j;
    j["profile"] = a.profile;
    // Left unrounded because Summary compares it with == to the skill of the shopping records; a
    // rounded skill could match no run there.
    j["skill"] = a.skill;
    j["level"] = a.level;
    j["runs"] = a.runs;
    j["attempts"] = a.attempts;
    j["wins"] = a.wins;
    j["win_rate"] = Rounded(a.winRate);
    j["attempts_per_run"] = Rounded(a.attemptsPerRun);
    j["per_attempt"] = Costs(a.perAttempt);
    // Divided by the runs that played this level, while per_attempt counts retries separately: 6
    // deaths in 4 attempts by 2 runs give 1.5 per attempt and 3 per run.
    j["per_run"] = Costs(a.perRun);
    j["win_rate_p10"] = Rounded(a.winRateP10);
    j["win_rate_p90"] = Rounded(a.winRateP90);
    j["first_try_win_rate"] = Rounded(a.firstTryWinRate);
    j["mean_gold"] = Rounded(a.gold);
    j["speed"] = Rounded(a.speed);
    j["death_traps"] = RoundedMap(a.deathTraps);
    j["income_per_run"] = RoundedMap(a.incomePerRun);
    j["spend_per_run"] = RoundedMap(a.spendPerRun);
    j["interstitials_per_run"] = RoundedMap(a.interstitialsPerRun);
    j["bought_per_run"] = Rounded(a.boughtPerRun);
    // Written for levels without a race too, since Summary reads it as a bool without checking
    // that the key exists.
    j["race"] = a.race;
    if (a.race) {
        j["race_outcomes"] = a.raceOutcomes;
        j["race_margin"] = Rounded(a.raceMargin);
    }
    return j;
}

// Groups the aggregates by profile and skill, then boils each group down to one object. The
// figures come from values already rounded to four decimals. The level order inside a group is
// that of the input, and the flat-stretch search below needs it ascending.
nlohmann::ordered_json BalanceJson::Summary(const nlohmann::ordered_json& aggregates,
                                            const std::vector<RunShopping>& shopping) {
    struct Group {
        std::string profile;
        double skill;
        // Points into the aggregates argument instead of copying, which holds as long as that
        // array is neither changed nor freed during the call.
        std::vector<const nlohmann::ordered_json*> levels;
    };
    std::vector<Group> groups;
    for (const auto& a : aggregates) {
        const std::string profile = a.value("profile", std::string());
        const double skill = a.value("skill", 0.0);
        // A linear search keeps the groups in order of first appearance, which is the order of the
        // summary.
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const Group& g) { return g.profile == profile && g.skill == skill; });
        // Inserting may move the vector's storage, so the iterator is taken anew from insert
        // before it is used.
        if (it == groups.end()) it = groups.insert(groups.end(), Group{profile, skill, {}});
        it->levels.push_back(&a);
    }
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const Group& g : groups) {
        nlohmann::ordered_json j;
        j["profile"] = g.profile;
        j["skill"] = g.skill;
        double income = 0.0, chests = 0.0, adSeconds = 0.0, playSeconds = 0.0;
        int races = 0, laterLevels = 0;
        std::vector<double> rates;
        for (const auto* a : g.levels) {
            const int level = (*a)["level"];
            // The key is missing from the summary when level 1 is not among the aggregates.
            if (level == 1) j["level_1_first_try_win_rate"] = (*a)["first_try_win_rate"];
            // Adds up the levels' per-run means, which gives the income of a run that plays all
            // the levels of the group.
            for (const auto& [source, gold] : (*a)["income_per_run"].items()) {
                income += gold.get<double>();
                if (source == "chests") chests += gold.get<double>();
            }
            adSeconds += (*a)["per_run"]["ad_seconds"].get<double>();
            playSeconds += (*a)["per_run"]["sim_seconds"].get<double>();
            // Both ends are included. The divisor counts the levels present in this range, not its
            // full width: 10 levels with 3 races give 0.3.
            if (level >= 26 && level <= 60) {
                ++laterLevels;
                races += (*a)["race"].get<bool>() ? 1 : 0;
            }
            // Held in percent, so that the band of 6 below means percentage points.
            rates.push_back((*a)["win_rate"].get<double>() * 100.0);
        }
        // A group without income gets a share of 0 instead of a division by zero; the two shares
        // below are guarded the same way.
        j["chest_share_of_income"] = Rounded(income > 0 ? chests / income : 0.0);
        j["ad_share_of_time"] =
            Rounded(adSeconds + playSeconds > 0 ? adSeconds / (adSeconds + playSeconds) : 0.0);
        j["race_share_26_60"] = Rounded(laterLevels ? double(races) / laterLevels : 0.0);
        // The longest stretch of levels over which the 5-level rolling mean of the win rate keeps
        // within a band of 6 points: a stretch where nothing changes for the player.
        std::vector<double> rolling;
        // Index 4 is the first with four levels before it, so 7 levels give 3 means and fewer than
        // 5 give none, leaving the stretch at 0. The window runs over neighbouring entries and
        // does not look at gaps in the level numbers.
        for (size_t i = 4; i < rates.size(); ++i)
            rolling.push_back((rates[i] + rates[i - 1] + rates[i - 2] + rates[i - 3] + rates[i - 4]) / 5.0);
        int flat = 0;
        // Tries each start and extends it as far as the band allows. With means 50, 54, 57, 58 the
        // first start stops at 54, because 57 would make the spread 7; the second start takes 54,
        // 57, 58 with a spread of 4, so the result is 3. The result counts means, and 3 of them
        // cover 7 levels.
        for (size_t from = 0; from < rolling.size(); ++from) {
            double lo = rolling[from], hi = rolling[from];
            size_t to = from;
            // The next mean is tested before it is taken in, so lo and hi describe accepted values
            // only.
            while (to + 1 < rolling.size() &&
                   std::max(hi, rolling[to + 1]) - std::min(lo, rolling[to + 1]) <= 6.0) {
                ++to;
                lo = std::min(lo, rolling[to]);
                hi = std::max(hi, rolling[to]);
            }
            flat = std::max(flat, int(to - from + 1));
        }
        j["longest_flat_stretch"] = flat;
        // One entry per run of this profile and skill; the medians below index into these lists,
        // so they must be sorted first.
        std::vector<int> gaps, dry, items;
        for (const RunShopping& r : shopping)
            if (r.profile == g.profile && r.skill == g.skill) {
                gaps.push_back(r.longestGap);
                dry.push_back(r.dryLevel);
                items.push_back(int(r.bought.size()));
            }
        std::sort(gaps.begin(), gaps.end());
        std::sort(dry.begin(), dry.end());
        std::sort(items.begin(), items.end());
        // Takes the upper middle value without averaging: gaps of 3, 5, 8, 9 give index 2, so 8.
        j["longest_gap_between_buys_median"] = gaps.empty() ? 0 : gaps[gaps.size() / 2];
        j["longest_gap_between_buys_worst"] = gaps.empty() ? 0 : gaps.back();
        j["shop_dry_level_median"] = dry.empty() ? 0 : dry[dry.size() / 2];
        j["items_bought_median"] = items.empty() ? 0 : items[items.size() / 2];
        out.push_back(std::move(j));
    }
    return out;
}

nlohmann::ordered_json BalanceJson::Build(const BalanceOptions& options, const BalanceResult& result,
                                          const std::vector<LevelAggregate>& aggregates) {
    nlohmann::ordered_json j;
    j["tool"] = "morphlet-balance";
    j["command"] = "morphlet-balance " + options.commandLine;
    j["morphlet"] = options.morphlet;
    j["levels"] = options.levels;
    j["seeds"] = options.seeds;
    j["skills"] = options.skills;
    j["profiles"] = options.profiles;
    j["restart_every"] = options.restartEvery;
    j["max_attempts"] = options.maxAttempts;
    // False after an interruption or when at least one run failed, even though the rows gathered
    // until then are still reported.
    j["complete"] = !result.interrupted && result.Failed() == 0;
    j["means"] =
        "mean_* per attempt (a retry of a level is an attempt of its own); per_run: over all attempts";
    nlohmann::ordered_json runs = nlohmann::ordered_json::array();
    for (const auto& run : result.runs) {
        nlohmann::ordered_json r;
        r["profile"] = run->profile();
        r["seed"] = run->seed();
        r["skill"] = run->skill();
        r["status"] = Status(*run);
        // The error key exists for failed runs only.
        if (run->failed()) r["error"] = run->error();
        r["reached_last_level"] = run->complete();
        r["highest_win"] = run->highestWin();
        r["levels_played"] = run->levelsPlayed();
        r["rounds"] = run->rounds();
        r["command"] = run->command();
        runs.push_back(std::move(r));
    }
    j["runs"] = std::move(runs);
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const BalanceRow& row : result.Rows())
        rows.push_back(Row(row));
    j["rows"] = std::move(rows);
    nlohmann::ordered_json aggs = nlohmann::ordered_json::array();
    for (const LevelAggregate& a : aggregates)
        aggs.push_back(Aggregate(a));
    // Has to come before aggs is moved into the report further down, since a moved-from array
    // would leave Summary nothing to group.
    j["summary"] = Summary(aggs, Shopping(result.Rows(), options.MaxLevel()));
    nlohmann::ordered_json shopping = nlohmann::ordered_json::array();
    for (const RunShopping& r : Shopping(result.Rows(), options.MaxLevel())) {
        nlohmann::ordered_json s;
        s["profile"] = r.profile;
        s["skill"] = r.skill;
        s["seed"] = r.seed;
        // Set up as an array so that a run without buys shows [] and the key is still there.
        s["bought"] = nlohmann::ordered_json::array();
        for (const auto& [level, item] : r.bought)
            s["bought"].push_back({{"level", level}, {"item", item}});
        s["dry_level"] = r.dryLevel;
        s["longest_gap"] = r.longestGap;
        shopping.push_back(std::move(s));
    }
    j["shopping"] = std::move(shopping);
    j["aggregates"] = std::move(aggs);
    return j;
}

}  // namespace balance
