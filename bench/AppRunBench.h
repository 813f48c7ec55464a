#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "TempDir.h"
#include "app/AppOptions.h"

namespace bench {

// What the app's own report says about one run.
struct AppRun {
    bool ok = false;
    std::string error;
    double simSeconds = 0.0;
    double wallMs = 0.0;
    int frames = 0;
    bool reachedFinish = false;
};

// `--headless --autoplay --skill 1 --seed 1 --levels N` on a fresh data folder inside `dir`, the
// report written inside it.
app::AppOptions AutoplayOptions(const test_support::TempDir& dir, int levels);

// Runs the app in this process as main() would, and reads back its report.
AppRun RunApp(const app::AppOptions& options);

struct AppRunTotals {
    double simSeconds = 0.0, wallMs = 0.0, frames = 0.0;
    int runs = 0;
    void Add(const AppRun& run);
    // sim_seconds, frames, wall_ms, us_per_frame, rtf: means over the runs.
    void Report(benchmark::State& state) const;
};

}  // namespace bench
