/*
 * Runs the game from one level to the next. Awake fetches the level record, and LoadLevel turns it
 * into a scene index and loads that scene beside the game scene. OnLevelFinishedLoading then takes
 * in the level's controller and enters the lobby state. StartCurrentLevel, Revive and
 * EndCurrentLevel drive the state machine from there, and a win advances the record and hands it
 * to the player data store. Between LoadLevel and the finished load there is no current level, so
 * the state machine stands still and callers must expect null.
 */
#include "game/flow/GameManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/ReferenceCheck.h"
#include "engine/core/Saturating.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/net/Application.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "game/common/PrefabStorage.h"
#include "game/common/TimeScale.h"
#include "game/flow/Constants.h"
#include "game/flow/GameEvents.h"
#include "game/flow/PlayerDataManager.h"
#include "game/run/CameraController.h"
#include "game/run/GameController.h"
#include "game/run/MorphletController.h"
#include "game/services/AdManager.h"
#include "game/services/BriskoRemoteConfig.h"
#include "game/services/IapController.h"
#include "game/ui/LuckyWheel.h"
#include "game/ui/UiController.h"
#include "game/ui/UiMainLobby.h"

namespace game {
namespace {

// Level numbers stop at the record's ceiling rather than wrap, whatever a setter was given.
int NextLevelNumber(int n) {
    // Goes up by one but stops at the ceiling: 5 becomes 6 and 1,000,000 stays. A number already
    // above the ceiling also stays where it is instead of dropping back to it.
    return std::min(engine::SaturatingAdd(n, 1), std::max(n, DataLevel::kMaxLevel));
}

}  // namespace

GameManager* GameManager::Instance = nullptr;

game::UiController* GameManager::UiController() const {
    return uiController.Get();
}
game::CameraController* GameManager::MainCamera() const {
    return mainCamera.Get();
}
game::PlayerDataManager* GameManager::PlayerDataManager() const {
    return playerDataManager.Get();
}
game::IapController* GameManager::IapController() const {
    return iap.Get();
}
GameController* GameManager::CurrentLevelManager() const {
    return currentLevelManager_.Get();
}

// The state machine and the level record must be in place before Start, because LoadLevel reads
// the record and Update uses the machine.
void GameManager::Awake() {
    Instance = this;
    gameStateController_ = std::make_unique<GameFSM>(this);
    profile_ = std::make_unique<game::Profile>(playerDataManager);
    engine::Time::targetFrameRate = 60;
    engine::Tweens::Init();
    engine::Debug::SetLogEnabled(false);
    if (game::PlayerDataManager* store = PlayerDataManager()) {
        dataLevel_ = store->GetDataLevel();
        // The callback keeps a handle and tests it, so a call after this manager is gone does
        // nothing. It looks the level up when called, and so dresses the runner of whichever level
        // is loaded then.
        store->actionDressRunner = [self = engine::Handle<GameManager>(this)] {
            if (GameController* level = self ? self->CurrentLevelManager() : nullptr)
                if (MorphletController* runner = level->Player()) runner->SetCharacterInLobby();
        };
    } else
        engine::Debug::LogError("GameManager: no player data manager; playing from a default level record");
}

void GameManager::Start() {
    if (AdManager::Instance) AdManager::Instance->Init();
    LoadLevel();
    if (game::UiController* ui = UiController()) {
        ui->Init();
        // A prize still owed is paid after the screens have been initialised.
        if (LuckyWheel* wheel = ui->LuckeyWheel.Get()) wheel->PayPendingPrize();
    }
    if (CameraController* camera = MainCamera()) camera->Init();
}

void GameManager::CheckReferences(engine::ReferenceCheck& check) const {
    check.Require(uiController, "GameManager.uiController");
    check.Require(mainCamera, "GameManager.mainCamera");
    check.Require(playerDataManager, "GameManager.playerDataManager");
    check.Require(iap, "GameManager.iap");
    check.Require(BG_Game, "GameManager.BG_Game");
    check.Require(dataTextureSkin.get(), "GameManager.dataTextureSkin");
}

void GameManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// ---------------------------------------------------------------- per frame

void GameManager::Update() {
    // The state machine waits for a level, but the network check also runs while one is loading.
    if (CurrentLevelManager()) gameStateController_->Update();
    CheckInternet();
}

void GameManager::LateUpdate() {
    if (CurrentLevelManager()) gameStateController_->PostUpdate();
}

void GameManager::FixedUpdate() {
    if (CurrentLevelManager()) gameStateController_->PhysicsUpdate();
}

void GameManager::CheckInternet() {
    // Counts unscaled time, because the offline hold freezes game time and a scaled timer would
    // then never reach the next check.
    timeCheckInternet += engine::Time::unscaledDeltaTime;
    if (timeCheckInternet < timeToCheckInternet) return;
    timeCheckInternet = 0.f;
    if (!BriskoRemoteConfig::GetBoolConfig("config_check_internet", true)) return;
    game::UiController* ui = UiController();
    engine::GameObject* popup = ui ? ui->PopupCheckInternet.Get() : nullptr;
    if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable) {
        // Lifts the hold only if this check placed it. Checks run every 5 seconds online and every
        // second offline, so play resumes soon after the network returns.
        if (isNointernet) TimeScale::Lift(TimeScaleReason::NoInternet);
        isNointernet = false;
        timeToCheckInternet = 5.f;
        if (popup) popup->SetActive(false);
    } else {
        isNointernet = true;
        timeToCheckInternet = 1.f;
        if (popup) popup->SetActive(true);
        TimeScale::Hold(TimeScaleReason::NoInternet);
    }
}

