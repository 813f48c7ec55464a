#pragma once

#include <vector>

#include "app/balance/BalanceRow.h"

namespace balance {

// What plays of a level cost, summed or averaged.
struct LevelCosts {
    double deaths = 0.0;
    double revives = 0.0;
    double adsRewarded = 0.0;
    double adsInterstitial = 0.0;
    double adsBanner = 0.0;
    double simSeconds = 0.0;

    void Add(const BalanceRow& row);
    LevelCosts Divided(double n) const;
};

// What the runs of one skill gave on one level.
struct LevelAggregate {
    double skill = 0.0;
    int level = 0;
    int runs = 0;      // runs (seeds) that played the level
    int attempts = 0;  // plays of it, retries included
    int wins = 0;
    double winRate = 0.0;  // wins per attempt
    double attemptsPerRun = 0.0;
    LevelCosts perAttempt;  // the mean of one play
    LevelCosts perRun;      // the mean of all plays of the level in one run
    double gold = 0.0;      // the mean wallet when the level was left
};

// One aggregate per skill (in the order of `skills`) and level (ascending) that any row has.
std::vector<LevelAggregate> Aggregate(const std::vector<BalanceRow>& rows, const std::vector<double>& skills);

}  // namespace balance
