// A death in the duel and a revive: the runner comes back at the finish's checkpoint, before the
// "Win" trigger, and the duel starts again from the jump.
#include "RunScenario.h"
#include "game/duel/BossControll.h"
#include "game/duel/HeartControll.h"
#include "game/ui/UiController.h"

namespace run_scenario {
namespace {

class DuelReviveScenarioTest : public RunScenario {
protected:
    static bool Boxing() { return Level().Boss && Level().Boss->isBoxing; }
    static engine::Vector3 DuelSpot() { return Level().PositionWin->position(); }
};

TEST_F(DuelReviveScenarioTest, ARevivedRunnerJumpsIntoTheDuelAgain) {
    BootGame();
    PressPlay();
    const std::vector<game::MapControll*> sections = Sections();
    ASSERT_FALSE(sections.empty());
    PlayThrough(*sections.back(), true);
    ASSERT_TRUE(TickUntil(Boxing, 20.f));
    ASSERT_LT((RunnerPosition() - DuelSpot()).magnitude(), 1.f);

    // The boss's last strike: the player's bar is empty.
    game::HeartControll& hearts = *Manager().UiController()->HeartControll;
    hearts.HeartFillPlayer->SetFillAmount(0.f);
    Runner().HitByBoss();
    ASSERT_EQ(Level().result, game::LevelResult::Lose);
    ASSERT_TRUE(TickUntil([] { return State() == game::GameState::END_GAME; }, 3.f));

    Manager().Revive();
    Tick();
    const float finishZ = Level().PositionWin->position().z;
    EXPECT_LT(RunnerPosition().z, finishZ);
    EXPECT_GT(RunnerPosition().z, sections.back()->transform()->position().z + 90.f)
        << "revived at the last section's checkpoint, before its trap";
    EXPECT_FALSE(Level().isEndGame);

    // Through "Win" again: the jump onto the duel spot.
    ASSERT_TRUE(TickUntil([] { return Level().isEndGame; }, 10.f));
    EXPECT_NE(Level().result, game::LevelResult::Lose) << "died on the way back";
    ASSERT_TRUE(TickUntil([] { return (RunnerPosition() - DuelSpot()).magnitude() < 1.f; }, 3.f))
        << "the duel did not start again";
    EXPECT_EQ(State(), game::GameState::REVIVE);
}

}  // namespace
}  // namespace run_scenario
