// The run's own looks in the window: the pictures of the traps and forms are ready before the run
// needs them.
#include <string>

#include "engine/render/Texture2D.h"
#include "engine/render/TextureLibrary.h"
#include "game/flow/GameState.h"
#include "game/pilot/AutoPilot.h"
#include "game/run/TrapAbility.h"
#include "window/GameWindowScenario.h"

namespace {

class RunLooksWindowTest : public window_scenario::GameWindowScenario {
protected:
    void SetUp() override {
        RunScenario::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenGameWindow());
        SpendTodaysSpins();
        BootGame();
        game::AutoPilot::Install(*finger_, {1.f, seed_});
    }
};

// Painting a badge takes milliseconds; the level's build paints them all in a window, so the
// run's frames (and the lose screen's cue) find them ready.
TEST_F(RunLooksWindowTest, TheBadgesAndFormPicturesArePaintedWithTheLevel) {
    ASSERT_TRUE(TickUntil([&] { return State() == game::GameState::LOBBY; }, 10.f));
    std::vector<std::string> names;
    for (int t = 1; t < game::kTypeTrapCount; ++t)
        names.push_back(game::TrapAbility::IconName(game::TypeTrap(t)));
    for (int f = 0; f < game::kTypeMorphletCount; ++f)
        names.push_back(game::TrapAbility::FormIconName(game::TypeMorphlet(f)));
    for (const std::string& name : names) {
        ASSERT_TRUE(engine::TextureLibrary::Has(name)) << name;
        EXPECT_TRUE(engine::TextureLibrary::Get(name)->painted()) << name;
    }
}

}  // namespace
