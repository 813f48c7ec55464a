/*
 * Gives the flow code one component to go through: it keeps the level record, the state machine
 * and the profile, and holds handles to scene objects that it does not own. The inline accessors
 * hand out raw pointers or a reference into those members, so callers borrow them and must not
 * keep them past the manager's life. The record exists from construction on, while the state
 * machine and the profile start empty and must be tested before use.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/seq/Coroutine.h"
#include "game/common/Prefab.h"
#include "game/flow/DataLevel.h"
#include "game/flow/GameFSM.h"
#include "game/flow/Profile.h"
#include "game/run/LevelResult.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

struct DataTextureSkin;
class CameraController;
class GameController;
class IapController;
class PlayerDataManager;
class UiController;

// The spine of the program: loads each level scene on top of the game scene, waits for its
// controller to report, and moves the game between lobby, in-game, end-game and revive.
class GameManager : public engine::Component {
public:
    // Null is an expected value: the report code tests it before each use and falls back on
    // defaults.
    static GameManager* Instance;

    // Set in the game scene.
    engine::Handle<game::UiController> uiController;
    engine::Handle<game::CameraController> mainCamera;
    engine::Handle<game::PlayerDataManager> playerDataManager;
    engine::Handle<game::IapController> iap;
    int bonusStartIndex = 1;
    int tutorialStartIndex = 3;
    int levelStartIndex = 4;
    PrefabRef fxWinTemplate;
    engine::Handle<engine::GameObject> objFxWin;
    bool isDieuChinhBG = false;
    int idBG = 0;
    engine::Handle<engine::Image> BG_Game;
    float timeCheckInternet = 0.f;
    float timeToCheckInternet = 5.f;
    bool isNointernet = false;
    std::shared_ptr<game::DataTextureSkin> dataTextureSkin;  // the skin textures by skin id

    // These accessors share their names with the types they return. Inside the class the bare name
    // finds the method, so the types have to be written with game:: in front.
    game::UiController* UiController() const;
    game::CameraController* MainCamera() const;
    game::PlayerDataManager* PlayerDataManager() const;
    game::IapController* IapController() const;

    bool IsLevelLoading() const { return isLevelLoading_; }
    // Returns a reference, so it cannot signal a missing record; it relies on dataLevel_ never
    // being set to null.
    game::DataLevel& DataLevel() const { return *dataLevel_; }
    int CurrentLevel() const { return dataLevel_->Level(); }
    GameFSM* GameStateController() const { return gameStateController_.get(); }
    game::Profile* Profile() const { return profile_.get(); }
    GameController* CurrentLevelManager() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void CheckReferences(engine::ReferenceCheck& check) const override;

    void LoadLevel();
    void OnLevelFinishedLoading(GameController* levelManager);
    void StartCurrentLevel();
    void EndCurrentLevel(LevelResult result);
    void DelayedEndgame(LevelResult result);
    void Revive();
    void Pause();
    void Resume();
    void ShowBannerAds();
    void ShowInterAds(const std::string& placement);
    void SpawnEffWin();
    void Init_BG_Image();
    void Set_BG_Image(int id);

    // The build index of a normal level; past the last scene the last two alternate.
    int GetLevelBuildIndex(const game::DataLevel& dataLevel) const;

private:
    int GetCurrentLevelBuildIndex(const std::shared_ptr<game::DataLevel>& dataLevel);
    void IncreaseLevel(const std::shared_ptr<game::DataLevel>& dataLevel);
    int GetNextNormalLevel() const { return 0; }
    void CheckInternet();
    void SetJoystickEnabled(bool enabled);
    engine::Coroutine WaitThenEndgame(LevelResult result);

    bool isLevelLoading_ = false;
    // Made along with the manager, so DataLevel() and CurrentLevel() can dereference it before any
    // level has loaded. Replacing it leaves earlier references dangling unless another owner holds
    // the old record.
    std::shared_ptr<game::DataLevel> dataLevel_ = std::make_shared<game::DataLevel>();
    std::unique_ptr<GameFSM> gameStateController_;
    std::unique_ptr<game::Profile> profile_;
    engine::Handle<GameController> currentLevelManager_;
};

}  // namespace game
