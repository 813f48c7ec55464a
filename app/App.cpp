#include "app/App.h"

#include <chrono>

#include "app/AppPaths.h"
#include "app/EngineSetup.h"
#include "app/RunReport.h"
#include "engine/assets/Settings.h"
#include "engine/core/Core.h"
#include "engine/net/Application.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/headless/HeadlessClock.h"

namespace app {

App::App(AppOptions options) : options_(std::move(options)), report_(std::make_unique<RunReport>()) {}

App::~App() {
    Shutdown();
}

bool App::Boot() {
    dataDir_ = AppPaths::DataDir(options_.dataDir);
    AppPaths::EnsureDir(dataDir_);
    engine::Settings::Load(AppPaths::ConfigPath(options_.configPath));
    engine::Application::persistentDataPath = dataDir_;
    engine::Application::SetForcedOffline(options_.offline);
    engine::Random::InitState(options_.seed);
    engine_ = std::make_unique<engine::Engine>();
    InstallEngineModules(*engine_);
    engine::PlayerPrefs::Open(dataDir_ + "/prefs.db");
    if (engine::SceneManager::sceneCountInBuildSettings() == 0)
        engine::SceneManager::RegisterScene(0, "Game", [](engine::Scene&) {});
    return engine::SceneManager::LoadScene(0) != nullptr;
}

bool App::ShouldStop() const {
    if (options_.frames > 0 && engine::Time::frameCount >= options_.frames) return true;
    if (options_.maxSeconds > 0.f && engine::Time::unscaledTime >= options_.maxSeconds) return true;
    if (options_.levels > 0 && report_->levelCount() >= options_.levels) return true;
    return false;
}

int App::Run() {
    if (options_.headless && options_.frames == 0 && options_.levels == 0 && options_.maxSeconds == 0.f) {
        // A headless run must end on its own.
        options_.frames = 600;
        engine::Debug::LogWarning(
            "headless run without --frames, --levels or --max-seconds: stopping after 600 frames");
    }
    if (!Boot()) return 1;
    int rc = RunHeadless();
    Shutdown();
    return rc;
}

int App::RunHeadless() {
    platform::HeadlessClock clock;
    auto start = std::chrono::steady_clock::now();
    while (!ShouldStop())
        engine_->Tick(clock.Next());
    double wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    report_->SetTotals(engine::Time::frameCount, engine::Time::unscaledTimeExact, wallMs);
    if (!options_.reportPath.empty() && !report_->Write(options_.reportPath)) return 1;
    return 0;
}

int App::RunWindow() {
    return RunHeadless();
}

void App::Shutdown() {
    if (!engine_) return;
    engine_.reset();
    engine::PlayerPrefs::Close();
}

}  // namespace app