// ---------------------------------------------------------------- level flow

void GameManager::LoadLevel() {
    isLevelLoading_ = true;
    // Every scene after the game scene is a level scene; none may outlive the next level's load.
    for (int i = engine::SceneManager::sceneCount() - 1; i >= 1; --i)
        engine::SceneManager::UnloadSceneAsync(engine::SceneManager::GetSceneAt(i));
    // Unloading is asynchronous, so the old controller may still exist; dropping it here stops the
    // per-frame updates from driving it.
    currentLevelManager_.Reset();

    // May advance and save the record when its level type has no scenes, so the level number is
    // read for the log afterwards.
    int buildIndex = GetCurrentLevelBuildIndex(dataLevel_);
    const int count = engine::SceneManager::sceneCountInBuildSettings();
    engine::Debug::Log(fmt::format("Alo: {0} -  {1} - {2}", dataLevel_->Level(), buildIndex, count));
    // Index 0 is the game scene, so levels start at 1. An index outside the build is replaced by
    // one of the last two scenes at random.
    if (buildIndex < 1 || buildIndex >= count)
        buildIndex = engine::Random::Range(0, 2) == 0 ? count - 1 : count - 2;
    // When the build holds just the game scene, the pick above gives 0 or -1 and nothing is
    // loaded.
    if (buildIndex < 1) {
        engine::Debug::LogError("GameManager: the build holds no level scene to load");
    } else {
        engine::SceneManager::LoadSceneAsync(buildIndex, engine::LoadSceneMode::Additive);
    }

    game::UiController* ui = UiController();
    if (ui) {
        if (UiMainLobby* lobby = ui->UiMainLobby.Get())
            if (engine::Button* play = lobby->BtnPlay()) play->gameObject()->SetActive(true);
        ui->OpenLoading(true);
    }
}

// Ends what LoadLevel began: it stores the controller, which lets the per-frame updates run again,
// enters the lobby state and closes the loading screen. A null controller still gets that far, and
// only the tuning at the end is skipped.
void GameManager::OnLevelFinishedLoading(GameController* levelManager) {
    currentLevelManager_ = levelManager;
    gameStateController_->ChangeState(GameState::LOBBY);
    game::UiController* ui = UiController();
    if (ui) ui->OpenLoading(false);
    isLevelLoading_ = false;
    if (ui)
        if (UiMainLobby* lobby = ui->UiMainLobby.Get()) lobby->Show(true, true);
    if (ui) ui->Init();
    if (CameraController* camera = MainCamera()) camera->Init();
    Init_BG_Image();

    if (!levelManager || !levelManager->gameConfig) return;
    GameConfig& config = *levelManager->gameConfig;
    const int displayLevel = dataLevel_->DisplayLevel();
    // Only display levels 1, 10 and 20 are tuned; level 15, say, plays with the config as it is.
    // The values are written through the level's pointer, so other holders of the same config see
    // them too.
    if (displayLevel == 1) {
        config.BaseSpeed = 20.f;
        config.TimeEachHitOfBoss = 2.f;
    } else if (displayLevel == 10) {
        config.TimeEachHitOfBoss = 1.f;
    } else if (displayLevel == 20) {
        config.TimeEachHitOfBoss = 0.5f;
    }
}

