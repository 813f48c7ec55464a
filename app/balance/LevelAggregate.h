#pragma once

#include <map>
#include <string>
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
    double adSeconds = 0.0;

    void Add(const BalanceRow& row);
    LevelCosts Divided(double n) const;
};

// Where a win screen's, a chest's or a shop's gold belongs on the designer's page.
std::string IncomeSource(const std::string& walletTag);

// What the runs of one kind of player and skill gave on one level.
struct LevelAggregate {
    std::string profile;
    double skill = 0.0;
    int level = 0;
    int runs = 0;      // runs (seeds) that played the level
    int attempts = 0;  // plays of it, retries included
    int wins = 0;
    double winRate = 0.0;                       // wins per attempt
    double winRateP10 = 0.0, winRateP90 = 0.0;  // of the runs' own win rates on the level
    double firstTryWinRate = 0.0;               // runs that won their first attempt
    double attemptsPerRun = 0.0;
    LevelCosts perAttempt;                              // the mean of one play
    LevelCosts perRun;                                  // the mean of all plays of the level in one run
    double gold = 0.0;                                  // the mean wallet when the level is left
    double speed = 0.0;                                 // the runner's mean speed when the level began
    std::map<std::string, double> deathTraps;           // per attempt
    std::map<std::string, double> incomePerRun;         // by source
    std::map<std::string, double> spendPerRun;          // by wallet tag
    std::map<std::string, double> interstitialsPerRun;  // by placement
    double boughtPerRun = 0.0;                          // items bought in its lobby
    bool race = false;
    std::map<std::string, int> raceOutcomes;  // attempts by outcome
    double raceMargin = 0.0;  // mean seconds, above 0 when the runner was first, below when the bot was
};

// One aggregate per kind of player (in the order of `profiles`), skill (in the order of `skills`)
// and level (ascending) that any row has.
std::vector<LevelAggregate> Aggregate(const std::vector<BalanceRow>& rows, const std::vector<double>& skills,
                                      const std::vector<std::string>& profiles = {});

// One run's cosmetics: the levels it bought at and the longest stretch without a new item.
struct RunShopping {
    std::string profile;
    double skill = 0.0;
    uint64_t seed = 0;
    std::vector<std::pair<int, std::string>> bought;  // (level, item) in order
    int dryLevel = 0;    // the level whose buy left nothing to buy for coins; 0: never
    int longestGap = 0;  // levels from the start, between buys, and after the last up to `lastLevel`
};

std::vector<RunShopping> Shopping(const std::vector<BalanceRow>& rows, int lastLevel);

}  // namespace balance
