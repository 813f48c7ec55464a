// A frame of level 1 in the window front end: the whole game booted as the application boots it
// (local SDKs, the pilot's finger), drawn offscreen at the benchmark's size (540 × 960, and a
// phone's 1080 × 1920) with software GL here, with the edge smoothing `aa` names: 0 off, 1 the
// FXAA filter (the settings file's choice), 2 4× multisampling.
// BM_RenderFrameRun: the pilot presses play and runs; timing starts two seconds into the run and
// covers the next ten seconds of it. BM_RenderFrameLobby: the lobby, untouched, once the loading
// screen has gone. Each frame is events, the game's frame, the draw list, the GL passes and the
// rasterising (glFinish).
// Counters: p50_ms, p99_ms and max_ms of the frames; cpu_ms (all threads' CPU time per frame,
// steadier than wall time on a busy machine); meshes drawn and culled, draw calls; off_screen,
// timed frames not on the screen meant (0 expected); scene_w, the width the 3D scene is drawn at
// (software GL draws it at 540 × 960 on larger windows and scales it up). Goal: p99 ≤ 16.7 ms at 540 × 960 on
// two cores (taskset -c 0,1, LP_NUM_THREADS=2).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "TempDir.h"
#include "app/EngineSetup.h"
#include "app/ScriptedFinger.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/Settings.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "game/common/Resources.h"
#include "game/common/SimplePool.h"
#include "game/content/GameRegistry.h"
#include "game/flow/GameFSM.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelReport.h"
#include "game/flow/ProcessState.h"
#include "game/pilot/AutoPilot.h"
#include "platform/headless/ScriptedInput.h"
#include "platform/sdk/LocalSdks.h"
#include "platform/sdl/WindowSession.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kUntimedFrames = 120;
constexpr int kTimedFrames = 600;
constexpr int kBootFrameLimit = 60 * 30;

enum class Screen { Run, Lobby };

bool On(Screen screen) {
    game::GameManager* manager = game::GameManager::Instance;
    if (!manager || !manager->CurrentLevelManager()) return false;
    const game::GameState state = manager->GameStateController()->CurrentGameState();
    return state == (screen == Screen::Run ? game::GameState::IN_GAME : game::GameState::LOBBY);
}

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Boots on an offscreen window (the pilot runs into the run for Screen::Run), then times
// `state`'s frames.
void TimeFrames(benchmark::State& state, const std::string& dataDir, Screen screen) {
    engine::Engine engine;
    app::InstallEngineModules(engine, true);
    app::HeadlessBackends backends(engine);
    app::ScriptedFinger finger(&backends.input());
    auto sdks = platform::InstallLocalSdks({dataDir, true});
    platform::WindowSession session(engine);
    platform::SessionOptions options;
    options.window.offscreen = true;
    options.window.width = int(state.range(0));
    options.window.height = int(state.range(1));
    options.window.paceFrames = false;
    options.audio = false;
    if (!session.Open(options)) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    game::RegisterGameScenes();
    engine::SceneManager::LoadScene(0);
    if (screen == Screen::Run) game::AutoPilot::Install(finger, {1.f, 1});
    auto frame = [&] {
        session.PumpEvents();
        session.Tick(kFrame);
        glFinish();  // count the rasterising too, not just queuing it
        session.Present();
    };

    // Boot, the loading screen (and the lobby and the first moments of the run), untimed.
    int onFrames = 0;
    for (int i = 0; i < kBootFrameLimit && onFrames < kUntimedFrames; ++i) {
        frame();
        onFrames = On(screen) ? onFrames + 1 : 0;
    }
    if (onFrames < kUntimedFrames) {
        state.SkipWithError(screen == Screen::Run ? "the pilot did not start the run" : "no lobby");
        return;
    }

    std::vector<double> ms;
    ms.reserve(kTimedFrames);
    int offScreen = 0;
    const double cpuStart = ProcessCpuMs();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        offScreen += !On(screen);
    }
    state.counters["cpu_ms"] = (ProcessCpuMs() - cpuStart) / double(ms.size());
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, size_t(double(ms.size()) * 0.99))];
    state.counters["max_ms"] = ms.back();
    const auto& stats = session.renderer().stats();
    state.counters["drawn"] = stats.scene.meshesDrawn;
    state.counters["culled"] = stats.scene.meshesSkipped;
    state.counters["draw_calls"] = stats.scene.drawCalls + stats.ui.drawCalls;
    state.counters["off_screen"] = offScreen;
    state.counters["scene_w"] = session.renderer().sceneWidth();
}

void TimeScreen(benchmark::State& state, Screen screen) {
    engine::Debug::SetLogEnabled(false);
    const test_support::TempDir dir("morphlet-render");
    if (!dir.Valid()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    game::ResetProcessState();
    engine::Settings::Load(std::string(MORPHLET_CONTENT_DIR) + "/config.example.json");
    engine::Settings::Set("ads.instant", true);  // no start-up ad over the lobby
    static const char* const kAntialiasing[] = {"off", "fxaa", "msaa"};
    engine::Settings::Set("graphics.antialiasing", kAntialiasing[std::clamp(int(state.range(2)), 0, 2)]);
    engine::PlayerPrefs::Open(dir.File("prefs.db"));
    engine::Random::InitState(1);
    TimeFrames(state, dir.Path().string(), screen);
    engine::PlayerPrefs::Close();
    game::ResetProcessState();
}

void BM_RenderFrameRun(benchmark::State& state) {
    TimeScreen(state, Screen::Run);
}

void BM_RenderFrameLobby(benchmark::State& state) {
    TimeScreen(state, Screen::Lobby);
}

BENCHMARK(BM_RenderFrameRun)
    ->ArgNames({"w", "h", "aa"})
    ->Args({540, 960, 1})
    ->Args({1080, 1920, 1})
    ->Args({540, 960, 0})
    ->Args({540, 960, 2})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kTimedFrames);
BENCHMARK(BM_RenderFrameLobby)
    ->ArgNames({"w", "h", "aa"})
    ->Args({540, 960, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kTimedFrames);

}  // namespace