void GameManager::StartCurrentLevel() {
    GameController* level = CurrentLevelManager();
    if (!level) {
        engine::Debug::LogWarning("GameManager: StartCurrentLevel while no level is loaded");
        return;
    }
    level->OnStartGame();
    gameStateController_->ChangeState(GameState::IN_GAME);
}

void GameManager::EndCurrentLevel(LevelResult result) {
    // The state changes before the record advances, so that an EndgameAction entered by this call
    // still logs the display level just played. That action picks its screen from the level's own
    // result, not from this argument, so the level must have its result set by now.
    gameStateController_->ChangeState(GameState::END_GAME);
    if (result == LevelResult::Win) IncreaseLevel(dataLevel_);
}

void GameManager::DelayedEndgame(LevelResult result) {
    StartCoroutine(WaitThenEndgame(result));
}

// The result is taken by value, so the coroutine keeps its own copy across the wait.
engine::Coroutine GameManager::WaitThenEndgame(LevelResult result) {
    co_await engine::WaitForSeconds{0.5f};
    EndCurrentLevel(result);
}

void GameManager::Revive() {
    // Listeners run inside Raise, so they hear of the revival while the previous state is still
    // current.
    GameEvents::Raise(game_event::RunnerRevived{});
    gameStateController_->ChangeState(GameState::REVIVE);
}

void GameManager::Pause() {
    TimeScale::Hold(TimeScaleReason::SettingsPause);
    SetJoystickEnabled(false);
}

// Lifts only the settings screen's pause: an offline freeze stays until the network returns.
void GameManager::Resume() {
    TimeScale::Lift(TimeScaleReason::SettingsPause);
    FSMState* state = gameStateController_->currentState;
    if (!state) return;
    const int id = state->GetId();
    // State ids are the GameState values passed to AddState. The joystick comes back in play and
    // during a revive, and stays as it is in the lobby and on the end screen.
    if (id != int(GameState::LOBBY) && id != int(GameState::END_GAME)) SetJoystickEnabled(true);
}

void GameManager::SetJoystickEnabled(bool enabled) {
    engine::GameObject* go = engine::GameObject::Find(Constants::MAIN_JOINSTICK);
    engine::Joystick* joystick = go ? go->GetComponent<engine::Joystick>() : nullptr;
    if (!joystick) {
        engine::Debug::LogWarning(fmt::format("GameManager: no joystick \"{}\"", Constants::MAIN_JOINSTICK));
        return;
    }
    joystick->SetEnabled(enabled);
}

// ---------------------------------------------------------------- ads

void GameManager::ShowBannerAds() {
    game::PlayerDataManager* store = PlayerDataManager();
    // Players without ads leave before the event is raised, so reports count no banner for them. A
    // missing store counts as ads allowed.
    if (store && store->IsNoAds()) return;
    GameEvents::Raise(game_event::BannerShown{});
    if (AdManager::Instance) AdManager::Instance->ShowBanner(1);
}

void GameManager::ShowInterAds(const std::string& placement) {
    game::PlayerDataManager* store = PlayerDataManager();
    if (store && store->IsNoAds()) return;
    if (AdManager::Instance) AdManager::Instance->ShowInterstitial(placement, 1);
}

// ---------------------------------------------------------------- presentation

void GameManager::SpawnEffWin() {
    CameraController* rig = MainCamera();
    engine::Camera* camera = rig ? rig->Camera() : nullptr;
    if (!camera) {
        engine::Debug::LogWarning("GameManager: SpawnEffWin without a camera");
        return;
    }
    // Halfway across the view and three tenths of the way up.
    const engine::Vector3 point = camera->ViewportToWorldPoint({0.5f, 0.3f, 0.f});
    if (engine::GameObject* fx = objFxWin.Get()) {
        // Moved while switched off, so whatever starts on enabling starts again at the new point.
        fx->SetActive(false);
        fx->transform()->SetPosition(point);
        fx->SetActive(true);
        return;
    }
    if (!fxWinTemplate) return;
    GameController* level = CurrentLevelManager();
    // Parented to the level when there is one, so the effect goes away with it.
    fxWinTemplate->Instantiate(point, engine::Quaternion::identity(), level ? level->transform() : nullptr);
}

