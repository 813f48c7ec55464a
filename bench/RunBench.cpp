// One whole headless autoplay of level 1, as `morphlet --headless --autoplay --skill 1 --levels 1`
// plays it on an empty data folder: the game is booted (not timed, as the report does not time it),
// then frames run until the runner has reached the finish trigger and the level has ended.
// Counters: sim_seconds (simulated time, as the report gives it), wall_ms (the frame loop),
// rtf = sim_seconds / wall seconds, the real-time factor, and boot_ms. Goal: rtf >= 1000.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "TempDir.h"
#include "app/EngineSetup.h"
#include "app/ScriptedFinger.h"
#include "engine/assets/DataAssets.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "game/common/Resources.h"
#include "game/common/SimplePool.h"
#include "game/content/GameRegistry.h"
#include "game/flow/LevelReport.h"
#include "game/flow/ProcessState.h"
#include "game/pilot/AutoPilot.h"
#include "platform/headless/HeadlessClock.h"
#include "platform/headless/ScriptedInput.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double simSeconds = 0.0;
    double bootMs = 0.0;
    double loopMs = 0.0;
    int frames = 0;
    bool reachedFinish = false;
};

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Run AutoplayLevelOne(const std::string& dataDir) {
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    game::ResetProcessState();
    engine::PlayerPrefs::Open(dataDir + "/prefs.db");
    engine::Random::InitState(1);
    Run run;
    {
        const Clock::time_point boot = Clock::now();
        engine::Engine engine;
        app::InstallEngineModules(engine, false);
        app::HeadlessBackends backends(engine);
        app::ScriptedFinger finger(&backends.input());
        game::RegisterGameScenes();
        engine::SceneManager::LoadScene(0);
        game::AutoPilot::Install(finger, {1.f, 1});
        run.bootMs = MsSince(boot);

        const Clock::time_point loop = Clock::now();
        platform::HeadlessClock clock;
        constexpr int kFrameLimit = 60 * 600;
        while (game::LevelReport::FinishedLevels() < 1 && engine::Time::frameCount < kFrameLimit)
            engine.Tick(clock.Next());
        run.loopMs = MsSince(loop);
        run.simSeconds = engine::Time::unscaledTimeExact;
        run.frames = engine::Time::frameCount;
        run.reachedFinish =
            !game::LevelReport::Entries().empty() && game::LevelReport::Entries().front().reached_finish;
    }
    engine::PlayerPrefs::Close();
    return run;
}

void BM_AutoplayLevel1(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    const test_support::TempDir dir("morphlet-bench");
    if (!dir.Valid()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    Run total;
    for (auto _ : state) {
        const Run run = AutoplayLevelOne(dir.File("data"));
        state.SetIterationTime(run.loopMs / 1000.0);
        total.simSeconds += run.simSeconds;
        total.bootMs += run.bootMs;
        total.loopMs += run.loopMs;
        total.frames += run.frames;
        if (!run.reachedFinish) state.SkipWithError("the pilot did not reach the finish");
    }
    const double n = double(state.iterations());
    state.counters["sim_seconds"] = total.simSeconds / n;
    state.counters["frames"] = double(total.frames) / n;
    state.counters["wall_ms"] = total.loopMs / n;
    state.counters["boot_ms"] = total.bootMs / n;
    state.counters["rtf"] = total.loopMs > 0.0 ? total.simSeconds / (total.loopMs / 1000.0) : 0.0;
}

BENCHMARK(BM_AutoplayLevel1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
