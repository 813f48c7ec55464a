#include "LoopScenario.h"

namespace run_scenario {
namespace {

class LoopLoseTest : public LoopScenario {};

// A player who takes a wrong pad: the first death is revived by video at the checkpoint, the second
// is retried, and the level played again to its end.
TEST_F(LoopLoseTest, ADeathIsRevivedByVideoThenRetriedAndTheLevelStillEnds) {
    BootGame();
    StartFromLobby();
    // The first section of level 1 passes on every pad: the wrong pad is in the second.
    game::MapControll& trap = *Sections()[1];
    const int buildIndex = LoadedLevelIndex();

    PlayThrough(trap, false);
    ASSERT_TRUE(UntilEndScreen(10.f));
    ASSERT_TRUE(Ui().UiLose->IsShow());
    const engine::Vector3 checkpoint = Runner().PositionRevive();
    ASSERT_TRUE(TickUntil(
        [&] {
            ScreensAndDuel();
            return State() == game::GameState::REVIVE;
        },
        5.f));
    EXPECT_EQ(pilot_.revives(), 1);
    EXPECT_EQ(RewardedShows(), 1);
    EXPECT_FALSE(Ui().UiLose->IsShow());
    EXPECT_NEAR(RunnerPosition().z, checkpoint.z, 0.01f);

    // Dies again at the same trap: no second video, a retry of the same level.
    PlayThrough(trap, false);
    ASSERT_TRUE(UntilEndScreen(10.f));
    ASSERT_TRUE(TickUntil(
        [&] {
            ScreensAndDuel();
            return LobbyReady();
        },
        10.f));
    EXPECT_EQ(pilot_.retries(), 1);
    EXPECT_EQ(pilot_.revives(), 1);
    EXPECT_EQ(RewardedShows(), 1);
    EXPECT_EQ(LoadedLevelIndex(), buildIndex);
    EXPECT_EQ(Manager().DataLevel().DisplayLevel(), 1);

    WinLevel();
    EXPECT_EQ(Manager().DataLevel().DisplayLevel(), 2);
}

// With no ad to be had the pilot retries at once and the level is played again.
TEST_F(LoopLoseTest, WithoutAVideoTheDeathIsRetried) {
    sdks_.reset();
    StartSdks(0.0);
    BootGame();
    StartFromLobby();
    PlayThrough(*Sections()[1], false);
    ASSERT_TRUE(UntilEndScreen(10.f));
    ASSERT_TRUE(TickUntil(
        [&] {
            ScreensAndDuel();
            return LobbyReady();
        },
        10.f));
    EXPECT_EQ(pilot_.retries(), 1);
    EXPECT_EQ(pilot_.revives(), 0);
    EXPECT_EQ(RewardedShows(), 0);
}

}  // namespace
}  // namespace run_scenario
