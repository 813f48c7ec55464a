#include <algorithm>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "engine/core/SceneManager.h"
#include "game/content/LevelSceneBuilder.h"
#include "game/data/DataLevels.h"

namespace {

using GameWiringTest = game_test::GameTest;

std::vector<std::string> WiringErrors() {
    std::vector<std::string> lines;
    for (const engine::LogEntry& e : engine::Debug::Captured())
        if (e.type == engine::LogType::Error && e.message.starts_with("wiring:")) lines.push_back(e.message);
    return lines;
}

// Every reference the builders must set is set: the game scene with its first level, then every
// level scene of the build on its own (the check runs as each one is built).
TEST_F(GameWiringTest, EveryBuilderSetsTheReferencesItMust) {
    engine::Debug::StartCapture();
    BootGame();
    ASSERT_GE(LoadedLevelIndex(), 1);
    EXPECT_EQ(WiringErrors(), std::vector<std::string>{});
    const int count = engine::SceneManager::sceneCountInBuildSettings();
    for (int index = 1; index < count; ++index) {
        SCOPED_TRACE(index);
        engine::SceneManager::LoadScene(index);
        EXPECT_EQ(WiringErrors(), std::vector<std::string>{});
    }
}

// A level scene whose builder was given no services: each component that needs them is named once,
// by its object's path and its field, as the scene loads.
TEST_F(GameWiringTest, ALevelBuiltWithoutServicesNamesEachComponentMissingThem) {
    engine::SceneManager::RegisterScene(1, "Bare level", [](engine::Scene& scene) {
        game::DataLevelScene level;
        level.players = 2;
        game::BuildLevelScene(scene, level, {});
    });
    engine::Debug::StartCapture();
    engine::SceneManager::LoadScene(1);
    const std::vector<std::string> errors = WiringErrors();
    for (const char* line : {
             "wiring: \"GameController\" has no GameController.services",
             "wiring: \"GameController\" has no TrapLesson.services",
             "wiring: \"Morphlet\" has no MorphletController.services",
             "wiring: \"Morphlet\" has no MorphletMover.services",
             "wiring: \"Bot\" has no MorphletController.services",
             "wiring: \"Track/Key\" has no KeyPickup.services",
         })
        EXPECT_EQ(std::count(errors.begin(), errors.end(), line), 1) << line;
}

}  // namespace
