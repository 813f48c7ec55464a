/*
 * Boots the whole game and walks it through its states: loading, lobby, run, win, loss, revive and
 * pause. Tests act through the game manager and its controllers, then read back the state, the
 * visible screens, the music clip and the global time scale. Time moves by ticking frames, so
 * delays and the network check are tested by stopping just short of a limit and then stepping past
 * it. Network reachability, remote values and the saved record are supplied by the tests; a saved
 * record has to be stored before the game boots.
 */
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "game/common/PrefabStorage.h"
#include "game/common/SoundManager.h"
#include "game/common/TimeScale.h"
#include "game/flow/GameReport.h"
#include "game/flow/PlayerDataManager.h"
#include "game/run/GameController.h"
#include "game/run/MorphletController.h"
#include "game/run/MorphletLooter.h"
#include "game/ui/UiController.h"
#include "game/ui/UiLose.h"
#include "game/ui/UiMainLobby.h"
#include "game/ui/UiWin.h"
#include "platform/sdk/api/IRemoteConfigSdk.h"

namespace game_test {
namespace {

using game::GameState;

class GameFlowTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The lambda reads the flag at each call, so a test goes offline or online by assigning
        // online_ with nothing to register again.
        engine::Application::SetReachabilityOverride([this] {
            return online_ ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                           : engine::NetworkReachability::NotReachable;
        });
    }
    game::UiController& Ui() { return *Manager().UiController(); }
    // Dereferences the manager's pointer, which is null while the level is loading; use it after
    // the load has finished.
    game::GameController& Level() { return *Manager().CurrentLevelManager(); }
    GameState State() { return Manager().GameStateController()->CurrentGameState(); }
    engine::AudioClipPtr MusicClip() { return game::SoundManager::Instance()->bgMusic->clip(); }
    engine::GameObject* Popup() { return Ui().PopupCheckInternet.Get(); }

    bool online_ = true;
};

TEST_F(GameFlowTest, TheLevelReportsAndTheLobbyIsShownWithItsTrack) {
    // Stops the boot while the level is still loading, so the loading screen can be seen; the Tick
    // below completes the load.
    BootGame(1);
    EXPECT_TRUE(Manager().IsLevelLoading());
    EXPECT_TRUE(Ui().Loading->activeSelf());
    EXPECT_EQ(Manager().CurrentLevelManager(), nullptr);
    Tick();
    EXPECT_FALSE(Manager().IsLevelLoading());
    EXPECT_FALSE(Ui().Loading->activeSelf());
    EXPECT_TRUE(Ui().UiMainLobby->IsShow());
    EXPECT_EQ(Ui().UiMainLobby->txtCurentLevel->text, "LEVEL 1");
    EXPECT_EQ(State(), GameState::LOBBY);
    EXPECT_EQ(MusicClip(), game::SoundManager::Instance()->soundData->AudioBgs[0]);
    EXPECT_EQ(engine::Time::targetFrameRate, 60);
}

TEST_F(GameFlowTest, PlayStartsTheRunWithTheTrackOfTheDisplayLevelsParity) {
    BootGame();
    game::UiMainLobby& lobby = *Ui().UiMainLobby.Get();
    // Goes through the button's handler, not the manager, so the lobby's own hiding is covered
    // too.
    lobby.OnClickBtnPlay();
    EXPECT_EQ(State(), GameState::IN_GAME);
    EXPECT_TRUE(Level().isStartGame);
    EXPECT_FALSE(lobby.IsShow());
    EXPECT_FALSE(lobby.BtnPlay()->gameObject()->activeSelf());
    EXPECT_EQ(MusicClip(), game::SoundManager::Instance()->soundData->AudioBgs[2]);  // display level 1 is odd

    // The next load brings the play button back.
    Manager().LoadLevel();
    EXPECT_TRUE(lobby.BtnPlay()->gameObject()->activeSelf());
}

