#include "game/content/GameRegistry.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/DataAssets.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "game/content/GameSceneBuilder.h"
#include "game/content/LevelSceneBuilder.h"
#include "game/data/DataLevels.h"
#include "game/flow/GameServices.h"

namespace game {
namespace {

// What an index means when the level table does not say: the layout of the build.
DataLevelScene DefaultScene(int buildIndex) {
    DataLevelScene s;
    s.buildIndex = buildIndex;
    if (buildIndex < 3) {
        s.kind = "bonus";
        s.level = buildIndex;
    } else if (buildIndex == 3) {
        s.kind = "tutorial";
        s.level = 1;
        s.tutorial = true;
    } else {
        s.level = buildIndex - 4;
    }
    return s;
}

std::string SceneName(const DataLevelScene& s) {
    if (s.kind == "bonus") return fmt::format("Bonus {}", s.level);
    if (s.kind == "tutorial") return fmt::format("Tutorial {}", s.level);
    return fmt::format("Level {}", s.level);
}

}  // namespace

void GameRegistry::RegisterGameScenes() {
    // One set of services for the build: the game scene fills it, the level scenes pass it on.
    auto services = std::make_shared<GameServices>();
    engine::SceneManager::RegisterScene(kGameSceneIndex, "Game",
                                        [services](engine::Scene& s) { BuildGameScene(s, services); });
    auto table = engine::DataAssets::Get<DataLevels>("levels");
    int count = 0;
    for (const DataLevelScene& scene : table->scenes)
        count = std::max(count, scene.buildIndex + 1);
    if (count < 3) count = kSceneCount;  // the fallback between the last two needs two level scenes
    for (int index = 1; index < count; ++index) {
        DataLevelScene scene;
        if (const DataLevelScene* described = table->Find(index)) {
            scene = *described;
        } else {
            engine::Debug::LogWarning(
                fmt::format("levels: no entry for build index {}; using the default layout", index));
            scene = DefaultScene(index);
        }
        engine::SceneManager::RegisterScene(index, SceneName(scene), [scene, services](engine::Scene& s) {
            BuildLevelScene(s, scene, services);
        });
    }
}

}  // namespace game
