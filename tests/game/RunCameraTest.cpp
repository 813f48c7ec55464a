/*
 * Checks where the run camera stands as it changes between the lobby swoop, the chase, a revive,
 * the duel, a beaten boss and a lost race. Each test calls the rig, mostly lets game time pass,
 * and compares the offset, the target or the follow flag.
 */
#include "RunTestSupport.h"
#include "game/run/CameraController.h"

namespace game_test {
namespace {

class RunCameraTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        BootGame();
        // Stops the setup if there is no level, since the tests measure against its runner and win
        // spot.
        ASSERT_NE(Manager().CurrentLevelManager(), nullptr);
        rig_ = Manager().MainCamera();
    }
    engine::Vector3 Camera() const { return rig_->transform()->position(); }
    engine::Vector3 RunnerAt() const { return Runner().transform()->position(); }

    game::CameraController* rig_ = nullptr;
};

TEST_F(RunCameraTest, TheLobbySwoopComesDownFromFarBehindInOneSecond) {
    rig_->SetupCamera();
    EXPECT_EQ(rig_->target.Get(), Runner().transform());
    const engine::Vector3 start = Camera() - RunnerAt();
    EXPECT_NEAR(start.y, 80.f, 1e-3f);
    EXPECT_NEAR(start.z, -120.f, 1e-3f);
    // Slightly longer than the one-second move, so it has surely ended.
    TickSeconds(1.05f);
    const engine::Vector3 end = Camera() - RunnerAt();
    EXPECT_NEAR(end.y, 20.f, 0.05f);
    EXPECT_NEAR(end.z, -30.f, 0.05f);
    EXPECT_NEAR(rig_->transform()->eulerAngles().x, 25.f, 0.01f);
}

TEST_F(RunCameraTest, AReviveJumpsBackAndTheChaseClosesIn) {
    rig_->SetupCamera();
    TickSeconds(1.1f);
    rig_->SetUpCamRevive();
    EXPECT_NEAR((Camera() - RunnerAt()).z, -120.f, 1e-3f);
    TickSeconds(1.f);
    // The tolerance is wider than for the swoop, because the chase approaches its distance
    // gradually.
    EXPECT_NEAR((Camera() - RunnerAt()).z, -30.f, 0.5f);
}

TEST_F(RunCameraTest, TheDuelViewIsForOnePlayerLevelsOnly) {
    rig_->Init();
    // With two players the call must leave the camera following.
    Level().numberPlayer = 2;
    rig_->SetCameraWhenBoxing();
    EXPECT_TRUE(rig_->IsFollow);
    Level().numberPlayer = 1;
    rig_->SetCameraWhenBoxing();
    EXPECT_FALSE(rig_->IsFollow);
    TickSeconds(1.05f);
    // Taking away the win spot and the boxing offset leaves zero when the camera has arrived.
    EXPECT_NEAR((Camera() - Level().PositionWin->position() - rig_->offsetBossBoxing).magnitude(), 0.f,
                0.05f);
}

TEST_F(RunCameraTest, TheBossFollowOffsetLastsUntilTheNextInit) {
    engine::GameObject* boss = engine::GameObject::Create("Hips");
    boss->transform()->SetPosition({0.f, 2.f, 300.f});
    rig_->SetCamWhenBossLose(boss->transform());
    TickSeconds(0.55f);
    EXPECT_EQ(rig_->target.Get(), boss->transform());
    EXPECT_FLOAT_EQ(rig_->smoothTime, 0.2f);
    EXPECT_EQ(rig_->offset, (engine::Vector3{0.f, 20.7f, -32.5f}));
    rig_->Init();
    EXPECT_EQ(rig_->offset, (engine::Vector3{0.f, 20.f, -30.f}));
}

TEST_F(RunCameraTest, ALostRaceGlidesToTheRunnerUpSpotAndChasesAgain) {
    rig_->SetCameraWhenLose2Player({8.f, 0.f, 400.f});
    EXPECT_FALSE(rig_->IsFollow);
    TickSeconds(1.05f);
    EXPECT_TRUE(rig_->IsFollow);
}

}  // namespace
}  // namespace game_test
