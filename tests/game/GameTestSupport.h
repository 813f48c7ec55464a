#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "TempDir.h"
#include "engine/assets/DataAssets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/net/Application.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "game/common/Resources.h"
#include "game/common/SimplePool.h"
#include "game/content/GameRegistry.h"
#include "game/flow/GameManager.h"
#include "game/flow/LocalDateTime.h"
#include "game/flow/ProcessState.h"
#include "game/services/BriskoRemoteConfig.h"
#include "platform/sdk/api/IRemoteConfigSdk.h"

namespace game_test {

// The remote-configuration SDK as a table of activated values; its defaults apply at once.
class RemoteTable : public game::IRemoteConfigSdk {
public:
    std::map<std::string, std::string> values;
    void SetDefaultsAsync(const std::map<std::string, std::string>&, std::function<void()> done) override {
        done();
    }
    void FetchAsync(std::chrono::seconds, std::function<void(game::AsyncOutcome)> done) override {
        done(game::AsyncOutcome::Completed);
    }
    void ActivateAsync(std::function<void(bool)> done) override { done(false); }
    game::RemoteConfigInfo Info() const override { return {game::LastFetchStatus::Success}; }
    bool HasKey(const std::string& key) const override { return values.count(key) > 0; }
    std::string GetString(const std::string& key) const override { return values.at(key); }
    std::optional<bool> GetBool(const std::string& key) const override {
        const std::string& v = values.at(key);
        if (v == "true") return true;
        if (v == "false") return false;
        return std::nullopt;
    }
};

using test_support::TempDir;

// Every test gets a fresh engine (with audio and tweens) and an empty preference store file; the
// game's process-wide tables are reset around it.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::ResetProcessState();
        ASSERT_TRUE(engine::PlayerPrefs::Open(dir_.File("prefs.db")));
        engine::PlayerPrefs::DeleteAll();
        engine_ = std::make_unique<engine::Engine>();
        audio_ = engine_->AddModule<engine::AudioSystem>();
        engine::Tweens::Init();
        engine::Random::InitState(1);
    }

    void TearDown() override {
        engine::Debug::StopCapture();
        engine_.reset();
        engine::PlayerPrefs::Close();
        game::ResetProcessState();
    }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine_->Tick(kFrame);
    }
    void TickSeconds(float seconds) { Tick(int(seconds / kFrame + 0.5f)); }

    // The whole game as the application starts it: every scene registered, the game scene loaded,
    // then frames until the first level scene has reported.
    void BootGame(int frames = 3) {
        game::RegisterGameScenes();
        engine::SceneManager::LoadScene(game::GameRegistry::kGameSceneIndex);
        Tick(frames);
    }

    static game::GameManager& Manager() { return *game::GameManager::Instance; }
    static int LoadedLevelIndex() {
        return engine::SceneManager::sceneCount() > 1 ? engine::SceneManager::GetSceneAt(1)->buildIndex : -1;
    }

    static constexpr float kFrame = 1.f / 60.f;

    TempDir dir_;
    std::unique_ptr<engine::Engine> engine_;
    engine::AudioSystem* audio_ = nullptr;
};

}  // namespace game_test
