// The tween step over a crowd of tweens. Goal (release build): BM_Tween1000, one frame of 1000 move
// tweens, well under 0.5 ms, a few percent of a 60 Hz frame (measured here: ~50 us).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kTweens = 1000;
constexpr float kFrame = 1.f / 60.f;

std::vector<engine::Transform*> MakeTransforms(int n) {
    std::vector<engine::Transform*> out;
    out.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        out.push_back(engine::GameObject::Create("Tweened")->transform());
    return out;
}

// One frame of 1000 endless move tweens: the engine tick with nothing else in the scene.
void BM_Tween1000(benchmark::State& state) {
    engine::Engine engine;
    engine.AddModule<engine::TweenManager>(size_t(kTweens));
    for (engine::Transform* t : MakeTransforms(kTweens))
        engine::Tweens::Move(t, {1, 2, 3}, 1.f).SetLoops(engine::kInfiniteLoops, engine::LoopType::Yoyo);
    for (auto _ : state)
        engine.Tick(kFrame);
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_Tween1000)->Unit(benchmark::kMicrosecond);

// Churn: 1000 short tweens made, run for a frame and killed, as a burst of effects would.
void BM_TweenCreateKill1000(benchmark::State& state) {
    engine::Engine engine;
    engine.AddModule<engine::TweenManager>(size_t(kTweens));
    auto transforms = MakeTransforms(kTweens);
    for (auto _ : state) {
        for (engine::Transform* t : transforms)
            engine::Tweens::MoveX(t, 1.f, 0.5f);
        engine.Tick(kFrame);
        engine::Tweens::KillAll();
        engine.Tick(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenCreateKill1000)->Unit(benchmark::kMicrosecond);

}  // namespace
