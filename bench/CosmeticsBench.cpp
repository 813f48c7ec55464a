// The runner's cosmetics in a booted game, as the lobby and the run use them.
// BM_ChangeSkin: one skin change on the runner (all its forms' body parts), alternating between two
//   skins. Counter allocs_per_call: heap allocations per change after the first. Goal: 0.
// BM_PetFollow: one frame of a pet following its standing runner (PetController::Update).
//   Goal: < 5 µs per frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include "TempDir.h"
#include "app/EngineSetup.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "game/content/GameRegistry.h"
#include "game/flow/GameManager.h"
#include "game/flow/ProcessState.h"
#include "game/run/GameController.h"
#include "game/run/MorphletController.h"
#include "game/run/PetController.h"
#include "game/run/SkinCharacterController.h"
#include "platform/headless/HeadlessClock.h"

namespace {

// Counts the heap allocations made while `counting` is set; the other benchmarks pay one load.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// A booted game with its first level in the lobby; `pet` equipped when not -1.
class BootedGame {
public:
    BootedGame(const std::string& dataDir, int pet) {
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        game::ResetProcessState();
        engine::PlayerPrefs::Open(dataDir + "/prefs.db");
        if (pet >= 0) engine::PlayerPrefs::SetInt("DataEquipSkinPET", pet);
        engine::Random::InitState(1);
        engine_ = std::make_unique<engine::Engine>();
        app::InstallEngineModules(*engine_, false);
        backends_ = std::make_unique<app::HeadlessBackends>(*engine_);
        game::RegisterGameScenes();
        engine::SceneManager::LoadScene(0);
        platform::HeadlessClock clock;
        for (int i = 0; i < 600 && !Runner(); ++i)
            engine_->Tick(clock.Next());
    }
    ~BootedGame() {
        backends_.reset();
        engine_.reset();
        engine::PlayerPrefs::Close();
    }
    static game::MorphletController* Runner() {
        game::GameManager* gm = game::GameManager::Instance;
        game::GameController* level = gm ? gm->CurrentLevelManager() : nullptr;
        return level ? level->Player() : nullptr;
    }

private:
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<app::HeadlessBackends> backends_;
};

void BM_ChangeSkin(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    const test_support::TempDir dir("morphlet-bench");
    BootedGame booted(dir.File("data"), -1);
    game::MorphletController* runner = BootedGame::Runner();
    game::SkinCharacterController* skin = runner ? runner->skinInGame.Get() : nullptr;
    if (!skin) {
        state.SkipWithError("no runner skin");
        return;
    }
    skin->ChangeSkin(game::TypeEquipment::SKIN, 1);  // the first change makes the block
    skin->ChangeSkin(game::TypeEquipment::SKIN, 2);
    long calls = 0;
    allocations = 0;
    counting = true;
    for (auto _ : state) {
        skin->ChangeSkin(game::TypeEquipment::SKIN, calls % 2 ? 1 : 2);
        ++calls;
    }
    counting = false;
    state.counters["renderers"] = double(skin->Renderer().size());
    state.counters["allocs_per_call"] = calls ? double(allocations.load()) / double(calls) : 0.0;
}
BENCHMARK(BM_ChangeSkin);

void BM_PetFollow(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    const test_support::TempDir dir("morphlet-bench");
    BootedGame booted(dir.File("data"), 3);
    game::MorphletController* runner = BootedGame::Runner();
    game::PetController* pet = runner ? runner->petController.Get() : nullptr;
    if (!pet) {
        state.SkipWithError("no pet");
        return;
    }
    for (auto _ : state)
        pet->Update();
    benchmark::DoNotOptimize(pet->transform()->position());
}
BENCHMARK(BM_PetFollow);

}  // namespace
