// BM_LobbyFrameWithCreative: the wall time of each lobby frame of a booted game whose more-games
// panel is fed by a local promotion server. /0: the feed's games name no creative. /1: one game's
// creative is a PNG bomb (a 1024 × 1024 header, 1 GiB of image data in about 1 MB), fetched, decoded
// off the main thread and refused while the lobby runs. /2: the creative is a video of junk bytes,
// fetched, opened by the video decoder and refused. Frames are timed from the lobby's first until the
// refusal is recorded (and for at least 4 s), paced at 60 frames a second. Counters: p50_us, p99_us,
// max_us, frames. Goal: p99 <= 2 ms with a hostile creative, beside the same frame without one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "HostileImages.h"
#include "PromoServer.h"
#include "TempDir.h"
#include "app/EngineSetup.h"
#include "engine/assets/Settings.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Application.h"
#include "engine/store/PlayerPrefs.h"
#include "game/content/GameRegistry.h"
#include "game/flow/ProcessState.h"
#include "game/promo/PromoCache.h"
#include "platform/headless/HeadlessClock.h"

namespace {

double Percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0.0;
    return sorted[std::min(sorted.size() - 1, size_t(p * double(sorted.size() - 1) + 0.5))];
}

std::string Feed(const std::string& creative, int type) {
    return R"({"PackageName":"com.example.morphlet","App":[{"Version":1,"Id":1,"PackageName":"com.maker.bomb",)"
           R"("Name":"Bomb","Description":"d","Url":"https://store.example/x","Creative":")" +
           creative + R"(","Type":)" + std::to_string(type) + "}]}";
}

void BM_LobbyFrameWithCreative(benchmark::State& state) {
    const bool hostile = state.range(0) != 0, video = state.range(0) == 2;
    engine::Debug::SetLogEnabled(false);
    const test_support::TempDir dir("morphlet-bench");
    test_support::PromoServer server;
    static const std::string bomb = test_support::PngBomb(1024, 1024, uint64_t(1) << 30);
    static const std::string junkVideo(256u << 10, '\x42');
    server.Set(Feed(!hostile ? "" : server.Creative(video ? "junk.mp4" : "bomb.png"), video ? 2 : 0),
               {{"bomb.png", bomb}, {"junk.mp4", junkVideo}});
    std::vector<double> frames;
    for (auto _ : state) {
        const std::string data = dir.File("data");
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        game::ResetProcessState();
        engine::PlayerPrefs::Open(data + "/prefs.db");
        engine::Application::persistentDataPath = data;
        engine::Application::SetReachabilityOverride(
            [] { return engine::NetworkReachability::ReachableViaLocalAreaNetwork; });
        engine::Settings::Set("servers.promotion", server.Base());
        engine::Random::InitState(1);
        auto engine = std::make_unique<engine::Engine>();
        app::InstallEngineModules(*engine, false);
        auto backends = std::make_unique<app::HeadlessBackends>(*engine);
        game::RegisterGameScenes();
        engine::SceneManager::LoadScene(0);
        platform::HeadlessClock clock;
        // Paced at 60 frames a second, as a player's device runs: the download and the decode take
        // the real time they take, not a few frames of a headless run.
        const auto first = std::chrono::steady_clock::now();
        const auto until = first + std::chrono::seconds(20);
        for (int frame = 0; std::chrono::steady_clock::now() < until; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            engine->Tick(clock.Next());
            const auto end = std::chrono::steady_clock::now();
            frames.push_back(std::chrono::duration<double, std::micro>(end - start).count());
            std::this_thread::sleep_until(first + std::chrono::microseconds(16667) * (frame + 1));
            const bool settled = !hostile || game::PromoCache::IsRefused("com.maker.bomb", 1);
            if (settled && frame >= 240) break;
        }
        if (hostile && !game::PromoCache::IsRefused("com.maker.bomb", 1)) {
            const std::string why = "the creative was not refused (feed asked " +
                                    std::to_string(server.FeedHits()) + " times, the creative " +
                                    std::to_string(server.Hits(video ? "junk.mp4" : "bomb.png")) + ")";
            state.SkipWithError(why.c_str());
        }
        backends.reset();
        engine.reset();
        engine::PlayerPrefs::Close();
        engine::Application::SetReachabilityOverride(nullptr);
        engine::Application::persistentDataPath.clear();
    }
    std::sort(frames.begin(), frames.end());
    state.counters["frames"] = double(frames.size());
    state.counters["p50_us"] = Percentile(frames, 0.50);
    state.counters["p99_us"] = Percentile(frames, 0.99);
    state.counters["max_us"] = frames.empty() ? 0.0 : frames.back();
}
BENCHMARK(BM_LobbyFrameWithCreative)->Arg(0)->Arg(1)->Arg(2)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
