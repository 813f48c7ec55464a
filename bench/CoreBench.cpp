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

}  // namespace
