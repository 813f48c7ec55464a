/*
 * Plays whole runs in the booted game to check which form a runner keeps after a trap and what a
 * revive puts back. One test steers through the sections of a level and compares the form held
 * before and after each trap. The other loses on a failing pad, revives, and follows the recovery
 * step by step. Each waits on the game's own state before reading a result, so the order of the
 * waits matters as much as the checks.
 */
#include "RunScenario.h"
#include "engine/core/GameObject.h"
#include "game/run/BaseMorphlet.h"

namespace run_scenario {
namespace {

class RunReviveScenarioTest : public RunScenario {};

// Every section's trap is passed with the pad's form; only the form taken in the second child of
// the sections' parent stays on after its trap.
TEST_F(RunReviveScenarioTest, TheFormOfTheSecondSectionIsKeptAfterItsTrap) {
    StoreLevel(13);
    BootGame();
    PressPlay();
    int checked = 0;
    for (game::MapControll* section : Sections()) {
        const float x = PadX(*section, true);
        const float padZ = section->LootParent->transform()->position().z;
        ASSERT_TRUE(TickUntil(
            [&] {
                SteerFrame(x);
                return RunnerPosition().z > padZ + 1.f;
            },
            20.f));
        LiftFinger();
        const game::TypeMorphlet taken = Runner().CurrentTypeMorphlet();
        ASSERT_NE(taken, game::TypeMorphlet::Egg);
        // Two waits are needed: the trap type is still None on the approach, so waiting for None
        // alone could succeed before the trap has begun.
        ASSERT_TRUE(TickUntil([] { return Runner().CurrentTypeTrap() != game::TypeTrap::None; }, 5.f));
        ASSERT_TRUE(TickUntil([] { return Runner().CurrentTypeTrap() == game::TypeTrap::None; }, 10.f));
        ASSERT_FALSE(Level().isEndGame);
        // The index counts from 0 and is the place under the parent, not the position in the
        // Sections() list.
        if (section->transform()->GetSiblingIndex() == 1) {
            EXPECT_EQ(Runner().CurrentTypeMorphlet(), taken);
            EXPECT_FALSE(Runner().IsChangingMorphlet());  // the next pad may transform it again
        } else {
            EXPECT_EQ(Runner().CurrentTypeMorphlet(), game::TypeMorphlet::Egg);
        }
        ++checked;
    }
    // Without this count, an empty section list would skip the loop and pass.
    EXPECT_EQ(checked, 5);
}

TEST_F(RunReviveScenarioTest, AReviveRestoresThePadsAndTheStartLaneAndGivesHazardImmunity) {
    BootGame();
    PressPlay();
    // Read before any steering, as PlayThrough may leave the runner in another lane.
    const float startX = RunnerPosition().x;
    std::vector<game::MapControll*> sections = Sections();
    ASSERT_GE(sections.size(), 2u);
    game::MapControll& second = *sections[1];
    std::vector<int> shown;
    // Recorded before a pad is taken, in child order, so that the list after the revive can be
    // compared element by element.
    for (const engine::GameObject* pad : second.LootParent->children())
        shown.push_back(FormShown(*pad));

    PlayThrough(second, false);
    ASSERT_TRUE(TickUntil([] { return State() == game::GameState::END_GAME; }, 10.f));
    int hidden = 0;
    for (const engine::GameObject* pad : second.LootParent->children())
        hidden += FormShown(*pad) < 0 ? 1 : 0;
    EXPECT_EQ(hidden, 1);  // the pad taken

    Manager().Revive();  // granted on the lose screen
    EXPECT_EQ(State(), game::GameState::REVIVE);
    std::vector<int> restored;
    for (const engine::GameObject* pad : second.LootParent->children())
        restored.push_back(FormShown(*pad));
    EXPECT_EQ(restored, shown);
    const engine::Vector3 checkpoint = Child(second.gameObject(), "PositionRevice")->position();
    const engine::Vector3 at = RunnerPosition();
    // The position is mixed: x comes from the start of the run, y and z from the checkpoint.
    EXPECT_FLOAT_EQ(at.x, startX);
    EXPECT_NEAR(at.y, checkpoint.y - 1.3f, 1e-4f);
    EXPECT_NEAR(at.z, checkpoint.z, 1e-4f);
    EXPECT_EQ(Runner().CurrentTypeMorphlet(), game::TypeMorphlet::Egg);
    EXPECT_FALSE(Level().isEndGame);

    auto visible = [] { return Runner().CurrentMorphlet()->gameObject()->activeSelf(); };
    EXPECT_FALSE(visible());
    // The ticks add up from the revive to 0.95, 1.05, 1.95, 2.05, 2.45 and 2.55 s, so each pair
    // brackets a change at 1, 2 or 2.5 s with 0.05 s to spare on both sides. Altering one step
    // shifts all the later ones.
    TickSeconds(0.95f);
    EXPECT_FALSE(visible());
    EXPECT_TRUE(Runner().IsHitTrapLoot());
    TickSeconds(0.1f);
    EXPECT_TRUE(visible());  // back after 1 s, still standing
    EXPECT_NEAR(RunnerPosition().z, checkpoint.z, 1e-4f);
    TickSeconds(0.9f);
    EXPECT_NEAR(RunnerPosition().z, checkpoint.z, 1e-4f);
    TickSeconds(0.1f);
    EXPECT_GT(RunnerPosition().z, checkpoint.z);  // running from 2 s
    TickSeconds(0.4f);
    EXPECT_TRUE(Runner().IsHitTrapLoot());
    TickSeconds(0.1f);
    EXPECT_FALSE(Runner().IsHitTrapLoot());  // 2.5 s of immunity
}

}  // namespace
}  // namespace run_scenario