TEST_F(GameFlowTest, AWinOpensTheWinScreenWithTheCollectedGoldPlusOneHundred) {
    BootGame();
    Manager().StartCurrentLevel();
    game::MorphletController* runner = Level().Player();
    ASSERT_NE(runner, nullptr);
    // Sets the coin count directly instead of having the runner collect coins.
    runner->morphletLooter->numberCoin = 7;
    Level().result = game::LevelResult::Win;
    Manager().EndCurrentLevel(game::LevelResult::Win);

    EXPECT_EQ(State(), GameState::END_GAME);
    EXPECT_TRUE(Ui().UiWin->IsShow());
    // 7 coins at 20 each plus the fixed 100 give 240.
    EXPECT_EQ(Ui().UiWin->_gold, 7 * 20 + 100);  // CoinAddInGame of content/GameConfig.json
    EXPECT_FALSE(Ui().UiLose->IsShow());
    EXPECT_EQ(Manager().DataLevel().DisplayLevel(), 2);
}

TEST_F(GameFlowTest, ADeathOpensTheLoseScreenAndAReviveReturnsTheRunnerToItsRevivePoint) {
    BootGame();
    Manager().StartCurrentLevel();
    game::MorphletController* runner = Level().Player();
    // The revive point lies at height 6, but the runner is expected at 4.7: x and z come from the
    // point, the height does not.
    runner->SetPositionRevive({0.f, 6.f, 42.f});
    // The state change below carries no result, so the outcome has to be on the level before
    // END_GAME is entered.
    Level().result = game::LevelResult::Lose;
    Level().isEndGame = true;
    Manager().GameStateController()->ChangeState(GameState::END_GAME);
    EXPECT_TRUE(Ui().UiLose->IsShow());
    EXPECT_FALSE(Ui().UiWin->IsShow());
    EXPECT_EQ(MusicClip(), game::SoundManager::Instance()->soundData->AudioLose);

    Manager().Revive();
    EXPECT_EQ(State(), GameState::REVIVE);
    EXPECT_EQ(runner->transform()->position(), (engine::Vector3{0.f, 4.7f, 42.f}));
    // The revive must also clear the outcome and the end flag, or the resumed run would still
    // count as lost.
    EXPECT_EQ(Level().result, game::LevelResult::NotDecided);
    EXPECT_FALSE(Level().isEndGame);
}

TEST_F(GameFlowTest, ADelayedEndgameWaitsHalfASecondOfGameTime) {
    BootGame();
    Manager().StartCurrentLevel();
    Level().result = game::LevelResult::Win;
    Manager().DelayedEndgame(game::LevelResult::Win);
    // 0.4 s is short of the half second; the further 0.15 s makes 0.55 s and passes it.
    TickSeconds(0.4f);
    EXPECT_EQ(State(), GameState::IN_GAME);
    TickSeconds(0.15f);
    EXPECT_EQ(State(), GameState::END_GAME);
    EXPECT_EQ(Manager().DataLevel().Level(), 2);
}

TEST_F(GameFlowTest, ResumeGivesTheJoystickBackOnlyDuringARun) {
    BootGame();
    engine::Joystick* stick = engine::Joystick::Find("Movement");
    ASSERT_NE(stick, nullptr);
    // Time returns to 1 after Resume in all four states; what differs is the joystick, which comes
    // back in the two states where the runner is played.
    const struct {
        GameState state;
        bool enabledAfterResume;
    } cases[] = {{GameState::LOBBY, false},
                 {GameState::IN_GAME, true},
                 {GameState::END_GAME, false},
                 {GameState::REVIVE, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.state));
        // The state is set before Pause, so that Resume finds the state of this row.
        Manager().GameStateController()->ChangeState(c.state);
        Manager().Pause();
        EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.f);
        EXPECT_FALSE(stick->enabled());
        Manager().Resume();
        EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.f);
        EXPECT_EQ(stick->enabled(), c.enabledAfterResume);
    }
}

