#include "app/balance/BalanceJson.h"

#include <cmath>

namespace balance {
namespace {

double Rounded(double v) {
    return std::round(v * 1e4) / 1e4;
}

}  // namespace

std::string BalanceJson::Status(const AutoplayRun& run) {
    if (run.failed()) return "failed";
    return run.rounds() == 0 ? "not played" : "ok";
}

nlohmann::ordered_json BalanceJson::Row(const BalanceRow& row) {
    nlohmann::ordered_json j;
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
    j["report_entry"] = row.entry;
    j["command"] = row.command;
    return j;
}

nlohmann::ordered_json BalanceJson::Costs(const LevelCosts& c) {
    nlohmann::ordered_json j;
    j["deaths"] = Rounded(c.deaths);
    j["revives"] = Rounded(c.revives);
    j["ads"] = {{"rewarded", Rounded(c.adsRewarded)},
                {"interstitial", Rounded(c.adsInterstitial)},
                {"banner", Rounded(c.adsBanner)}};
    j["sim_seconds"] = Rounded(c.simSeconds);
    return j;
}

nlohmann::ordered_json BalanceJson::Aggregate(const LevelAggregate& a) {
    nlohmann::ordered_json j;
    j["skill"] = a.skill;
    j["level"] = a.level;
    j["runs"] = a.runs;
    j["attempts"] = a.attempts;
    j["wins"] = a.wins;
    j["win_rate"] = Rounded(a.winRate);
    j["attempts_per_run"] = Rounded(a.attemptsPerRun);
    j["per_attempt"] = Costs(a.perAttempt);
    j["per_run"] = Costs(a.perRun);
    j["mean_gold"] = Rounded(a.gold);
    return j;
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
    j["max_attempts"] = options.maxAttempts;
    j["complete"] = !result.interrupted && result.Failed() == 0;
    j["means"] =
        "mean_* per attempt (a retry of a level is an attempt of its own); per_run: over all attempts";
    nlohmann::ordered_json runs = nlohmann::ordered_json::array();
    for (const auto& run : result.runs) {
        nlohmann::ordered_json r;
        r["seed"] = run->seed();
        r["skill"] = run->skill();
        r["status"] = Status(*run);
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
    j["aggregates"] = std::move(aggs);
    return j;
}

}  // namespace balance
