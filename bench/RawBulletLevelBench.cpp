// BM_RawBulletLevel: the game's physics step beside a bare Bullet world doing the same work. One run
// of `--headless --autoplay --skill 1 --seed 1 --levels 1` records what the game hands Bullet (the
// level's statics, the followers' poses before every step, the dynamic bodies' motion, the sweeps);
// then each iteration plays the level again and, right after each of the game's steps, steps a
// RawBulletReplay of the same step, so both are timed in the same run and the same caches.
// Fragments the game steps outside Bullet have no part in the bare world: their cost counts against
// the game. Counters: game_us and raw_us per step (medians over the iterations' sums), ratio
// (median of game / raw), steps, objects (most at once), sweeps per step, strayed_steps (where the
// bare world's broadphase held another number of pairs than the game's).
// Goal: ratio <= 1.3.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "AppRunBench.h"
#include "LevelPhysicsRecording.h"
#include "RawBulletReplay.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Plays one level with `listener` on the game's physics world from the first frame on.
bench::AppRun PlayLevel(const test_support::TempDir& dir, engine::PhysicsStepListener& listener) {
    app::AppOptions options = bench::AutoplayOptions(dir, 1);
    bool installed = false;
    options.onHeadlessFrame = [&](double) {
        if (installed) return;
        if (engine::PhysicsWorld* world = engine::PhysicsWorld::Find()) world->SetStepListener(&listener);
        installed = true;
    };
    return bench::RunApp(options);
}

// Times every game step and, after it, the bare world's step of the same index.
class SideBySide : public engine::PhysicsStepListener {
public:
    explicit SideBySide(const bench::LevelPhysicsRecording& recording)
        : replay(recording, engine::Time::fixedDeltaTime) {}
    void OnStepBegin() override { began_ = Clock::now(); }
    void OnStepEnd() override {
        const Clock::time_point ended = Clock::now();
        game += ended - began_;
        replay.Step(steps++);
        raw += Clock::now() - ended;
    }

    Clock::duration game{}, raw{};
    size_t steps = 0;
    bench::RawBulletReplay replay;

private:
    Clock::time_point began_;
};

void BM_RawBulletLevel(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    const test_support::TempDir dir("morphlet-bench");
    if (!dir.Valid()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    bench::LevelPhysicsRecording recording;
    {
        bench::LevelPhysicsRecorder recorder(recording);
        if (const bench::AppRun run = PlayLevel(dir, recorder); !run.ok) {
            state.SkipWithError(run.error.c_str());
            return;
        }
    }
    std::vector<double> gameUs, rawUs, ratios;
    size_t steps = 0, mismatches = 0;
    for (auto _ : state) {
        SideBySide side(recording);
        if (const bench::AppRun run = PlayLevel(dir, side); !run.ok) {
            state.SkipWithError(run.error.c_str());
            return;
        }
        if (side.steps != recording.steps.size()) {
            state.SkipWithError("the level played differently from its recording");
            return;
        }
        const double game = std::chrono::duration<double, std::micro>(side.game).count();
        const double raw = std::chrono::duration<double, std::micro>(side.raw).count();
        state.SetIterationTime(game / 1e6);
        gameUs.push_back(game);
        rawUs.push_back(raw);
        ratios.push_back(raw > 0.0 ? game / raw : 0.0);
        steps = side.steps;
        mismatches = side.replay.mismatches();
    }
    size_t sweeps = 0;
    for (const auto& step : recording.steps)
        sweeps += step.sweeps.size();
    const double n = steps > 0 ? double(steps) : 1.0;
    state.counters["game_us"] = Median(gameUs) / n;
    state.counters["raw_us"] = Median(rawUs) / n;
    state.counters["ratio"] = Median(ratios);
    state.counters["steps"] = double(steps);
    state.counters["objects"] = double(recording.MostObjects());
    state.counters["sweeps"] = double(sweeps) / n;
    state.counters["strayed_steps"] = double(mismatches);
}

BENCHMARK(BM_RawBulletLevel)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);

}  // namespace
