#pragma once

#include <memory>
#include <string>

#include "RunScenario.h"
#include "engine/assets/Settings.h"
#include "engine/ui/EventSystem.h"
#include "game/flow/Constants.h"
#include "game/flow/PlayerDataManager.h"
#include "game/pilot/DuelPilot.h"
#include "game/pilot/ScreenPilot.h"
#include "game/services/AnalyticsRevenueAds.h"
#include "game/services/AppOpenAdManager.h"
#include "game/ui/UiLose.h"
#include "game/ui/UiWin.h"
#include "platform/sdk/LocalAdMediationSdk.h"
#include "platform/sdk/LocalSdks.h"
#include "platform/sdk/api/PlatformSdks.h"

namespace run_scenario {

// The whole level loop as a player goes through it: the local house ads (playing out within a
// frame, always filled), a player who steers onto the pads and fights the duel, and the screen
// pilot on the win and lose screens and their popups.
class LoopScenario : public RunScenario {
protected:
    void SetUp() override {
        RunScenario::SetUp();
        StartSdks();
        pilot_ = game::ScreenPilot(finger_.get());
    }

    void TearDown() override {
        sdks_.reset();
        RunScenario::TearDown();
    }

    // fillRate 0: no ad ever loads.
    void StartSdks(double fillRate = 1.0) {
        engine::Settings::LoadFromJson({{"ads",
                                         {{"sdk_key", std::string(80, 'k') + "-TEST_"},
                                          {"interstitial_unit", "00000000000000a1"},
                                          {"rewarded_unit", "00000000000000b2"},
                                          {"banner_unit", "00000000000000c3"},
                                          {"fill_rate", fillRate},
                                          {"load_latency_s", 0.1},
                                          {"instant", true}}}});
        sdks_ = platform::InstallLocalSdks({dir_, true});
    }

    // As the application starts again on the same data folder.
    void Restart() {
        finger_.reset();
        backends_.reset();
        sdks_.reset();
        engine_.reset();
        engine::PlayerPrefs::Close();
        game::ResetProcessState();
        ASSERT_TRUE(engine::PlayerPrefs::Open(dir_ + "/prefs.db"));
        engine_ = std::make_unique<engine::Engine>();
        app::InstallEngineModules(*engine_);
        backends_ = std::make_unique<app::HeadlessBackends>(*engine_);
        finger_ = std::make_unique<app::ScriptedFinger>(&backends_->input());
        StartSdks();
        pilot_ = game::ScreenPilot(finger_.get());
    }

    static game::PlayerDataManager& Store() { return *Manager().PlayerDataManager(); }
    static game::UiController& Ui() { return *Manager().UiController(); }
    static int LoadedLevelIndex() {
        return engine::SceneManager::sceneCount() > 1 ? engine::SceneManager::GetSceneAt(1)->buildIndex : -1;
    }
    static bool LobbyReady() {
        game::UiMainLobby* lobby = Ui().UiMainLobby.Get();
        return Manager().CurrentLevelManager() && lobby && lobby->IsShow() &&
               State() == game::GameState::LOBBY;
    }
    int RewardedShows() const { return sdks_->mediation().shows(game::FullScreenAdKind::Rewarded); }
    int InterstitialShows() const { return sdks_->mediation().shows(game::FullScreenAdKind::Interstitial); }

    // The screen pilot and the duel's taps for one frame.
    void ScreensAndDuel() {
        if (duelRelease_) {
            input().Release(kDuelFinger);
            duelRelease_ = false;
        }
        if (pilot_.Update()) return;
        const game::GameState state = State();
        if (Manager().CurrentLevelManager() &&
            (state == game::GameState::IN_GAME || state == game::GameState::REVIVE))
            duel_.Step(Level(), Ui(), [this](engine::Vector2 at) {
                input().Press(kDuelFinger, at);
                duelRelease_ = true;
            });
    }

    // From the lobby (once nothing covers the play button) through play; the run is up to the test.
    void StartFromLobby() {
        ASSERT_TRUE(TickUntil(
            [&] {
                ScreensAndDuel();
                return LobbyReady() && IsFrontMost(*Ui().UiMainLobby->BtnPlay());
            },
            30.f));
        duel_.Reset();
        PressPlay();
        ASSERT_EQ(State(), game::GameState::IN_GAME);
    }

    // Until the level's end screen is up.
    bool UntilEndScreen(float seconds) {
        return TickUntil(
            [&] {
                ScreensAndDuel();
                return Ui().UiWin->IsShow() || Ui().UiLose->IsShow();
            },
            seconds);
    }

    // A whole level played onto passing pads, the duel (or race) won and the win screen left.
    void WinLevel() {
        StartFromLobby();
        std::vector<game::MapControll*> sections = Sections();
        ASSERT_FALSE(sections.empty());
        PlayThrough(*sections.back(), true);
        ASSERT_TRUE(UntilEndScreen(60.f));
        ASSERT_TRUE(Ui().UiWin->IsShow()) << "the level was lost";
        ASSERT_TRUE(TickUntil(
            [&] {
                ScreensAndDuel();
                return LobbyReady();
            },
            30.f));
    }

    static bool IsFrontMost(const engine::Button& button) {
        auto* rect = dynamic_cast<engine::RectTransform*>(button.transform());
        engine::EventSystem* events = engine::EventSystem::current();
        if (!rect || !events) return false;
        for (const engine::GameObject* hit = events->RaycastObject(rect->ScreenCenter()); hit;
             hit = hit->parent())
            if (hit == button.gameObject()) return true;
        return false;
    }

    static constexpr int kDuelFinger = 2;

    std::unique_ptr<platform::LocalSdks> sdks_;
    game::ScreenPilot pilot_{nullptr};
    game::DuelPilot duel_{1};
    bool duelRelease_ = false;
};

}  // namespace run_scenario
