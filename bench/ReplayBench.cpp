// Playback of a replay against the run it recorded: the same frames, fed from the file instead of
// the pilot. Both as the app's own report gives them (rtf: simulated seconds per wall second).
#include <benchmark/benchmark.h>

#include "AppRunBench.h"
#include "app/App.h"

namespace {

// 30 levels of the pilot, without (0) and with (1) --record.
void BM_AutoplayRecorded(benchmark::State& state) {
    const test_support::TempDir dir{"morphlet-bench-replay"};
    bench::AppRunTotals totals;
    for (auto _ : state) {
        app::AppOptions o = bench::AutoplayOptions(dir, 30);
        if (state.range(0)) o.recordPath = dir.File("run.replay");
        const bench::AppRun run = bench::RunApp(o);
        if (!run.ok) state.SkipWithError(run.error.c_str());
        totals.Add(run);
    }
    totals.Report(state);
}
BENCHMARK(BM_AutoplayRecorded)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReplayPlayback(benchmark::State& state) {
    const test_support::TempDir dir{"morphlet-bench-replay"};
    app::AppOptions record = bench::AutoplayOptions(dir, int(state.range(0)));
    record.recordPath = dir.File("run.replay");
    if (!bench::RunApp(record).ok) {
        state.SkipWithError("the recording run failed");
        return;
    }
    bench::AppRunTotals totals;
    for (auto _ : state) {
        app::AppOptions o;
        o.headless = true;
        o.replayPath = dir.File("run.replay");
        o.reportPath = dir.File("played.json");
        const bench::AppRun run = bench::RunApp(o);
        if (!run.ok) state.SkipWithError(run.error.c_str());
        totals.Add(run);
    }
    totals.Report(state);
}
BENCHMARK(BM_ReplayPlayback)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
