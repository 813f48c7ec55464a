/*
 * Presses scripted arrow keys during a run and checks that the runner moves sideways the right
 * way, by a bounded distance.
 */
#include "RunScenario.h"
#include "engine/input/KeyCode.h"
#include "platform/headless/ScriptedInput.h"

namespace run_scenario {
namespace {

class KeyboardControlsTest : public RunScenario {
protected:
    platform::ScriptedInput& Keys() { return backends_->input(); }
};

// The window's keyboard: held arrows steer the runner sideways, within the track.
TEST_F(KeyboardControlsTest, ArrowKeysSteerTheRunner) {
    BootGame();
    PressPlay();
    ASSERT_TRUE(TickUntil([] { return Level().isStartGame; }, 5.f));
    struct Case {
        engine::KeyCode key;
        float sign;
    };
    for (const Case& c : {Case{engine::KeyCode::RightArrow, 1.f}, Case{engine::KeyCode::LeftArrow, -1.f}}) {
        const float x0 = RunnerPosition().x;
        Keys().Key(c.key, true);
        TickSeconds(0.25f);
        Keys().Key(c.key, false);
        Tick(2);
        // Multiplying by the sign lets one pair of bounds serve both keys: a move of -3 under the
        // left arrow counts as 3, while a move the wrong way turns negative and fails.
        const float moved = (RunnerPosition().x - x0) * c.sign;
        EXPECT_GT(moved, 1.f);
        EXPECT_LT(moved, 8.f);
    }
}

}  // namespace
}  // namespace run_scenario
