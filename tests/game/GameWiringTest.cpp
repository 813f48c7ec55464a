#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "engine/core/SceneManager.h"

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

}  // namespace
