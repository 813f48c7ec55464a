#pragma once

#include <map>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputModule.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/duel/ForceBar.h"
#include "game/flow/PlayerDataManager.h"
#include "game/run/GameController.h"
#include "game/run/MorphletController.h"
#include "game/run/MorphletLooter.h"
#include "game/ui/PopupDialogCanvas.h"
#include "game/ui/PopupRewardEndGame.h"
#include "game/ui/UiController.h"
#include "game/ui/UiLose.h"
#include "game/ui/UiMainLobby.h"
#include "game/ui/UiTop.h"
#include "game/ui/UiWin.h"
#include "platform/sdk/api/IRemoteConfigSdk.h"

namespace game_test {

// The whole game as it boots (the game scene and the first level), with a player's taps through the
// event system and the mediation SDK played by the test: a video is ready when the test says so and
// pays when the test grants it.
class ScreenLoopTest : public GameTest, protected AdsSdkSetup {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine_->AddModule<engine::InputModule>();
        events_ = engine_->AddModule<engine::EventSystem>();
        InstallAdsSdks(false);
        game::PlatformSdks::SetRemoteConfig(&remote);  // the platform starts it with the game
    }

    // Boots and lets the start-up overlay fade, so taps reach the screens.
    void Boot() {
        BootGame();
        mediation.FinishInitialization();
        TickSeconds(6.f);
    }

    // Remote values in force from now on.
    void Remote(const std::string& key, const std::string& value) {
        remote.values[key] = value;
        game::BriskoRemoteConfig::SetSdk(&remote);
        game::BriskoRemoteConfig::RemoteConfigFirebaseInit();
    }

    static game::UiController& Ui() { return *Manager().UiController(); }
    static game::UiWin& Win() { return *Ui().UiWin.Get(); }
    static game::UiLose& Lose() { return *Ui().UiLose.Get(); }
    static game::UiMainLobby& Lobby() { return *Ui().UiMainLobby.Get(); }
    static game::UiTop& Top() { return *Ui().UiTop.Get(); }
    static game::PopupRewardEndGame& RewardPopup() { return *Ui().PopupRewardEndGame.Get(); }
    static game::PlayerDataManager& Store() { return *Manager().PlayerDataManager(); }
    static game::GameController& Level() { return *Manager().CurrentLevelManager(); }
    static game::MorphletController& Runner() { return *Level().Player(); }
    static game::GameState State() { return Manager().GameStateController()->CurrentGameState(); }
    static int Gold() { return Store().GetGold(); }
    static std::string Message() {
        game::PopupDialogCanvas* dialog = game::PopupDialogCanvas::Instance();
        return dialog && dialog->isShow() ? dialog->text->text : "";
    }
    static bool Shown(const engine::Component* widget) {
        return widget && widget->gameObject()->activeInHierarchy();
    }

    // A player's tap on the widget; the click lands during the second frame.
    void Press(engine::Selectable* widget) {
        ASSERT_TRUE(events_->Click(widget));
        Tick(2);
    }

    void VideoReady(bool ready) { mediation.Ready(game::FullScreenAdKind::Rewarded) = ready; }
    void InterstitialReady(bool ready) { mediation.Ready(game::FullScreenAdKind::Interstitial) = ready; }
    // The SDK reports the video's reward and the video's end.
    void GrantVideo() {
        const std::string unit = "00000000000000b2";
        auto& events = mediation.Events(game::FullScreenAdKind::Rewarded);
        events.rewardReceived(unit, {"reward", 1}, mediation.Info(unit));
        events.hidden(unit, mediation.Info(unit));
    }
    std::vector<std::string> Shows(game::FullScreenAdKind kind) const {
        std::vector<std::string> placements;
        for (const auto& show : mediation.shows)
            if (show.kind == kind) placements.push_back(show.placement);
        return placements;
    }

    // The force bar as the player stopped it at force f (1 at the centre, 0 at either end).
    static void StopForceBarAt(float f) {
        game::ForceBar& bar = *Ui().ForceBar.Get();
        bar.positionLocal = (1.f - f) * bar.MaxPosition;
    }

    // The level is won as the runner's victory ends it: the end-game state opens the win screen
    // with the collected coins plus 100.
    void WinLevel(int coins = 0) {
        Manager().StartCurrentLevel();
        Runner().morphletLooter->numberCoin = coins;
        Level().result = game::LevelResult::Win;
        Manager().EndCurrentLevel(game::LevelResult::Win);
    }
    // The runner dies where it stands; after the death pause the lose screen opens.
    void DieInRun() {
        if (State() == game::GameState::LOBBY) Manager().StartCurrentLevel();
        Runner().Die();
        TickSeconds(1.6f);
    }
    // Frames until the next level has reported and the lobby is up again.
    void UntilLobby() {
        for (int i = 0; i < 600 && !(Manager().CurrentLevelManager() && Lobby().IsShow()); ++i)
            Tick();
        ASSERT_TRUE(Lobby().IsShow());
    }

    RemoteTable remote;
    engine::EventSystem* events_ = nullptr;
};

}  // namespace game_test
