/*
 * Checks how pickups and hazards change a running runner: its speed booster, the slow and sword
 * effects, the trap state and the collected gold. Most tests create a tagged object and hand its
 * collider straight to the runner's MorphletCollider, then tick time and read the result from the
 * controller and the looter. Timed effects are probed just before and just after their expected
 * end, so the order and length of the ticks are part of each check. The coin test instead lets the
 * runner pass through a built coin.
 */
#include "RunTestSupport.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/ContentKit.h"
#include "game/content/PickupBuilder.h"
#include "game/run/BaseMorphlet.h"
#include "game/run/MorphletCollider.h"

namespace game_test {
namespace {

class RunLooterTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        runner_ = LoneRunner();
        looter_ = runner_->morphletLooter.Get();
        // The Run state makes the ticks carry the runner forward, which the distance, hold and
        // coin checks rely on.
        runner_->ChangeFSMState(game::MorphletState::Run);
        runner_->SetCanMoveHorizontal(true);
    }
    float Booster() const { return runner_->SpeedBooster(); }
    bool SlowShown() const { return looter_->FxSlow->gameObject()->activeSelf(); }
    bool SwordShown() const { return looter_->FxSword->gameObject()->activeSelf(); }
    // A contact of the runner's trigger with an object of this tag.
    void Touch(const std::string& tag) {
        // The object is named after its tag as well as tagged with it, and it stays in the scene;
        // Leave depends on both. The handler is called directly, so the contact does not depend on
        // where the runner stands.
        engine::GameObject* other = engine::GameObject::Create(tag);
        game::content::TriggerBox(other, tag, {1.f, 1.f, 1.f});
        runner_->GetComponentInChildren<game::MorphletCollider>()->OnTriggerEnter(
            other->GetComponent<engine::Collider>());
    }
    void Leave(const std::string& tag) {
        // Finds the object by the name Touch gave it, so a Touch with the same tag has to come
        // first.
        engine::GameObject* other = engine::GameObject::Find(tag);
        runner_->GetComponentInChildren<game::MorphletCollider>()->OnTriggerExit(
            other->GetComponent<engine::Collider>());
    }

    game::MorphletController* runner_ = nullptr;
    game::MorphletLooter* looter_ = nullptr;
};

TEST_F(RunLooterTest, ASlowDownReplacesASpeedUpForItsFullTime) {
    Touch("SpeedUp");
    EXPECT_FLOAT_EQ(Booster(), 2.f);
    EXPECT_FALSE(SlowShown());
    TickSeconds(1.f);
    Touch("SpeedDown");
    EXPECT_FLOAT_EQ(Booster(), 0.5f);
    EXPECT_TRUE(SlowShown());
    TickSeconds(1.5f);  // past the speed-up's own end: it was stopped
    EXPECT_FLOAT_EQ(Booster(), 0.5f);
    // This brings the slow-down to 1.5 + 0.45 = 1.95 s, still inside its two seconds; the next 0.1
    // s takes it to 2.05 s and the booster is back at 1.
    TickSeconds(0.45f);
    EXPECT_FLOAT_EQ(Booster(), 0.5f);
    TickSeconds(0.1f);
    EXPECT_FLOAT_EQ(Booster(), 1.f);
    EXPECT_FALSE(SlowShown());
}

TEST_F(RunLooterTest, ASpeedUpCoversFortyUnitsASecondForTwoSeconds) {
    Touch("SpeedUp");
    const float z = runner_->transform()->position().z;
    TickSeconds(1.f);
    // Booster 2 on the normal 20 units a second gives 40. The tolerance of 0.7 leaves room for one
    // frame at that speed, 40 / 60 = 0.67.
    EXPECT_NEAR(runner_->transform()->position().z - z, 40.f, 0.7f);
    TickSeconds(1.1f);
    EXPECT_FLOAT_EQ(Booster(), 1.f);
}

TEST_F(RunLooterTest, ATransformationEndsTheSpeedChangeAndTheSword) {
    for (const char* item : {"SpeedUp", "SpeedDown"}) {
        Touch("Sword");
        Touch(item);
        // Without a booster other than 1 here, the check after the transformation would pass even
        // if the pickup had done nothing.
        ASSERT_NE(Booster(), 1.f);
        engine::GameObject* pad = engine::GameObject::Create("Pad");
        engine::GameObject* visual = engine::GameObject::Create("Bird", pad->transform());
        runner_->CompareHerosTag("Bird", visual);
        EXPECT_FLOAT_EQ(Booster(), 1.f) << item;
        EXPECT_FALSE(SlowShown());
        EXPECT_FALSE(SwordShown());
        EXPECT_FALSE(visual->activeSelf());
        runner_->SetHero(game::TypeMorphlet::Egg);
        TickSeconds(2.5f);
        EXPECT_FLOAT_EQ(Booster(), 1.f);  // the stopped sequence never comes back
    }
}

