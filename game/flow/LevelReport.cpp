/*
 * Keeps a table of level entries and a list of the levels still open, and fills both from game
 * events. LevelBegan closes whatever was open and adds a new entry; deaths, finishes and hits find
 * their entry through the controller they carry, while ads, gold, purchases and revives go to the
 * latest one. An entry is marked finished when its level ends, but left only when the next level
 * begins. The JSON functions read the table without changing it, and both lists outlast the scenes
 * until Clear.
 */
#include "game/flow/LevelReport.h"

#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/data/GameConfig.h"
#include "game/flow/GameEvents.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerDataManager.h"
#include "game/run/GameController.h"
#include "game/run/MorphletController.h"
#include "game/run/MorphletLooter.h"
#include "game/ui/CosmeticsLedger.h"

namespace game {
namespace {

// Ties a running controller to its row and to the clock readings taken when it reported. The row
// is an index, not a pointer, because the table may move its elements as it grows.
struct OpenLevel {
    engine::Handle<GameController> level;
    size_t entry = 0;
    double startTime = 0.0;
    int startFrame = 0;
};

// Coins, time and frames of the level so far.
void Snapshot(LevelReportEntry& entry, const OpenLevel& open, const GameController& level) {
    // Overwrites the figures instead of adding to them, so it can run at each death and again at
    // the end, with the last call standing. Without a runner or looter the coins become 0.
    const MorphletController* runner = level.Player();
    const MorphletLooter* looter = runner ? runner->morphletLooter.Get() : nullptr;
    entry.coins = looter ? looter->GetCollectedCoin() : 0;
    entry.sim_seconds = engine::Time::unscaledTimeExact - open.startTime;
    entry.frames = engine::Time::frameCount - open.startFrame;
}

std::vector<LevelReportEntry>& Table() {
    static std::vector<LevelReportEntry> entries;
    return entries;
}

std::vector<OpenLevel>& Open() {
    static std::vector<OpenLevel> open;
    return open;
}

// Gives null for a level that is no longer open, so late events from it are ignored. The pointers
// lead into the two vectors and hold only until BeginLevel or Clear changes them.
LevelReportEntry* Find(const GameController* level, OpenLevel** where = nullptr) {
    if (!level) return nullptr;
    for (OpenLevel& o : Open())
        if (o.level.Get() == level) {
            if (where) *where = &o;
            return &Table()[o.entry];
        }
    return nullptr;
}

int CurrentGold() {
    GameManager* gm = GameManager::Instance;
    PlayerDataManager* store = gm ? gm->PlayerDataManager() : nullptr;
    return store ? store->GetGold() : 0;
}

// Null only before the first level or after Clear, so callers must test it.
LevelReportEntry* Latest() {
    if (!Open().empty()) return &Table()[Open().back().entry];
    return Table().empty() ? nullptr : &Table().back();
}

void BeginLevel(GameController* level) {
    if (!level) return;
    // Every level still open was left: it ends as it stood at its last death.
    for (const OpenLevel& o : Open()) {
        LevelReportEntry& e = Table()[o.entry];
        // The result is not touched here: a level left with neither a death nor an end keeps it
        // empty, which ToJson writes as "none".
        e.finished = true;
        e.left = true;
        // Fixes the wallet's amount for this entry, so that gold earned in later levels does not
        // show in it.
        e.gold_after = CurrentGold();
    }
    Open().clear();
    LevelReportEntry entry;
    entry.display_level = GameManager::Instance ? GameManager::Instance->DataLevel().DisplayLevel() : 0;
    const engine::Scene* scene = level->gameObject()->scene();
    entry.build_index = scene ? scene->buildIndex : -1;
    entry.players = level->numberPlayer;
    entry.speed = level->gameConfig ? level->gameConfig->BaseSpeed : 0.f;
    Table().push_back(entry);
    // The row index is the table's size less one, so the entry must be pushed before this line.
    Open().push_back({level, Table().size() - 1, engine::Time::unscaledTimeExact, engine::Time::frameCount});
}

void CountDeath(const game_event::RunnerDied& died) {
    OpenLevel* open = nullptr;
    if (LevelReportEntry* entry = Find(died.level, &open)) {
        ++entry->deaths;
        ++entry->death_traps[std::string(TypeTrapName(died.trap))];
        // Two players make the level a race, and a death decides it for now; RecordRaceFinish may
        // still replace this text.
        if (entry->players == 2) entry->race = "runner_died";
        entry->result = "lose";  // unless a revive leads to a win
        Snapshot(*entry, *open, *died.level);
    }
}

void EndLevel(const GameController* level) {
    OpenLevel* open = nullptr;
    LevelReportEntry* entry = Find(level, &open);
    if (!entry) return;
    entry->finished = true;
    // Replaces the "lose" that an earlier, revived death may have written.
    entry->result = level->result == LevelResult::Win ? "win" : "lose";
    Snapshot(*entry, *open, *level);
}

void CountAd(const game_event::AdShown& ad) {
    LevelReportEntry* e = Latest();
    if (!e) return;
    // The condition picks which of the two counters is raised, since the increment applies to the
    // chosen field itself.
    ++(ad.rewarded ? e->ads_rewarded : e->ads_interstitial);
    if (!ad.rewarded) ++e->interstitials[ad.placement.empty() ? "none" : ad.placement];
}

void RecordRaceFinish(const game_event::RaceFinished& race) {
    LevelReportEntry* entry = Find(race.level);
    // The first recorded finish stands and repeats are dropped. A "runner_died" gives way, because
    // a revived runner can still go on to finish.
    if (!entry || (!entry->race.empty() && entry->race != "runner_died")) return;
    entry->race = race.runnerFirst ? "runner_first" : "bot_first";
    // Rounds to thousandths of a second: 1.23456 becomes 1.235.
    entry->race_margin = std::round(race.marginSeconds * 1e3) / 1e3;
}

void CountGold(const game_event::GoldChanged& change) {
    LevelReportEntry* e = Latest();
    if (!e || change.amount == 0) return;
    // Payments arrive as negative amounts and are stored as positive totals: -300 adds 300 to
    // gold_out under its tag.
    if (change.amount > 0)
        e->gold_in[change.tag] += change.amount;
    else
        e->gold_out[change.tag] -= change.amount;
}

// With how many items sold for coins are left unowned after the buy.
void CountPurchase(const game_event::ItemBought& buy) {
    LevelReportEntry* e = Latest();
    if (!e) return;
    // The JSON library reads a list of pairs that each start with a string as an object, so this
    // appends one object with three keys.
    e->bought.push_back({{"type", buy.type}, {"id", buy.id}, {"gold", buy.gold}});
    e->shop_left = CosmeticsLedger::CoinItemsLeft();
}

}  // namespace

// The runner's own deeds count; the bot's do not. What happens between levels (revives, ads, gold)
// goes to the level being played, or to the last one while the next loads.
void LevelReport::Listen(GameEvents& events) {
    using namespace game_event;
    events.Listen<LevelBegan>([](const LevelBegan& e) { BeginLevel(e.level); });
    events.Listen<RunnerDied>([](const RunnerDied& e) {
        if (!e.bot) CountDeath(e);
    });
    events.Listen<FinishReached>([](const FinishReached& e) {
        if (LevelReportEntry* entry = e.bot ? nullptr : Find(e.level)) entry->reached_finish = true;
    });
    events.Listen<DuelHit>([](const DuelHit& e) {
        if (LevelReportEntry* entry = e.bot ? nullptr : Find(e.level)) entry->force = e.force;
    });
    events.Listen<RaceFinished>(RecordRaceFinish);
    events.Listen<LevelEnded>([](const LevelEnded& e) {
        if (!e.bot) EndLevel(e.level);
    });
    events.Listen<RunnerRevived>([](const RunnerRevived&) {
        if (LevelReportEntry* e = Latest()) ++e->revives;
    });
    events.Listen<AdShown>(CountAd);
    events.Listen<BannerShown>([](const BannerShown&) {
        if (LevelReportEntry* e = Latest()) ++e->ads_banner;
    });
    events.Listen<WinGoldOffered>([](const WinGoldOffered& e) {
        if (LevelReportEntry* entry = Latest()) entry->win_gold = e.gold;
    });
    events.Listen<GoldChanged>(CountGold);
    events.Listen<ItemBought>(CountPurchase);
}

const std::vector<LevelReportEntry>& LevelReport::Entries() {
    return Table();
}

// Counts the left mark, not the finished one: a level just won is not counted until the next one
// begins.
int LevelReport::FinishedLevels() {
    int n = 0;
    for (const LevelReportEntry& e : Table())
        n += e.left ? 1 : 0;
    return n;
}

nlohmann::ordered_json LevelReport::ToJson(const LevelReportEntry& e) {
    nlohmann::ordered_json j;
    j["display_level"] = e.display_level;
    j["build_index"] = e.build_index;
    j["players"] = e.players;
    j["reached_finish"] = e.reached_finish;
    j["result"] = e.result.empty() ? "none" : e.result;
    // Four places are all the bar can tell apart; a float printed in full reads as noise.
    if (e.force)
        j["force"] = std::round(double(*e.force) * 1e4) / 1e4;
    else
        j["force"] = nullptr;
    j["deaths"] = e.deaths;
    j["coins"] = e.coins;
    j["sim_seconds"] = e.sim_seconds;
    j["frames"] = e.frames;
    // Until the level is left there is no fixed amount, so the wallet is read at each call and the
    // number can differ between two reports.
    j["gold_after"] = e.left ? e.gold_after : CurrentGold();
    j["revives"] = e.revives;
    j["ads"] = {{"rewarded", e.ads_rewarded}, {"interstitial", e.ads_interstitial}, {"banner", e.ads_banner}};
    j["interstitials"] = e.interstitials;
    j["death_traps"] = e.death_traps;
    j["speed"] = std::round(double(e.speed) * 1e3) / 1e3;
    // Both race keys are absent when no race outcome was recorded, so readers must allow for that.
    // The margin is null if the runner died and no finish was recorded.
    if (!e.race.empty()) {
        j["race"] = e.race;
        j["race_margin"] = e.race_margin ? nlohmann::ordered_json(*e.race_margin) : nullptr;
    }
    j["win_gold"] = e.win_gold;
    j["gold_in"] = e.gold_in;
    j["gold_out"] = e.gold_out;
    j["bought"] = e.bought;
    j["shop_left"] = e.shop_left ? nlohmann::ordered_json(*e.shop_left) : nullptr;
    return j;
}

nlohmann::ordered_json LevelReport::FinishedLevelsJson() {
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    for (const LevelReportEntry& e : Table())
        if (e.finished) levels.push_back(ToJson(e));
    return levels;
}

// Skips a level that has ended but is still open, which FinishedLevelsJson includes, so gold_after
// is a fixed amount in each entry here.
nlohmann::ordered_json LevelReport::LeftLevelsJson() {
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    for (const LevelReportEntry& e : Table())
        if (e.left) levels.push_back(ToJson(e));
    return levels;
}

// Both lists must be emptied together, since an open level's index would otherwise point past the
// end of the table.
void LevelReport::Clear() {
    Table().clear();
    Open().clear();
}

}  // namespace game
