/*
 * Takes single forms through their trap moves and checks timing, pose, animator triggers and
 * effects. The runner has no track, so the tests do the work of its triggers: CompareTrapTag names
 * the trap, ChangeStateWhenEnterTrap starts the move, and ChangeStateWhenExitTrap ends a climb,
 * swim or flight, whereas an attack ends by itself. Swapping the first two calls would start a
 * move before its trap is known.
 */
#include "RunTestSupport.h"
#include "engine/core/Quaternion.h"
#include "game/duel/PieceWallControll.h"
#include "game/run/BaseMorphlet.h"

namespace game_test {
namespace {

using game::MorphletState;
using game::TypeMorphlet;

class RunFormsTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        runner_ = LoneRunner();
        runner_->ChangeFSMState(MorphletState::Run);
        runner_->SetCanMoveHorizontal(true);
    }
    // Waits until the growth after a change of form is over, then clears the log so that later
    // checks see only what the move itself triggers.
    void Become(TypeMorphlet form) {
        runner_->SetHero(form);
        TickSeconds(0.6f);
        runner_->CurrentMorphlet()->Animator()->ClearTriggerLog();
    }
    std::string LastTrigger() const {
        // An empty log gives null, which becomes an empty name.
        const auto* r = runner_->CurrentMorphlet()->Animator()->lastTrigger();
        return r ? r->name : "";
    }
    bool HandOut() const { return runner_->attackCollider->gameObject()->activeSelf(); }
    // Takes the first effect as a sign for all of them and needs effectAction to hold at least
    // one.
    bool EffectsOn() const {
        return runner_->CurrentMorphlet()->effectAction.front()->gameObject()->activeSelf();
    }

    game::MorphletController* runner_ = nullptr;
};

TEST_F(RunFormsTest, AnAttackPunchesFromPointTwoAndRunsOnAtPointNine) {
    Become(TypeMorphlet::Thornback);
    engine::GameObject* trap = engine::GameObject::Create("EnterTrap");
    // The fresh component leaves isBrooked at its default, so the wall counts as standing and the
    // runner has to stop and attack.
    trap->AddComponent<game::PieceWallControll>();
    runner_->CompareTrapTag("TrapWall", trap);
    runner_->ChangeStateWhenEnterTrap({}, {}, trap);
    EXPECT_EQ(runner_->FSM().CurrentState(), MorphletState::Specific);
    EXPECT_EQ(LastTrigger(), "Idle");
    const float z = runner_->transform()->position().z;
    // The waits add up from the entry: Idle at 0.04 seconds, Attack at 0.07, the hand still in at
    // 0.17 and out at 0.22, still attacking at 0.87 and running again at 0.92.
    TickSeconds(0.04f);
    EXPECT_EQ(LastTrigger(), "Idle");
    TickSeconds(0.03f);
    EXPECT_EQ(LastTrigger(), "Attack");
    TickSeconds(0.1f);
    EXPECT_FALSE(HandOut());
    TickSeconds(0.05f);
    EXPECT_TRUE(HandOut());
    EXPECT_TRUE(EffectsOn());
    TickSeconds(0.65f);
    EXPECT_EQ(runner_->FSM().CurrentState(), MorphletState::Specific);
    EXPECT_FLOAT_EQ(runner_->transform()->position().z, z);  // it stands at the wall
    TickSeconds(0.05f);
    EXPECT_EQ(runner_->FSM().CurrentState(), MorphletState::Run);
    EXPECT_FALSE(HandOut());
    EXPECT_FALSE(EffectsOn());
}

TEST_F(RunFormsTest, AClimbTiltsTheModelUntilTheExitTriggerAndRisesAtTheBaseSpeed) {
    Become(TypeMorphlet::SpiderKing);
    runner_->CompareTrapTag("TrapHighWall", nullptr);
    runner_->ChangeStateWhenEnterTrap({0.f, 0.f, 1.f}, {}, nullptr);
    TickSeconds(0.12f);  // the move to the wall's face
    ASSERT_EQ(runner_->FSM().CurrentState(), MorphletState::Specific);
    engine::Transform* model = runner_->CurrentMorphlet()->transform();
    // 270 degrees about x is the same as -90, a quarter turn that lays the model against the wall.
    EXPECT_NEAR(model->localEulerAngles().x, 270.f, 1e-3f);
    EXPECT_EQ(model->localPosition(), (engine::Vector3{0.f, 0.f, 0.5f}));
    const float y = runner_->transform()->position().y;
    TickSeconds(0.5f);
    // 10 units in half a second is a climb of 20 units per second; the tolerance leaves room for
    // the frame steps.
    EXPECT_NEAR(runner_->transform()->position().y - y, 10.f, 0.4f);
    EXPECT_EQ(runner_->FSM().CurrentState(), MorphletState::Specific);  // only the exit ends it
    // The exit point decides where the runner ends up: it finishes at a height of 8 however far
    // the climb has carried it.
    runner_->ChangeStateWhenExitTrap({0.f, 8.f, 4.f});
    EXPECT_EQ(model->localRotation(), engine::Quaternion::identity());
    EXPECT_EQ(model->localPosition(), engine::Vector3::zero());
    TickSeconds(0.12f);
    EXPECT_EQ(runner_->FSM().CurrentState(), MorphletState::Run);
    EXPECT_NEAR(runner_->transform()->position().y, 8.f, 1e-3f);
}

TEST_F(RunFormsTest, EverySpecialMoveShowsItsTriggerAndEffectsUntilItEnds) {
    const struct {
        TypeMorphlet form;
        const char* tag;
        const char* trigger;
    } cases[] = {{TypeMorphlet::Hermit, "TrapWater", "Swim"},
                 {TypeMorphlet::Bird, "TrapAbyss", "Fly"},
                 {TypeMorphlet::Sting, "TrapHighWall", "Climb"}};
    for (const auto& c : cases) {
        Become(c.form);
        runner_->CompareTrapTag(c.tag, nullptr);
        // The entry point is the runner's own position, so the move there covers no distance, yet
        // it still needs its time before the special state begins.
        runner_->ChangeStateWhenEnterTrap(runner_->transform()->position(), {}, nullptr);
        TickSeconds(0.12f);
        EXPECT_EQ(runner_->FSM().CurrentState(), MorphletState::Specific) << c.tag;
        EXPECT_EQ(LastTrigger(), c.trigger);
        EXPECT_TRUE(EffectsOn());
        runner_->ChangeStateWhenExitTrap(runner_->transform()->position());
        // The effects go off with the exit call itself, before the short move to the exit point is
        // over.
        EXPECT_FALSE(EffectsOn());
        TickSeconds(0.12f);
        EXPECT_EQ(runner_->CurrentTypeMorphlet(), TypeMorphlet::Egg);  // no section: back to the Egg
    }
}

}  // namespace
}  // namespace game_test
