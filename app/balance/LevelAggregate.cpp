/*
 * Condenses played rows into one aggregate per profile, skill and level, and into one shopping
 * history per run. Aggregate first adds up the rows and then divides the sums, by attempts for
 * some figures and by runs for others. Shopping needs a run's rows in the order they were played,
 * since it measures the distance from one buy to the next.
 */
#include "app/balance/LevelAggregate.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <utility>

namespace balance {
namespace {

constexpr const char* kVideoWin = "video_x3_gold_end_game";

// The q-th quantile (0 to 1) of the values, interpolated.
double Quantile(std::vector<double> values, double q) {
    // Without this exit, size() - 1 below would wrap around for an empty list.
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    // A fractional position in the sorted list. For 0, 0.5, 1 and q = 0.1 it is 0.2, so the result
    // lies a fifth of the way from 0 to 0.5, at 0.1.
    const double at = q * double(values.size() - 1);
    const size_t low = size_t(std::floor(at));
    // At q = 1 the position is the last element, which has no neighbour above it.
    const size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (at - double(low));
}

// A value not in the list gets the list's size, and so sorts behind the listed ones.
size_t PlaceOf(const std::vector<std::string>& list, const std::string& value) {
    return size_t(std::find(list.begin(), list.end(), value) - list.begin());
}

// The gold a row's level brought, by source; the multiplied win is the plain win and the rest.
std::map<std::string, int> Income(const BalanceRow& row) {
    std::map<std::string, int> out;
    for (const auto& [tag, gold] : row.goldIn) {
        if (tag == kVideoWin) {
            // With 50 plain coins and 150 booked under this tag, 50 go to the win and 100 to the
            // multiplier. The minimum keeps the remainder from going negative when less than the
            // plain win was booked.
            const int plain = std::min(row.winGold, gold);
            out["win"] += plain;
            out["video multiplier"] += gold - plain;
        } else {
            out[IncomeSource(tag)] += gold;
        }
    }
    return out;
}

}  // namespace

// Unlisted tags fall under "other". The name "chests" is also looked up by BalanceJson::Summary
// for the chest share, so the two must change together.
std::string IncomeSource(const std::string& walletTag) {
    static const std::map<std::string, std::string> sources = {
        {"end_game_win", "win"},
        {kVideoWin, "video multiplier"},
        {"video_reward_chest_key", "chests"},
        {"lucky_wheel", "wheel"},
        {"gift_box", "gift box"},
        {"iap", "purchases"},
        {"video_reward_end_game", "reward coins"},
    };
    const auto it = sources.find(walletTag);
    return it == sources.end() ? "other" : it->second;
}

void LevelCosts::Add(const BalanceRow& row) {
    deaths += row.deaths;
    revives += row.revives;
    adsRewarded += row.adsRewarded;
    adsInterstitial += row.adsInterstitial;
    adsBanner += row.adsBanner;
    simSeconds += row.simSeconds;
    adSeconds += row.adSeconds;
}

// The values are matched by position, so their order here has to follow the order of the fields.
LevelCosts LevelCosts::Divided(double n) const {
    return {deaths / n,    revives / n,    adsRewarded / n, adsInterstitial / n,
            adsBanner / n, simSeconds / n, adSeconds / n};
}

std::vector<LevelAggregate> Aggregate(const std::vector<BalanceRow>& rows, const std::vector<double>& skills,
                                      const std::vector<std::string>& profiles) {
    struct Sum {
        LevelAggregate a;
        LevelCosts costs;
        double gold = 0.0, speed = 0.0, margin = 0.0, bought = 0.0;
        int races = 0;
        std::map<uint64_t, std::pair<int, int>> perSeed;  // seed: (wins, attempts)
        int firstWins = 0;
        std::map<std::string, double> traps, income, spend, inters;
    };
    // Keying by place in the given lists makes the output follow the order of the options instead
    // of the alphabet. Within a profile and skill the levels come out ascending, which Summary's
    // rolling mean depends on.
    std::map<std::tuple<size_t, size_t, int>, Sum> sums;  // (profile's place, skill's place, level)
    for (const BalanceRow& row : rows) {
        const size_t skill = size_t(std::find(skills.begin(), skills.end(), row.skill) - skills.begin());
        Sum& s = sums[{PlaceOf(profiles, row.profile), skill, row.level}];
        s.a.profile = row.profile;
        s.a.skill = row.skill;
        s.a.level = row.level;
        const bool win = row.result == "win";
        auto& seed = s.perSeed[row.seed];
        seed.first += win ? 1 : 0;
        ++seed.second;
        // Later wins after a loss count in wins but not here; the sum is divided by runs, not
        // attempts.
        if (row.attempt == 1 && win) ++s.firstWins;
        ++s.a.attempts;
        s.a.wins += win ? 1 : 0;
        s.costs.Add(row);
        s.gold += row.gold;
        s.speed += row.speed;
        s.bought += double(row.bought.size());
        for (const auto& [trap, n] : row.deathTraps)
            s.traps[trap] += n;
        for (const auto& [source, gold] : Income(row))
            s.income[source] += gold;
        for (const auto& [tag, gold] : row.goldOut)
            s.spend[tag] += gold;
        for (const auto& [placement, n] : row.interstitials)
            s.inters[placement] += n;
        if (row.players == 2) {
            s.a.race = true;
            if (!row.race.empty()) ++s.a.raceOutcomes[row.race];
            // The margin is signed from the runner's side: winning by 2 seconds once and losing by
            // 3 once averages to -0.5. A race in which the runner died counts as an outcome but
            // adds no margin.
            if (row.race == "runner_first" || row.race == "bot_first") {
                s.margin += row.race == "runner_first" ? row.raceMargin : -row.raceMargin;
                ++s.races;
            }
        }
    }
    std::vector<LevelAggregate> out;
    for (auto& [key, s] : sums) {
        LevelAggregate a = s.a;
        // Counts the distinct seeds that played this level, so runs that did not get this far do
        // not lower the per-run means.
        a.runs = int(s.perSeed.size());
        // An entry in sums exists only because a row created it, so neither attempts nor runs can
        // be zero here.
        a.winRate = double(a.wins) / a.attempts;
        std::vector<double> rates;
        // One rate per run, for the spread between runs. Seeds with 1 win in 1 attempt and 1 in 3
        // give rates of 1 and 0.33, while the pooled win rate above is 2 in 4, or 0.5.
        for (const auto& [seed, wa] : s.perSeed)
            rates.push_back(double(wa.first) / wa.second);
        a.winRateP10 = Quantile(rates, 0.1);
        a.winRateP90 = Quantile(rates, 0.9);
        a.firstTryWinRate = double(s.firstWins) / a.runs;
        a.attemptsPerRun = double(a.attempts) / a.runs;
        a.perAttempt = s.costs.Divided(a.attempts);
        a.perRun = s.costs.Divided(a.runs);
        a.gold = s.gold / a.attempts;
        a.speed = s.speed / a.attempts;
        a.boughtPerRun = s.bought / a.runs;
        // Deaths by trap are per attempt; the income, spending and placement maps below are per
        // run.
        for (const auto& [k, v] : s.traps)
            a.deathTraps[k] = v / a.attempts;
        for (const auto& [k, v] : s.income)
            a.incomePerRun[k] = v / a.runs;
        for (const auto& [k, v] : s.spend)
            a.spendPerRun[k] = v / a.runs;
        for (const auto& [k, v] : s.inters)
            a.interstitialsPerRun[k] = v / a.runs;
        a.raceMargin = s.races ? s.margin / s.races : 0.0;
        out.push_back(std::move(a));
    }
    return out;
}

std::vector<RunShopping> Shopping(const std::vector<BalanceRow>& rows, int lastLevel) {
    std::map<std::tuple<std::string, double, uint64_t>, RunShopping> runs;
    // The map sorts by key, so this list remembers the order in which the runs first appeared.
    std::vector<std::tuple<std::string, double, uint64_t>> order;
    for (const BalanceRow& row : rows) {
        const auto key = std::make_tuple(row.profile, row.skill, row.seed);
        auto [it, fresh] = runs.try_emplace(key);
        if (fresh) {
            order.push_back(key);
            it->second.profile = row.profile;
            it->second.skill = row.skill;
            it->second.seed = row.seed;
        }
        for (const std::string& item : row.bought)
            it->second.bought.emplace_back(row.level, item);
        // Keeps the first level at which the shop was empty. A shopLeft of -1 means no buy on that
        // level and says nothing about the stock.
        if (row.shopLeft == 0 && it->second.dryLevel == 0) it->second.dryLevel = row.level;
    }
    std::vector<RunShopping> out;
    for (const auto& key : order) {
        RunShopping r = runs[key];
        // Counting starts from level 0, so a first buy at level 5 is a gap of 5. Buys at 5 and 12
        // with a last level of 30 give gaps of 5, 7 and 18, so 18 is kept; without buys the gap is
        // lastLevel itself.
        int last = 0;
        for (const auto& [level, item] : r.bought) {
            r.longestGap = std::max(r.longestGap, level - last);
            last = level;
        }
        // Once the shop is empty there is nothing new to buy, and the gap to the end counts as such.
        r.longestGap = std::max(r.longestGap, lastLevel - last);
        out.push_back(std::move(r));
    }
    return out;
}

}  // namespace balance
