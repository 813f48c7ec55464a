/*
 * Assembles a level's starting objects from its data record: the controller, the start ground, an
 * optional key, the side limits, the runner, a bot on two-player levels and the finish. The
 * controller comes first because later steps store the runner, bot and finish in it, and
 * BuildFinish takes a reference to it. Runner and bot are handed the same tuning record and the
 * same pair of limit transforms.
 */
#include "game/content/LevelSceneBuilder.h"

#include "engine/assets/DataAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/ContentKit.h"
#include "game/content/FinishBuilder.h"
#include "game/content/KeyPickupBuilder.h"
#include "game/content/RunnerBuilder.h"
#include "game/content/TrackLayout.h"
#include "game/content/TrackSectionBuilder.h"
#include "game/data/DataGame.h"
#include "game/data/DataLevels.h"
#include "game/data/GameConfig.h"
#include "game/flow/GameServices.h"
#include "game/run/BotMorphletController.h"
#include "game/run/GameController.h"
#include "game/run/MapControll.h"
#include "game/run/MorphletController.h"
#include "game/run/TrapLesson.h"

namespace game {

using content::TrackLayout;

void BuildLevelScene(engine::Scene& /*scene*/, const DataLevelScene& level, const ServicesRef& services) {
    auto config = engine::DataAssets::Get<GameConfig>(level.tuning);
    auto dataGame = engine::DataAssets::Get<DataGame>("DataGame");
    // Runs before the record goes to the controller and the bot builder, so both receive it with
    // this step done.
    ResolveSectionTemplates(*dataGame);

    engine::GameObject* controllerObject = engine::GameObject::Create("GameController");
    auto* controller = controllerObject->AddComponent<GameController>();
    controllerObject->AddComponent<TrapLesson>()->services = services;
    controller->services = services;
    controller->gameConfig = config;
    controller->dataGame = dataGame;
    controller->numberPlayer = level.players;
    controller->numberTrap = level.traps;
    controller->isTutorial = level.tutorial;
    controller->tutorialSections = level.tutorialSections;
    controller->MapParent = content::Node("MapParent", controllerObject->transform());

    // Anything but 2 builds the one-player track, so 0 and 3 both give 1. The controller keeps the
    // level's number as written.
    const int players = level.players == 2 ? 2 : 1;
    engine::GameObject* track = content::Node("Track", nullptr);
    const float width = TrackLayout::HalfWidth(players) * 2.f;
    const float startLength = TrackLayout::kFirstSectionZ + 20.f;
    // Centre and length together put the slab from z = -20 up to kFirstSectionZ, leaving 20 units
    // of ground behind the runner at z = 0. One unit thick and centred at y = -0.5, it has its top
    // at y = 0.
    engine::GameObject* start =
        content::Part("StartGround", engine::PrimitiveType::Cube, track->transform(),
                      {0.f, -0.5f, TrackLayout::kFirstSectionZ * 0.5f - 10.f}, {width, 1.f, startLength},
                      engine::Color::white(), "start_ground");
    // Tiles of the start ground's own size whatever the track's width: one texture repeat
    // (two tiles) every four units.
    if (engine::MeshRenderer* renderer = content::RendererOf(start))
        renderer->material()->mainTextureScale = {width / 4.f, startLength / 4.f};
    if (level.key)
        content::BuildKeyPickup(track->transform(), {TrackLayout::StartX(players), 1.f, TrackLayout::kKeyZ},
                                services);
    const float limit = TrackLayout::Limit(players);
    // Empty nodes whose x positions, -limit and +limit, mark the sides; they must exist before the
    // runner and the bot are built.
    engine::Transform* blockL = content::Node("BlockL", track->transform(), {-limit, 0.f, 0.f})->transform();
    engine::Transform* blockR = content::Node("BlockR", track->transform(), {limit, 0.f, 0.f})->transform();

    controller->morphleter =
        BuildRunner(nullptr, {TrackLayout::StartX(players), 0.f, 0.f}, config, blockL, blockR, services);
    if (players == 2)
        controller->bot = BuildBot(nullptr, {TrackLayout::BotStartX(), 0.f, 0.f}, config, dataGame, blockL,
                                   blockR, services);
    controller->map.push_back(BuildFinish(track->transform(), *controller, players));
}

}  // namespace game
