#pragma once

#include <vector>

#include "app/balance/BalanceRow.h"

namespace balance {

// What the runs of one skill gave on one level. Means are per attempt (a retry is an attempt of
// its own), except attemptsPerRun.
struct LevelAggregate {
    double skill = 0.0;
    int level = 0;
    int runs = 0;      // runs (seeds) that played the level
    int attempts = 0;  // plays of it, retries included
    int wins = 0;
    double winRate = 0.0;  // wins per attempt
    double attemptsPerRun = 0.0;
    double deaths = 0.0;
    double revives = 0.0;
    double adsRewarded = 0.0;
    double adsInterstitial = 0.0;
    double adsBanner = 0.0;
    double simSeconds = 0.0;
    double gold = 0.0;  // the wallet when the level was left

    // What a run spent on the level over all its attempts.
    struct PerRun {
        double deaths = 0.0;
        double revives = 0.0;
        double adsRewarded = 0.0;
        double adsInterstitial = 0.0;
        double adsBanner = 0.0;
        double simSeconds = 0.0;
    } perRun;
};

// One aggregate per skill (in the order of `skills`) and level (ascending) that any row has.
std::vector<LevelAggregate> Aggregate(const std::vector<BalanceRow>& rows, const std::vector<double>& skills);

}  // namespace balance
