/*
 * Checks how finger drags, the run speed, the side limits and the trap tween move a runner.
 * Scripted touches go through the input module, and each Tick turns the finger's movement since
 * the previous frame into a sideways step. A press therefore needs its own Tick before the first
 * move, or there is no earlier position to measure from. The speed test bypasses the ticks and
 * calls the mover directly with a fixed frame time.
 */
#include "RunTestSupport.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

namespace game_test {
namespace {

class RunMoverTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        runner_ = LoneRunner();
        mover_ = runner_->morphletMover.Get();
        // Steering is allowed but the state is not set to Run here; a test that needs the forward
        // run asks for it.
        mover_->SetCanMove(true);
    }
    float X() const { return runner_->transform()->position().x; }
    float Width() const { return float(engine::Screen::width); }

    game::MorphletController* runner_ = nullptr;
    game::MorphletMover* mover_ = nullptr;
};

// d = (finger's move across the screen in viewport units) × sensitivity, capped at the limit; the
// runner moves d × SpeedTouch × dt.
TEST_F(RunMoverTest, OneFrameOfDragMovesTheRunnerByTheCappedSteering) {
    const float dt = 1.f / 60.f;
    const struct {
        float viewport;
        // The expected steering, with a sensitivity of 10 and a limit of 0.7: 0.05 gives 0.5,
        // while 0.1 would give 1 and is capped at 0.7. The largest step is 0.7 × 150 / 60 = 1.75
        // units.
        float d;
    } cases[] = {{0.05f, 0.5f}, {0.1f, 0.7f}, {-0.02f, -0.2f}, {-0.3f, -0.7f}, {0.f, 0.f}};
    for (const auto& c : cases) {
        // Starting each case from the middle keeps the step clear of the side limits at ±5.5,
        // which would otherwise cut it short.
        runner_->transform()->SetPosition({0.f, 0.f, 0.f});
        const engine::Vector2 start{Width() * 0.5f, 400.f};
        input_.Press(0, start);
        Tick();
        const float before = X();
        input_.MoveTo(0, {start.x + c.viewport * Width(), start.y});
        Tick();
        EXPECT_NEAR(X() - before, c.d * 150.f * dt, 1e-3f) << "viewport " << c.viewport;
        // A finger that rests does not move the runner; lifting it does not either.
        Tick();
        EXPECT_NEAR(X() - before, c.d * 150.f * dt, 1e-3f);
        input_.Release(0);
        Tick();
        EXPECT_NEAR(X() - before, c.d * 150.f * dt, 1e-3f);
    }
}

TEST_F(RunMoverTest, SteeringStopsAtTheLimitsWhileTheRunGoesOn) {
    runner_->ChangeFSMState(game::MorphletState::Run);
    const engine::Vector2 start{Width() * 0.1f, 400.f};
    input_.Press(0, start);
    Tick();
    for (int i = 1; i <= 20; ++i) {
        // Each frame drags 0.04 of the width, so the steering is 0.4 and the step 0.4 × 150 / 60 =
        // 1 unit. Twenty such steps would reach 20, far beyond the limit at 5.5.
        input_.MoveTo(0, {start.x + Width() * 0.04f * float(i), start.y});
        Tick();
    }
    EXPECT_FLOAT_EQ(X(), blockR_->transform()->position().x);
    const float z = runner_->transform()->position().z;
    Tick(30);
    EXPECT_FLOAT_EQ(X(), blockR_->transform()->position().x);
    // Thirty frames are half a second, so the run covers 10 units while the runner is held at the
    // side.
    EXPECT_NEAR(runner_->transform()->position().z - z, 20.f * 0.5f, 0.01f);
    for (int i = 0; i < 30; ++i) {
        // The first position equals the last one of the drag to the right. The other 29 frames
        // move 0.75 units each, 21.75 in all, enough to cross the 11 units between the limits.
        input_.MoveTo(0, {Width() * (0.9f - 0.03f * float(i)), start.y});
        Tick();
    }
    EXPECT_FLOAT_EQ(X(), blockL_->transform()->position().x);
}

