#include "app/balance/LevelAggregate.h"

#include <map>
#include <set>
#include <utility>

namespace balance {

void LevelCosts::Add(const BalanceRow& row) {
    deaths += row.deaths;
    revives += row.revives;
    adsRewarded += row.adsRewarded;
    adsInterstitial += row.adsInterstitial;
    adsBanner += row.adsBanner;
    simSeconds += row.simSeconds;
}

LevelCosts LevelCosts::Divided(double n) const {
    return {deaths / n, revives / n, adsRewarded / n, adsInterstitial / n, adsBanner / n, simSeconds / n};
}

std::vector<LevelAggregate> Aggregate(const std::vector<BalanceRow>& rows,
                                      const std::vector<double>& skills) {
    struct Sum {
        LevelAggregate a;
        LevelCosts costs;
        double gold = 0.0;
        std::set<uint64_t> seeds;
    };
    std::map<std::pair<size_t, int>, Sum> sums;  // (skill's place, level)
    for (const BalanceRow& row : rows) {
        size_t place = 0;
        while (place < skills.size() && skills[place] != row.skill)
            ++place;
        Sum& s = sums[{place, row.level}];
        s.a.skill = row.skill;
        s.a.level = row.level;
        s.seeds.insert(row.seed);
        ++s.a.attempts;
        s.a.wins += row.result == "win" ? 1 : 0;
        s.costs.Add(row);
        s.gold += row.gold;
    }
    std::vector<LevelAggregate> out;
    for (auto& [key, s] : sums) {
        LevelAggregate a = s.a;
        a.runs = int(s.seeds.size());
        a.winRate = double(a.wins) / a.attempts;
        a.attemptsPerRun = double(a.attempts) / a.runs;
        a.perAttempt = s.costs.Divided(a.attempts);
        a.perRun = s.costs.Divided(a.runs);
        a.gold = s.gold / a.attempts;
        out.push_back(a);
    }
    return out;
}

}  // namespace balance