TEST_F(GameFlowTest, LosingTheNetworkFreezesTheGameBehindThePopupUntilItReturns) {
    BootGame();
    online_ = false;
    // The first check is due after 5 s: 4.8 s stays below it, and the next 0.3 s reaches 5.1 s.
    TickSeconds(4.8f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.f);  // not checked yet
    TickSeconds(0.3f);
    EXPECT_TRUE(Manager().isNointernet);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.f);
    EXPECT_TRUE(Popup()->activeSelf());
    // While offline the check interval drops from 5 s to 1 s, so the game notices the returning
    // network quickly; it goes back to 5 s once online.
    EXPECT_FLOAT_EQ(Manager().timeToCheckInternet, 1.f);

    online_ = true;
    TickSeconds(1.05f);  // the offline interval runs on real time
    EXPECT_FALSE(Manager().isNointernet);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.f);
    EXPECT_FALSE(Popup()->activeSelf());
    EXPECT_FLOAT_EQ(Manager().timeToCheckInternet, 5.f);
}

TEST_F(GameFlowTest, TheCheckRestoresTimeOnlyWhenItFrozeIt) {
    BootGame();
    Manager().Pause();  // the settings screen
    // Long enough for a check that finds the network up. Such a check must not set the scale back
    // to 1, because the pause put it at 0.
    TickSeconds(5.1f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.f);
    EXPECT_FALSE(Popup()->activeSelf());
}

// Each reason to stop or slow game time is lifted alone: the network coming back leaves the
// settings screen's pause in force, and closing the settings screen leaves an offline freeze.
TEST_F(GameFlowTest, EachReasonToStopTimeIsLiftedAlone) {
    BootGame();
    // Pause and Resume go through the manager, the network steps through the reachability flag,
    // and slow motion and ads directly through the time scale holds.
    enum Step { Pause, Resume, Offline, Online, SlowDown, SlowEnd, AdShown, AdClosed };
    const struct {
        const char* name;
        std::vector<std::pair<Step, float>> steps;  // a step and the time scale after it
    } cases[] = {
        {"the network returns under the settings screen",
         {{Pause, 0.f}, {Offline, 0.f}, {Online, 0.f}, {Resume, 1.f}}},
        {"the settings screen closes while offline",
         {{Offline, 0.f}, {Pause, 0.f}, {Resume, 0.f}, {Online, 1.f}}},
        {"slow motion outlasts a pause", {{SlowDown, 0.3f}, {Pause, 0.f}, {Resume, 0.3f}, {SlowEnd, 1.f}}},
        {"an ad closes under the settings screen",
         {{AdShown, 0.f}, {Pause, 0.f}, {AdClosed, 0.f}, {Resume, 1.f}}},
    };
    // The rows share one booted game. Each lifts whatever it holds and ends at scale 1 with the
    // network up, so the next row starts clean.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [step, scale] : c.steps) {
            switch (step) {
                case Pause:
                    Manager().Pause();
                    break;
                case Resume:
                    Manager().Resume();
                    break;
                case Offline:
                    online_ = false;
                    // 5.1 s covers the check interval whichever one is in force, 5 s online or 1 s
                    // offline, so at least one check sees the new flag.
                    TickSeconds(5.1f);
                    break;
                case Online:
                    online_ = true;
                    TickSeconds(5.1f);
                    break;
                case SlowDown:
                    // Holds 0.3 and not a full stop. A pause on top gives 0, and lifting that
                    // pause must bring back 0.3 rather than 1.
                    game::TimeScale::Hold(game::TimeScaleReason::SlowMotion, 0.3f);
                    break;
                case SlowEnd:
                    game::TimeScale::Lift(game::TimeScaleReason::SlowMotion);
                    break;
                case AdShown:
                    game::TimeScale::Hold(game::TimeScaleReason::Ad);
                    break;
                case AdClosed:
                    game::TimeScale::Lift(game::TimeScaleReason::Ad);
                    break;
            }
            // The step is printed by its position in the enum, for example 2 for Offline; the
            // row's name comes from the trace.
            EXPECT_FLOAT_EQ(engine::Time::timeScale, scale) << "after step " << int(step);
        }
    }
}