TEST_F(RunLooterTest, TheSwordShowsFromTheFirstPickupForItsTime) {
    Touch("Sword");
    EXPECT_TRUE(SwordShown());
    TickSeconds(1.f);
    Touch("Sword");
    // The second pickup does not restart the clock. Counted from the first one this is 1 + 1.95 =
    // 2.95 s and the sword still shows; at 3.05 s it is gone, although the second pickup is only
    // 2.05 s old.
    TickSeconds(1.95f);
    EXPECT_TRUE(SwordShown());
    TickSeconds(0.1f);
    EXPECT_FALSE(SwordShown());
}

TEST_F(RunLooterTest, AHazardHoldsTheRunnerOnceUntilItIsLeft) {
    const struct {
        const char* tag;
        float hold;
        const char* trigger;
    } cases[] = {{"Banana", 1.2f, "Slip"}, {"Puddle", 1.2f, "Slip"}, {"Wind", 1.5f, "Hang"}};
    for (const auto& c : cases) {
        Touch(c.tag);
        EXPECT_EQ(runner_->FSM().CurrentState(), game::MorphletState::Trap) << c.tag;
        EXPECT_TRUE(runner_->IsHitTrapLoot());
        EXPECT_FALSE(runner_->morphletMover->CanMove());
        EXPECT_EQ(runner_->CurrentMorphlet()->Animator()->lastTrigger()->name, c.trigger);
        const float z = runner_->transform()->position().z;
        Touch(c.tag);  // a second one while held and not yet left
        // Stops 0.05 s short of the hold, 1.15 s for the banana, with z unchanged. The next 0.1 s
        // passes the end at 1.25 s, so a hold restarted or lengthened by the second touch would
        // fail only if it reached beyond that.
        TickSeconds(c.hold - 0.05f);
        EXPECT_FLOAT_EQ(runner_->transform()->position().z, z) << c.tag;
        TickSeconds(0.1f);
        EXPECT_EQ(runner_->FSM().CurrentState(), game::MorphletState::Run) << c.tag;
        EXPECT_TRUE(runner_->morphletMover->CanMove());
        // The hit flag outlives the hold and is cleared by leaving, which also lets the next case
        // catch the runner again.
        Leave(c.tag);
        EXPECT_FALSE(runner_->IsHitTrapLoot());
    }
}

// The immunity after a revive lasts its 2.5 s: leaving a hazard within them does not end it.
TEST_F(RunLooterTest, LeavingAHazardDuringTheReviveImmunityKeepsIt) {
    runner_->SetCharacterWhenRevice(runner_->transform()->position());
    TickSeconds(1.f);
    Touch("Banana");
    EXPECT_NE(runner_->FSM().CurrentState(), game::MorphletState::Trap);
    Leave("Banana");
    EXPECT_TRUE(runner_->IsHitTrapLoot());
    TickSeconds(1.f);
    Touch("Puddle");
    EXPECT_NE(runner_->FSM().CurrentState(), game::MorphletState::Trap);
    Leave("Puddle");
    // The ticks since the revive add up to 1 + 1 + 0.6 = 2.6 s, just past the immunity.
    TickSeconds(0.6f);
    EXPECT_FALSE(runner_->IsHitTrapLoot());
    Touch("Wind");  // the immunity is over
    EXPECT_EQ(runner_->FSM().CurrentState(), game::MorphletState::Trap);
}

TEST_F(RunLooterTest, ACoinCountsOnceAndGoesAfterItsEffect) {
    engine::GameObject* coin = game::content::BuildCoin(nullptr, 0.f, 3.f);
    // The coin is destroyed during the test; the handle then reads as empty, where the raw pointer
    // would dangle.
    engine::Handle<engine::GameObject> coinHandle = coin;
    TickSeconds(0.3f);  // the runner passes it
    EXPECT_EQ(looter_->numberCoin, 1);
    runner_->transform()->SetPosition({0.f, 0.f, 0.f});  // and comes back through it
    TickSeconds(0.05f);
    EXPECT_EQ(looter_->numberCoin, 1);
    TickSeconds(0.3f);
    EXPECT_FALSE(coinHandle.Get());
    // One coin is worth 20, so a return pass that counted again would show here as 40.
    EXPECT_EQ(runner_->GetGoldCollect(), 1 * 20);  // CoinAddInGame of content/GameConfig.json
}

}  // namespace
}  // namespace game_test