void GameManager::Init_BG_Image() {
    if (isDieuChinhBG) {
        Set_BG_Image(idBG);
        return;
    }
    // Six pictures take turns: display level 13 shows picture 1. The remainder of a negative
    // number is negative in C++, hence the fallback to 0.
    const int id = dataLevel_->DisplayLevel() % 6;
    Set_BG_Image(id < 0 ? 0 : id);
}

void GameManager::Set_BG_Image(int id) {
    PrefabStorage* storage = PrefabStorage::Instance();
    engine::Image* image = BG_Game.Get();
    if (!storage || !image) return;
    // A bad id leaves the current picture in place.
    if (id < 0 || id >= int(storage->BG.size())) {
        engine::Debug::LogWarning(fmt::format("GameManager: no background picture {}", id));
        return;
    }
    image->sprite = storage->BG[size_t(id)];
}

// ---------------------------------------------------------------- level progression

int GameManager::GetCurrentLevelBuildIndex(const std::shared_ptr<game::DataLevel>& record) {
    while (record->LevelType() != LevelType::NormalLevel) {
        // Must leave the loop here: IncreaseLevel does not change a record of unknown type, so
        // going round again would never end. The -1 makes LoadLevel fall back to one of the last
        // two scenes.
        if (!IsKnownLevelType(record->LevelType())) {
            engine::Debug::LogError(
                fmt::format("GameManager: level type {} out of range", int(record->LevelType())));
            return -1;
        }
        const int start = record->LevelType() == LevelType::Tutorial ? tutorialStartIndex : bonusStartIndex;
        // A start index below 1 means that kind of level has no scenes. IncreaseLevel then moves
        // the record to normal levels, raising the display level as well, and the loop ends.
        if (start >= 1) {
            const int index = start + record->Level() - 1;
            if (index >= 0) return index;
        }
        IncreaseLevel(record);
    }
    return GetLevelBuildIndex(*record);
}

int GameManager::GetLevelBuildIndex(const game::DataLevel& record) const {
    const int count = engine::SceneManager::sceneCountInBuildSettings();
    // With 10 scenes and a start index of 3, last is 6: level 6 loads scene 9. Beyond that the
    // last two scenes alternate, level 7 loading scene 8 and level 8 scene 9.
    const int last = count - levelStartIndex - 1;
    const int level = record.Level();
    if (level <= last) return levelStartIndex + level;
    const int d = level - last;
    return count - 1 - d % 2;
}

// Moves the record on by one level and saves it. Tutorial and bonus levels lead back into the
// normal run, which is what lets GetCurrentLevelBuildIndex finish its loop.
void GameManager::IncreaseLevel(const std::shared_ptr<game::DataLevel>& record) {
    switch (record->LevelType()) {
        case LevelType::NormalLevel:
            record->SetLevel(NextLevelNumber(record->Level()));
            break;
        case LevelType::Tutorial: {
            // The tutorial's own scene, computed directly: asking GetCurrentLevelBuildIndex here
            // would advance the record again for a level below its run and never return.
            const int index = tutorialStartIndex + record->Level() - 1;
            // Past the last tutorial scene as well: a stored record may be beyond it.
            if (tutorialStartIndex <= 0 || index + 1 >= levelStartIndex) {
                // With the tutorial starting at scene 1 and normal levels at 3, tutorial level 2
                // is scene 2, the last before the normal run, so normal level 1 follows.
                record->SetLevel(1);
                record->SetLevelType(LevelType::NormalLevel);
            } else {
                record->SetLevel(NextLevelNumber(record->Level()));
            }
            break;
        }
        case LevelType::Bonus:
            record->SetLevel(GetNextNormalLevel());
            record->SetLevelType(LevelType::NormalLevel);
            break;
        default:
            engine::Debug::LogError(
                fmt::format("GameManager: level type {} out of range", int(record->LevelType())));
            // Returns before the shared steps below, so a record of unknown type is neither
            // changed nor saved.
            return;
    }
    // The key belongs to a single level, so it is cleared on each advance. The display level rises
    // for all three types, even where the level number restarts at 1.
    record->SetIsKeyCollected(false);
    record->SetDisplayLevel(NextLevelNumber(record->DisplayLevel()));
    // Saved last, once type, level, key and display level agree with each other.
    if (game::PlayerDataManager* store = PlayerDataManager()) store->SetDataLevel(record);
}

}  // namespace game
