#include "app/balance/LevelAggregate.h"

#include <map>
#include <set>
#include <utility>

namespace balance {

std::vector<LevelAggregate> Aggregate(const std::vector<BalanceRow>& rows,
                                      const std::vector<double>& skills) {
    struct Sum {
        LevelAggregate a;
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
        s.a.deaths += row.deaths;
        s.a.revives += row.revives;
        s.a.adsRewarded += row.adsRewarded;
        s.a.adsInterstitial += row.adsInterstitial;
        s.a.adsBanner += row.adsBanner;
        s.a.simSeconds += row.simSeconds;
        s.a.gold += row.gold;
    }
    std::vector<LevelAggregate> out;
    for (auto& [key, s] : sums) {
        LevelAggregate a = s.a;
        const double n = a.attempts;
        a.runs = int(s.seeds.size());
        a.winRate = a.wins / n;
        a.attemptsPerRun = n / a.runs;
        a.perRun = {a.deaths / a.runs,          a.revives / a.runs,   a.adsRewarded / a.runs,
                    a.adsInterstitial / a.runs, a.adsBanner / a.runs, a.simSeconds / a.runs};
        for (double* mean : {&a.deaths, &a.revives, &a.adsRewarded, &a.adsInterstitial, &a.adsBanner,
                             &a.simSeconds, &a.gold})
            *mean /= n;
        out.push_back(a);
    }
    return out;
}

}  // namespace balance
