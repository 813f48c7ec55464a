// Cost of one engine frame for a scene of many small behaviours: the per-object overhead of
// the Start/Update/LateUpdate walks, the fixed steps and the scheduler, with trivial work in each.
#include <benchmark/benchmark.h>

#include "engine/core/Core.h"

namespace {

using namespace engine;

// Drifts its transform a little every frame, like a coin bobbing on the track.
class Drifter : public Component {
public:
    void Update() override { transform()->Translate({0.f, 0.f, 0.01f * Time::deltaTime}, Space::World); }
};

void BM_TickObjects(benchmark::State& state) {
    Debug::SetLogEnabled(false);
    Engine engine;
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i)
        GameObject::Create("drifter")->AddComponent<Drifter>();
    engine.Tick(1.f / 60.f);  // Start for all, outside the measurement
    for (auto _ : state)
        engine.Tick(1.f / 60.f);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TickObjects)->Arg(1000);

// Holds state and answers calls, with no frame hook of its own: most of a level's components.
class Passive : public Component {
public:
    int value = 0;
};

// A level's shape: `count` components, one in ten with an Update, and a fifth of the objects inactive
// (pooled effects, the other forms' models). The frame walks should cost by the one in ten, not the
// rest.
void BM_TickMostlyPassive(benchmark::State& state) {
    Debug::SetLogEnabled(false);
    Engine engine;
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject* go = GameObject::Create("object");
        if (i % 10 == 0)
            go->AddComponent<Drifter>();
        else
            go->AddComponent<Passive>();
        if (i % 5 == 4) go->SetActive(false);
    }
    engine.Tick(1.f / 60.f);
    for (auto _ : state)
        engine.Tick(1.f / 60.f);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TickMostlyPassive)->Arg(2000);

}  // namespace
