// BM_HeadlessFrameP99/LEVELS: the wall time of every frame of `morphlet --headless --autoplay
// --skill 1 --seed 1 --levels LEVELS` (30 and 100), run by the app itself and timed around its own
// Engine::Tick, level loads included. Counters: p50_us, p99_us, p999_us, max_us over all frames,
// slow_frames (at least 500 µs), and the report's us_per_frame and rtf beside them.
// Goals: p99 <= 167 µs (1 % of a 60 Hz frame); p99.9 <= 200 µs.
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
        app::AppOptions options = bench::AutoplayOptions(dir, int(state.range(0)));
        frames.clear();
        frames.reserve(size_t(60 * 60 * state.range(0)));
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
    state.counters["p999_us"] = Percentile(frames, 0.999);
    state.counters["slow_frames"] =
        double(frames.end() - std::lower_bound(frames.begin(), frames.end(), 500.0));
    state.counters["max_us"] = frames.empty() ? 0.0 : frames.back();
}

BENCHMARK(BM_HeadlessFrameP99)
    ->Arg(30)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace
