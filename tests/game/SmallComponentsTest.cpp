// The small components designers put on scene objects.
#include <string>

#include "GameTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "game/common/AutoRandomValue.h"
#include "game/common/Jumper.h"
#include "game/common/MaterialModifier.h"
#include "game/common/MaterialValueModifier.h"
#include "game/common/PresetPositioner.h"
#include "game/common/Rocker.h"
#include "game/common/Spinner.h"
#include "game/common/VectorUlti.h"
#include "game/run/CharacterAnimatorHashedKey.h"
#include "game/ui/UiRemainTimeToPlay.h"

namespace game_test {
namespace {

using engine::Vector3;
using game::VectorUlti;

class SmallComponentsTest : public GameTest {};

TEST_F(SmallComponentsTest, ASpinnerTurnsByItsSpeedPerSecond) {
    engine::GameObject* go = engine::GameObject::Create("Coin");
    go->AddComponent<game::Spinner>();
    Tick(30);
    // Thirty ticks are half a second, so 60 degrees here means 120 degrees per second; the second
    // half-second brings the total to 120.
    EXPECT_NEAR(go->transform()->eulerAngles().y, 60.f, 0.5f);
    Tick(30);
    EXPECT_NEAR(go->transform()->eulerAngles().y, 120.f, 0.5f);
}

// A rocker swings about its first pose and never drifts from it, even when shown again mid-swing.
TEST_F(SmallComponentsTest, ARockerSwingsAboutItsFirstPoseAndComesBackToIt) {
    engine::GameObject* go = engine::GameObject::Create("Preview");
    go->transform()->SetLocalEulerAngles({0.f, 180.f, 0.f});
    auto* rocker = go->AddComponent<game::Rocker>();
    // The amplitude is added to either side of the starting angle: 180 + 20 = 200 at the far side
    // and 180 - 20 = 160 at the near side.
    rocker->amplitude = {0.f, 20.f, 0.f};
    rocker->period = 2.f;
    Tick(30);  // a quarter swing: the far side
    EXPECT_NEAR(go->transform()->localEulerAngles().y, 200.f, 0.5f);
    Tick(60);  // three quarters: the near side
    EXPECT_NEAR(go->transform()->localEulerAngles().y, 160.f, 0.5f);
    // The object is hidden while it stands at 160. Taking that pose as the new centre would leave
    // it at 160 after a whole swing, and so would resuming the old phase, as 90 + 120 ticks is
    // again three quarters of a period. Ending at 180 shows that the centre is kept and the swing
    // restarts.
    go->SetActive(false);
    go->SetActive(true);
    Tick(120);  // one whole swing after showing again
    EXPECT_NEAR(go->transform()->localEulerAngles().y, 180.f, 0.5f);
}

TEST_F(SmallComponentsTest, AMaterialValueClimbsAFixedStepAFrameAndTurnsAtItsBounds) {
    engine::GameObject* go = engine::CreatePrimitive(engine::PrimitiveType::Cube, "Glow");
    auto* pulse = go->AddComponent<game::MaterialValueModifier>();
    pulse->propertyName = "_Glow";
    // Taken before the first tick, so that the last check can tell the original material from the
    // one the component puts in its place.
    const engine::MaterialPtr shared = go->GetComponent<engine::MeshRenderer>()->sharedMaterial;
    std::vector<float> values;
    for (int i = 0; i < 13; ++i) {
        Tick();
        values.push_back(pulse->value());
    }
    // Ten steps of 0.1 reach the upper bound of 1, which is shown for one frame before the value
    // heads down again.
    const float expected[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.f, 0.9f, 0.8f, 0.7f};
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_NEAR(values[i], expected[i], 1e-4f) << i;
    // A frame is a step whatever its length.
    engine_->Tick(0.5f);
    // The half-second frame moves the value by one step, from 0.7 to 0.6, just as a short frame
    // would.
    EXPECT_NEAR(pulse->value(), 0.6f, 1e-4f);
    EXPECT_NEAR(go->GetComponent<engine::MeshRenderer>()->sharedMaterial->GetFloat("_Glow"), 0.6f, 1e-4f);
    EXPECT_NE(go->GetComponent<engine::MeshRenderer>()->sharedMaterial, shared);  // its own copy
}

TEST_F(SmallComponentsTest, TheCountdownPlaysItsOverTimeEffectOncePerChangeOfTheShownText) {
    engine::GameObject* canvas = engine::CreateCanvas("Canvas");
    engine::GameObject* go = engine::CreateUIObject("Remain", canvas->transform());
    auto* remain = go->AddComponent<game::UiRemainTimeToPlay>();
    remain->txtTime = go->AddComponent<engine::Text>();
    // One call of SetLayout with the text it must show; effects is the running total since the
    // start, not the number added by that step.
    struct Step {
        float time;
        const char* shown;
        int effects;
    };
    // Halves round to the even second: 65.5 gives 66 (01:06) while 64.5 gives 64 (01:04). The two
    // long times play no effect. 4.6 and 4.4 show different seconds and add one each, 4.3 still
    // shows 00:04 and adds none, and -3 is held at 00:00, which is a new text and so adds the
    // third.
    const Step steps[] = {{65.5f, "01:06", 0}, {64.5f, "01:04", 0}, {4.6f, "00:05", 1},
                          {4.4f, "00:04", 2},  {4.3f, "00:04", 2},  {-3.f, "00:00", 3}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.time);
        remain->SetLayout(step.time);
        EXPECT_EQ(remain->txtTime->text, step.shown);
        EXPECT_EQ(remain->overTimeEffects(), step.effects);
    }
    EXPECT_EQ(remain->txtTime->color, engine::Color::red());
    // The colour stays red after the countdown has run over until ActiveUI(true) puts it back to
    // white.
    remain->ActiveUI(true);
    EXPECT_EQ(remain->txtTime->color, engine::Color::white());
}

TEST_F(SmallComponentsTest, VectorHelpersWorkInTheGroundPlane) {
    // Angles start at +x, grow toward +z and are given as positive degrees, so straight down -z is
    // 270 rather than -90. Height is ignored: the y of 5 in the next case has no effect on the
    // result of 90.
    EXPECT_FLOAT_EQ(VectorUlti::GetAngleFromVector({0.f, 0.f, -1.f}), 270.f);
    EXPECT_FLOAT_EQ(VectorUlti::GetAngleFromVector({0.f, 5.f, 2.f}), 90.f);
    EXPECT_NEAR(VectorUlti::GetAngleFromVector({-1.f, 0.f, -1.f}), 225.f, 1e-4f);
    // The inverse of the first case above: 270 degrees leads back to (0, 0, -1), within rounding.
    const Vector3 v = VectorUlti::GetVectorFromAngle(270.f);
    EXPECT_NEAR(v.x, 0.f, 1e-6f);
    EXPECT_NEAR(v.z, -1.f, 1e-6f);
    // A component passed as nullopt, or left off the end, keeps its old value: x stays 1, y
    // becomes 7 and z stays 3.
    EXPECT_EQ(VectorUlti::Set(Vector3{1.f, 2.f, 3.f}, std::nullopt, 7.f), (Vector3{1.f, 7.f, 3.f}));
    EXPECT_EQ(VectorUlti::Set(engine::Vector2{1.f, 2.f}, 4.f), (engine::Vector2{4.f, 2.f}));
    EXPECT_EQ(VectorUlti::ToVectorXZ({1.f, 2.f, 3.f}), (engine::Vector2{1.f, 3.f}));
}

TEST_F(SmallComponentsTest, AJumperBobsBetweenItsHeightAndHalfAUnitAndPausesWhenDisabled) {
    engine::GameObject* go = engine::GameObject::Create("Prize");
    auto* jumper = go->AddComponent<game::Jumper>();
    // Starting values beyond any expected height, so the first sample replaces both.
    float low = 99.f, high = -99.f;
    // Samples the height after each of 240 ticks, four seconds in all, because the extremes have
    // to be caught as they pass.
    for (int i = 0; i < 240; ++i) {
        Tick();
        low = std::min(low, go->transform()->localPosition().y);
        high = std::max(high, go->transform()->localPosition().y);
    }
    EXPECT_NEAR(high, jumper->jumpHeight, 0.02f);
    EXPECT_NEAR(low, 0.f, 0.02f);  // it starts on the ground, then keeps above 0.5
    go->SetActive(false);
    const float held = go->transform()->localPosition().y;
    Tick(30);
    // Compared exactly, not within a tolerance: a disabled jumper must not move at all.
    EXPECT_EQ(go->transform()->localPosition().y, held);
}

TEST_F(SmallComponentsTest, APresetPositionerPutsBackWhatItRecorded) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    // Moves the parent away from the origin so that local and world positions differ. A recorded
    // world x would be 11, not the 1 expected below.
    parent->transform()->SetPosition({10.f, 0.f, 0.f});
    engine::GameObject* go = engine::GameObject::Create("Badge", parent->transform());
    auto* preset = go->AddComponent<game::PresetPositioner>();
    go->transform()->SetLocalPosition({1.f, 2.f, 3.f});
    go->transform()->SetLocalScale({2.f, 2.f, 2.f});
    // Despite its name, this call records the current local position and scale. The restoring
    // happens when the object is enabled again, after canSet has been switched on.
    preset->SetPosition();
    preset->canSet = true;
    // Changes the pose after it was recorded, so that the final values can only come from the
    // restore.
    go->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    go->transform()->SetLocalScale({1.f, 1.f, 1.f});
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(go->transform()->localPosition(), (Vector3{1.f, 2.f, 3.f}));
    EXPECT_EQ(go->transform()->localScale(), (Vector3{2.f, 2.f, 2.f}));
}

TEST_F(SmallComponentsTest, ARandomTintKeepsTheStrengthOfItsColour) {
    const engine::Color base{0.9f, 0.3f, 0.3f, 1.f};
    for (int i = 0; i < 20; ++i) {
        // Only the hue may vary. The largest channel stays at 0.9 and the spread relative to it at
        // (0.9 - 0.3) / 0.9, about 0.67, whichever channels end up high or low.
        const engine::Color tint = game::MaterialModifier::RandomHueOf(base);
        const float max = std::max({tint.r, tint.g, tint.b}), min = std::min({tint.r, tint.g, tint.b});
        EXPECT_NEAR(max, 0.9f, 1e-4f);
        EXPECT_NEAR((max - min) / max, 0.6f / 0.9f, 1e-3f);
    }
    engine::GameObject* go = engine::CreatePrimitive(engine::PrimitiveType::Sphere, "Light");
    // A component added to an active object wakes at once. Adding it while inactive lets isRandom
    // and mainColor be set before they are applied.
    go->SetActive(false);
    auto* modifier = go->AddComponent<game::MaterialModifier>();
    modifier->isRandom = false;
    modifier->mainColor = base;
    go->SetActive(true);
    EXPECT_EQ(go->GetComponent<engine::MeshRenderer>()->ResolvedColor(), base);
}

