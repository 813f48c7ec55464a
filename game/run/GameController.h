#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/data/DataGame.h"
#include "game/data/GameConfig.h"
#include "game/flow/GameServices.h"
#include "game/run/LevelResult.h"

namespace game {

class BossControll;
class MapControll;
class MorphletController;
class WallEndGame;

// The hub of a level scene: announces the level to the game manager, prepares the runner (and the
// bot), lays out the track from the section templates and keeps the level's outcome.
class GameController : public engine::Component {
public:
    engine::Handle<MorphletController> morphleter;
    // The race's bot (a BotMorphletController) on two-player levels.
    engine::Handle<MorphletController> bot;
    std::shared_ptr<game::DataGame> dataGame;
    std::shared_ptr<game::GameConfig> gameConfig;
    engine::Handle<engine::Transform> PositionWin;
    engine::Handle<engine::Transform> vitriso2;
    engine::Handle<BossControll> Boss;
    engine::Handle<game::WallEndGame> WallEndGame;
    std::vector<engine::Handle<MapControll>> map;
    engine::Handle<engine::GameObject> MapParent;
    ServicesRef services;
    LevelResult result = LevelResult::NotDecided;
    int numberPlayer = 1;
    int numberTrap = 3;
    bool isStartGame = false;
    bool isTutorial = false;
    // This many generated sections nearest the start teach: every pad shows a passing form.
    int tutorialSections = 0;
    bool isEndGame = false;

    MorphletController* Player() const;
    // Below the ground of the section it is over (by more than a fall would leave a runner standing),
    // or past the end of the last section.
    bool IsOffTrack(engine::Vector3 position) const;
    engine::Color GroundColor() const { return ColorGround; }

    void Start() override;
    void CheckReferences(engine::ReferenceCheck& check) const override {
        services.Require(check, "GameController");
    }
    void OnStartGame();
    void SetStartGame(bool _isStartGame) { isStartGame = _isStartGame; }
    void RandomMap();

private:
    const std::vector<DataSectionTemplate>* Templates() const;
    void MoveSectionsAlong();
    void ColourSections();

    bool hasHighWall = false;
    bool hasEnermy = false;
    engine::Color ColorGround = engine::Color::white();
};

}  // namespace game
