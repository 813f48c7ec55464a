#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Settings.h"
#include "engine/core/Time.h"
#include "platform/sdk/LocalSdks.h"
#include "platform/sdl/WindowSession.h"
#include "scenario/RunScenario.h"

namespace window_scenario {

// The whole game in an offscreen window, on the players' default settings with ads that close at
// once: a start-up ad over the lobby would hide what the tests look at.
class GameWindowScenario : public run_scenario::RunScenario {
protected:
    // `configure` changes settings after the defaults are loaded and before the SDKs read them.
    // Call through ASSERT_NO_FATAL_FAILURE: a machine without an offscreen GL context fails here.
    void OpenGameWindow(const std::function<void()>& configure = {}) {
        engine::Settings::Load(std::string(MORPHLET_CONTENT_DIR) + "/config.example.json");
        engine::Settings::Set("ads.instant", true);
        if (configure) configure();
        sdks_ = platform::InstallLocalSdks({dir_, true});
        platform::SessionOptions options;
        options.window.offscreen = true;
        options.window.width = windowWidth_;
        options.window.height = windowHeight_;
        options.window.paceFrames = false;
        options.audio = false;
        session_ = std::make_unique<platform::WindowSession>(*engine_);
        ASSERT_TRUE(session_->Open(options)) << "no offscreen GL context";
    }
    // Draws one more frame with time stopped, so it shows the same moment as the last one: two such
    // pictures differ only by what the test changed between them.
    platform::FrameImage SameMomentAgain() {
        const float scale = engine::Time::timeScale;
        engine::Time::timeScale = 0.f;
        session_->Present();
        Tick();
        engine::Time::timeScale = scale;
        return session_->ReadFrame();
    }
    void TearDown() override {
        session_.reset();  // gives the engine its headless back ends again
        RunScenario::TearDown();
        sdks_.reset();
        engine::Settings::Clear();
    }

    int windowWidth_ = 540;  // set before OpenGameWindow
    int windowHeight_ = 960;
    std::unique_ptr<platform::LocalSdks> sdks_;
    std::unique_ptr<platform::WindowSession> session_;
};

}  // namespace window_scenario