TEST_F(RunMoverTest, OnlyTheFirstFingerSteers) {
    input_.Press(0, {Width() * 0.5f, 400.f});
    input_.Press(1, {Width() * 0.2f, 900.f});
    Tick();
    input_.MoveTo(1, {Width() * 0.6f, 900.f});
    Tick();
    // The second finger crossed 0.4 of the width, which would have moved the runner by the capped
    // 1.75 units had it counted.
    EXPECT_FLOAT_EQ(X(), 0.f);
    input_.MoveTo(0, {Width() * 0.55f, 400.f});
    Tick();
    EXPECT_NEAR(X(), 0.5f * 150.f / 60.f, 1e-3f);
}

TEST_F(RunMoverTest, WithoutSteeringDragsDoNothingAndTheTrapTweenRunsToItsEnd) {
    runner_->CompareTrapTag("TrapWater", nullptr);
    runner_->SetHero(game::TypeMorphlet::Tidecannon);
    const engine::Vector3 landing{0.f, -1.5f, 3.f};
    runner_->ChangeStateWhenEnterTrap(landing, {0.f, -7.f, 6.f}, nullptr);
    EXPECT_FALSE(mover_->CanMove());
    input_.Press(0, {Width() * 0.5f, 400.f});
    Tick();
    // A drag this long would be worth 1.75 units if steering were on, so x staying at 0 shows that
    // it was ignored.
    input_.MoveTo(0, {Width() * 0.9f, 400.f});
    Tick();
    EXPECT_TRUE(runner_->MoveEnterTrapTween().IsActive());
    // With the two ticks above this makes eight frames, about 0.13 s, so the jump has ended. The
    // runner comes to rest one unit above the landing point, at y = -0.5, and only then gets its
    // steering back.
    Tick(6);  // JumpTime 0.1 s
    EXPECT_NEAR(runner_->transform()->position().y, landing.y + 1.f, 1e-4f);
    EXPECT_NEAR(X(), 0.f, 1e-4f);
    EXPECT_EQ(runner_->FSM().CurrentState(), game::MorphletState::Specific);
    EXPECT_TRUE(mover_->CanMove());
}

TEST_F(RunMoverTest, AnyMoveOfTheMoverKillsTheTrapTweens) {
    runner_->CompareTrapTag("TrapWater", nullptr);
    runner_->SetHero(game::TypeMorphlet::Tidecannon);
    runner_->ChangeStateWhenEnterTrap({0.f, -1.5f, 3.f}, {0.f, -7.f, 6.f}, nullptr);
    // The tween has to be running first, or finding it inactive after the move would prove
    // nothing.
    ASSERT_TRUE(runner_->MoveEnterTrapTween().IsActive());
    mover_->LetMove({0.f, 0.f, 0.1f});
    EXPECT_FALSE(runner_->MoveEnterTrapTween().IsActive());
}

TEST_F(RunMoverTest, ForwardSpeedTakesTheBoosterAndClimbingDoesNot) {
    const struct {
        float booster;
        float forward;
        float climb;
    } cases[] = {{1.f, 20.f, 20.f}, {2.f, 40.f, 20.f}, {0.5f, 10.f, 20.f}};
    for (const auto& c : cases) {
        mover_->SpeedBooster = c.booster;
        runner_->transform()->SetPosition({0.f, 0.f, 0.f});
        for (int i = 0; i < 60; ++i) {
            // Run and Climb read the frame time from here. No Tick is used, so only these calls
            // move the runner, and 60 steps of 1/60 s make one second: booster 2 gives 40 units
            // forward but still 20 up.
            engine::Time::deltaTime = 1.f / 60.f;
            mover_->Run();
            mover_->Climb();
        }
        EXPECT_NEAR(runner_->transform()->position().z, c.forward, 1e-3f);
        EXPECT_NEAR(runner_->transform()->position().y, c.climb, 1e-3f);
    }
}

}  // namespace
}  // namespace game_test