TEST_F(SmallComponentsTest, ARandomVariantIsPickedPartWayThroughTheStateUnlessStopped) {
    engine::GameObject* go = engine::GameObject::Create("Pet");
    auto controller = std::make_shared<engine::AnimatorController>("Idle variants");
    controller->AddState("Idle", 2.f, true);
    controller->SetDefaultState("Idle");
    auto* animator = go->AddComponent<engine::Animator>(controller);
    auto variants = std::make_shared<game::AutoRandomValue>();
    variants->valueParameter = "Variant";
    variants->minValue = 1;
    variants->maxValue = 3;
    variants->stopValue = 9;
    variants->transitionParameter = "Change";
    // Half of the two-second state is one second: at 0.9 seconds the parameter is still 0, and at
    // 1.1 seconds a variant has been picked and the trigger set.
    variants->percentCompleteBeforeCallTrigger = 0.5f;
    animator->AddBehaviour("Idle", variants);
    engine::Time::timeScale = 0.f;  // real time drives it
    TickSeconds(0.9f);
    EXPECT_EQ(animator->GetInteger("Variant"), 0);
    TickSeconds(0.2f);
    // Both bounds are accepted results, and the stopValue of 9 must not appear while the behaviour
    // is still running.
    EXPECT_GE(animator->GetInteger("Variant"), 1);
    EXPECT_LE(animator->GetInteger("Variant"), 3);
    EXPECT_TRUE(animator->IsTriggerSet("Change"));
    // Called directly rather than by disabling an object; it must leave the behaviour marked as
    // stopped.
    variants->OnDisable();
    EXPECT_TRUE(variants->stopped());
}

TEST_F(SmallComponentsTest, PetActionKeysAreTheAnimatorHashesOfTheirNames) {
    // The keys must equal the engine's own hashes of the parameter names, or setting a parameter
    // by key would miss the one set by name.
    EXPECT_EQ(game::CharacterAnimatorHashedKey::ToAnimatorHashedKey(game::CharacterAction::Action),
              engine::Animator::StringToHash("Action"));
    EXPECT_EQ(game::CharacterAnimatorHashedKey::ToAnimatorHashedKey(game::CharacterAction::Run),
              engine::Animator::StringToHash("Run"));
}

}  // namespace
}  // namespace game_test
