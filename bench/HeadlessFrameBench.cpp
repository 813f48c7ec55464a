// BM_HeadlessFrameP99: the wall time of every frame of `morphlet --headless --autoplay --skill 1
// --seed 1 --levels 30`, run by the app itself and timed around its own Engine::Tick. Counters:
// p50_us, p99_us, max_us over all frames, and the report's us_per_frame and rtf beside them.
// Goal: p99 <= 167 µs (1 % of a 60 Hz frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "AppRunBench.h"
#include "engine/core/Debug.h"

namespace {

double Percentile(std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0.0;
    const size_t i = std::min(sorted.size() - 1, size_t(p * double(sorted.size() - 1) + 0.5));
    return sorted[i];
}

void BM_HeadlessFrameP99(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    const test_support::TempDir dir("morphlet-bench");
    if (!dir.Valid()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    std::vector<double> frames;
    bench::AppRunTotals total;
    for (auto _ : state) {
        app::AppOptions options = bench::AutoplayOptions(dir, 30);
        frames.clear();
        frames.reserve(60 * 60 * 30);
        options.onHeadlessFrame = [&frames](double us) { frames.push_back(us); };
        const bench::AppRun run = bench::RunApp(options);
        if (!run.ok) {
            state.SkipWithError(run.error.c_str());
            return;
        }
        state.SetIterationTime(run.wallMs / 1000.0);
        total.Add(run);
    }
    std::sort(frames.begin(), frames.end());
    total.Report(state);
    state.counters["p50_us"] = Percentile(frames, 0.50);
    state.counters["p99_us"] = Percentile(frames, 0.99);
    state.counters["max_us"] = frames.empty() ? 0.0 : frames.back();
}

BENCHMARK(BM_HeadlessFrameP99)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
