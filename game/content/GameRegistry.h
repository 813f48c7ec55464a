#pragma once

namespace game {

// The build: the game scene at 0, bonus scenes 1–2, the tutorial at 3, normal level 0 at 4 and
// normal levels 1–25 at 5–29, as content/levels.json describes them.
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
