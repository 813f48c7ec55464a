// BM_AutoplayLevel1: one whole `morphlet --headless --autoplay --skill 1 --seed 1 --levels 1` on an
// empty data folder, run by the app itself (its boot, its settings, its loop), so the figure is the
// app's own: the iteration time is the report's wall_ms (the frame loop; the boot is not in it, as
// the report does not time it). Counters from that report: sim_seconds, frames, wall_ms,
// us_per_frame and rtf = sim_seconds / wall seconds, the real-time factor. Goal: rtf >= 1000.
#include <benchmark/benchmark.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "AppRunBench.h"
#include "TempDir.h"
#include "app/App.h"
#include "engine/core/Debug.h"

namespace {

void BM_AutoplayLevel1(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    const test_support::TempDir dir("morphlet-bench");
    if (!dir.Valid()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    bench::AppRunTotals total;
    for (auto _ : state) {
        app::AppOptions options = bench::AutoplayOptions(dir, 1);
        const bench::AppRun run = bench::RunApp(options);
        if (!run.ok) {
            state.SkipWithError(run.error.c_str());
            return;
        }
        if (!run.reachedFinish) state.SkipWithError("the pilot did not reach the finish");
        state.SetIterationTime(run.wallMs / 1000.0);
        total.Add(run);
    }
    total.Report(state);
}

BENCHMARK(BM_AutoplayLevel1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
