#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "FaultServers.h"
#include "engine/core/Engine.h"
#include "engine/net/WebRequests.h"

namespace {

// The frame's network step (the engine's web poll) with 50 requests pending on a loopback server
// that accepts and never answers: what a frame pays while the maker's server is unreachable in the
// worst way. Reports the p99 and the worst step over 10 000 frames.
void BM_NetworkStepBlackHole(benchmark::State& state) {
    constexpr int kFrames = 10000;
    constexpr size_t kPending = 50;
    test_support::FaultServer blackHole(test_support::FaultServer::Kind::BlackHole);
    engine::Engine engine;
    auto* web = engine.AddModule<engine::WebRequests>();
    engine::WebOptions options;
    options.timeoutMs = 10000;
    auto topUp = [&] {
        while (web->pendingCount() < kPending)
            web->Get(
                blackHole.Url("/remote-config"), [](const engine::WebResponse&) {}, options);
    };
    std::vector<double> stepMs;
    stepMs.reserve(kFrames);
    for (auto _ : state) {
        stepMs.clear();
        topUp();
        for (int frame = 0; frame < kFrames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            web->OnWebPoll();
            stepMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            topUp();
        }
    }
    // The first step is the one that hands all 50 new transfers over at once.
    const double first = stepMs.front();
    std::sort(stepMs.begin(), stepMs.end());
    state.counters["first_ms"] = first;
    state.counters["p99_ms"] = stepMs[size_t(stepMs.size() * 0.99)];
    state.counters["max_ms"] = stepMs.back();
    state.counters["median_ms"] = stepMs[stepMs.size() / 2];
    state.counters["pending"] = double(web->pendingCount());
    state.counters["accepted"] = double(blackHole.accepted());
}
BENCHMARK(BM_NetworkStepBlackHole)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
