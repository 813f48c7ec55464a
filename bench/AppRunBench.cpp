/*
 * Runs the app inside the benchmark process and turns the JSON report it writes into numbers. The
 * options fix the seed and skill so that runs can be compared, RunApp yields one AppRun, and
 * AppRunTotals sums them up for the counters.
 */
#include "AppRunBench.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/App.h"

namespace bench {

app::AppOptions AutoplayOptions(const test_support::TempDir& dir, int levels) {
    // Saved data from an earlier iteration would change the run, so the folder goes first. The
    // report lies beside it, not in it.
    std::filesystem::remove_all(dir.File("data"));
    app::AppOptions o;
    o.dataDir = dir.File("data");
    o.headless = true;
    o.autoplay = true;
    o.skill = 1.f;
    o.seed = 1;
    o.levels = levels;
    o.reportPath = dir.File("report.json");
    return o;
}

AppRun RunApp(const app::AppOptions& options) {
    AppRun run;
    if (app::App(options).Run() != 0) {
        run.error = "the app failed (see its log in the data folder)";
        return run;
    }
    std::ifstream in(options.reportPath);
    // Parsing without exceptions: a missing or broken file gives a discarded value, caught by the
    // next test.
    const nlohmann::json report = nlohmann::json::parse(in, nullptr, false);
    if (report.is_discarded() || !report.contains("wall_ms") || !report.contains("frames")) {
        run.error = "the app wrote no usable report";
        return run;
    }
    run.ok = true;
    run.simSeconds = report.value("sim_seconds", 0.0);
    run.wallMs = report.value("wall_ms", 0.0);
    run.frames = report.value("frames", 0);
    // Only the first level's result is kept, however many were played.
    if (report.contains("levels") && report["levels"].is_array() && !report["levels"].empty())
        run.reachedFinish = report["levels"].front().value("reached_finish", false);
    return run;
}

void AppRunTotals::Add(const AppRun& run) {
    simSeconds += run.simSeconds;
    wallMs += run.wallMs;
    frames += run.frames;
    ++runs;
}

// The first three are means per run, the last two ratios of the totals, so long runs weigh more.
// 10,000 frames and 600 simulated seconds in 500 ms give us_per_frame 50 and rtf 1200. Zero totals
// give 0 instead of a division by zero.
void AppRunTotals::Report(benchmark::State& state) const {
    if (runs == 0) return;
    const double n = runs;
    state.counters["sim_seconds"] = simSeconds / n;
    state.counters["frames"] = frames / n;
    state.counters["wall_ms"] = wallMs / n;
    state.counters["us_per_frame"] = frames > 0 ? wallMs * 1000.0 / frames : 0.0;
    state.counters["rtf"] = wallMs > 0.0 ? simSeconds / (wallMs / 1000.0) : 0.0;
}

}  // namespace bench