TEST_F(GameFlowTest, TheRemoteSwitchTurnsTheCheckOff) {
    RemoteTable remote;
    remote.values["config_check_internet"] = "false";
    game::BriskoRemoteConfig::SetSdk(&remote);
    // Initialized before the boot: until then the getters answer with the caller's default and the
    // switch would not be seen.
    game::BriskoRemoteConfig::RemoteConfigFirebaseInit();
    BootGame();
    online_ = false;
    // Well past the 5 s check, so a check that was still active would have frozen the game by now.
    TickSeconds(7.f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.f);
    EXPECT_FALSE(Popup()->activeSelf());
    EXPECT_FALSE(Manager().isNointernet);

    // Changed in the table with no new initialization; the next check must pick it up, which shows
    // that the switch is read again while the game runs.
    remote.values["config_check_internet"] = "true";
    TickSeconds(5.1f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.f);
    EXPECT_TRUE(Popup()->activeSelf());
}

TEST_F(GameFlowTest, RemoteValuesAreTheCallersDefaultUntilReadyAndForUnknownOrUnreadableValues) {
    RemoteTable remote;
    remote.values = {{"config_show_rate_game", "12"},
                     {"config_max_day_send_revenue", "two"},
                     {"min_value_revenue", "0.25"}};
    game::BriskoRemoteConfig::SetSdk(&remote);
    // The table already holds 12, yet 5 is returned because initialization has not run.
    EXPECT_EQ(game::BriskoRemoteConfig::GetIntConfig("config_show_rate_game", 5), 5);  // not ready yet
    game::BriskoRemoteConfig::RemoteConfigFirebaseInit();
    EXPECT_EQ(game::BriskoRemoteConfig::GetIntConfig("config_show_rate_game", 5), 12);
    // "two" is no number, so the caller's 1 is returned. The last key below is absent from the
    // table and yields its default in the same way.
    EXPECT_EQ(game::BriskoRemoteConfig::GetIntConfig("config_max_day_send_revenue", 1), 1);
    EXPECT_FLOAT_EQ(game::BriskoRemoteConfig::GetFloatConfig("min_value_revenue", 0.1f), 0.25f);
    EXPECT_TRUE(game::BriskoRemoteConfig::GetBoolConfig("next_reward_end_game_user_lose_it", true));
}

TEST_F(GameFlowTest, TheLobbyPictureFollowsTheDisplayLevelUnlessPinned) {
    game::DataLevel record;
    // Level and display level differ on purpose: with six pictures, 13 leaves remainder 1, while
    // level 3 would select picture 3.
    record.level = 3;
    record.displayLevel = 13;
    engine::PlayerPrefs::SetString("DataLevel", record.ToJson());
    BootGame();
    game::PrefabStorage* storage = game::PrefabStorage::Instance();
    // The expected indices rest on there being six pictures, and a shorter list must not be
    // indexed.
    ASSERT_EQ(storage->BG.size(), 6u);
    EXPECT_EQ(Manager().BG_Game->sprite, storage->BG[1]);
    // With the flag set, idBG decides and display level 13 is ignored. The picture changes when
    // Init_BG_Image runs again.
    Manager().isDieuChinhBG = true;
    Manager().idBG = 4;
    Manager().Init_BG_Image();
    EXPECT_EQ(Manager().BG_Game->sprite, storage->BG[4]);
}

TEST_F(GameFlowTest, TheReportTellsStateSceneRecordAndWallet) {
    BootGame();
    auto report = game::BuildGameReport();
    EXPECT_EQ(report["state"], "LOBBY");
    EXPECT_EQ(report["build_index"], 5);
    EXPECT_EQ(report["display_level"], 1);
    EXPECT_EQ(report["level"], 1);
    EXPECT_EQ(report["gold"], 0);
    EXPECT_EQ(report["keys"], 0);
    // The store now holds the default record and skill 0 owned and equipped.
    EXPECT_EQ(engine::PlayerPrefs::GetString("DataLevel", ""),
              R"({"level":1,"levelType":2,"displayLevel":1,"isKeyCollected":false})");
    // The fallbacks 0 and -1 differ from the expected 1 and 0, so a key that was not stored fails
    // the check instead of passing by its default.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DataTypeSkinSKILL0", 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DataEquipSkinSKILL", -1), 0);
}

}  // namespace
}  // namespace game_test
