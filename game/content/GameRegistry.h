#pragma once

namespace game {

// The build: the game scene at 0, bonus scenes 1–2, the tutorial at 3, normal level 0 at 4 and
// normal levels from 1 at 5 on, as content/levels.json describes them: the build ends with its
// highest build index. Without a table the build has kSceneCount scenes of the default layout.
class GameRegistry {
public:
    static constexpr int kGameSceneIndex = 0;
    static constexpr int kSceneCount = 30;

    static void RegisterGameScenes();
};

// Registers all scenes of the build with the current engine.
inline void RegisterGameScenes() {
    GameRegistry::RegisterGameScenes();
}

}  // namespace game
