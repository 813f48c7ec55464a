#include "game/flow/LevelReport.h"

#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerDataManager.h"
#include "game/run/GameController.h"
#include "game/run/MorphletController.h"
#include "game/run/MorphletLooter.h"

namespace game {
namespace {

struct OpenLevel {
    engine::Handle<GameController> level;
    size_t entry = 0;
    double startTime = 0.0;
    int startFrame = 0;
};

// Coins, time and frames of the level so far.
void Snapshot(LevelReportEntry& entry, const OpenLevel& open, const GameController& level) {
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

LevelReportEntry* Latest() {
    if (!Open().empty()) return &Table()[Open().back().entry];
    return Table().empty() ? nullptr : &Table().back();
}

}  // namespace

void LevelReport::BeginLevel(GameController* level) {
    if (!level) return;
    // Every level still open was left: it ends as it stood at its last death.
    for (const OpenLevel& o : Open()) {
        LevelReportEntry& e = Table()[o.entry];
        e.finished = true;
        e.left = true;
        e.gold_after = CurrentGold();
    }
    Open().clear();
    LevelReportEntry entry;
    entry.display_level = GameManager::Instance ? GameManager::Instance->DataLevel().DisplayLevel() : 0;
    const engine::Scene* scene = level->gameObject()->scene();
    entry.build_index = scene ? scene->buildIndex : -1;
    entry.players = level->numberPlayer;
    Table().push_back(entry);
    Open().push_back({level, Table().size() - 1, engine::Time::unscaledTimeExact, engine::Time::frameCount});
}

void LevelReport::CountDeath(const GameController* level) {
    OpenLevel* open = nullptr;
    if (LevelReportEntry* entry = Find(level, &open)) {
        ++entry->deaths;
        entry->result = "lose";  // unless a revive leads to a win
        Snapshot(*entry, *open, *level);
    }
}

void LevelReport::ReachFinish(const GameController* level) {
    if (LevelReportEntry* entry = Find(level)) entry->reached_finish = true;
}

void LevelReport::RecordForce(const GameController* level, float force) {
    if (LevelReportEntry* entry = Find(level)) entry->force = force;
}

void LevelReport::EndLevel(const GameController* level) {
    OpenLevel* open = nullptr;
    LevelReportEntry* entry = Find(level, &open);
    if (!entry) return;
    entry->finished = true;
    entry->result = level->result == LevelResult::Win ? "win" : "lose";
    Snapshot(*entry, *open, *level);
}

void LevelReport::CountRevive() {
    if (LevelReportEntry* e = Latest()) ++e->revives;
}

void LevelReport::CountAd(bool rewarded) {
    if (LevelReportEntry* e = Latest()) ++(rewarded ? e->ads_rewarded : e->ads_interstitial);
}

void LevelReport::CountBanner() {
    if (LevelReportEntry* e = Latest()) ++e->ads_banner;
}

const std::vector<LevelReportEntry>& LevelReport::Entries() {
    return Table();
}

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
    j["gold_after"] = e.left ? e.gold_after : CurrentGold();
    j["revives"] = e.revives;
    j["ads"] = {{"rewarded", e.ads_rewarded}, {"interstitial", e.ads_interstitial}, {"banner", e.ads_banner}};
    return j;
}

nlohmann::ordered_json LevelReport::FinishedLevelsJson() {
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    for (const LevelReportEntry& e : Table())
        if (e.finished) levels.push_back(ToJson(e));
    return levels;
}

void LevelReport::Clear() {
    Table().clear();
    Open().clear();
}

}  // namespace game
