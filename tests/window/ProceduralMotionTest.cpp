// Procedural motion: each animator state or trigger the forms and bosses use has a look of
// its own, and the renderer applies it to the animated object's parts.
#include <set>

#include "WindowFixture.h"
#include "engine/anim/Animator.h"
#include "platform/sdl/ProceduralMotion.h"

using namespace engine;
using platform::EvaluateMotion;
using platform::Motion;
using platform::MotionFromName;
using platform::MotionPose;

namespace {

// The pose sampled over a second and a half, as one vector.
std::vector<float> Signature(Motion m) {
    std::vector<float> sig;
    for (float t = 0.05f; t < 1.5f; t += 0.1f) {
        MotionPose p = EvaluateMotion(m, t);
        sig.insert(sig.end(), {p.offset.x * 100.f, p.offset.y * 100.f, p.offset.z * 100.f, p.euler.x,
                               p.euler.y, p.euler.z, p.scale.x * 100.f, p.scale.y * 100.f, p.scale.z * 100.f,
                               p.flap, p.swing, p.glow.r * 100.f});
    }
    return sig;
}

float Difference(const std::vector<float>& a, const std::vector<float>& b) {
    float worst = 0.f;
    for (size_t i = 0; i < a.size(); ++i)
        worst = std::max(worst, std::fabs(a[i] - b[i]));
    return worst;
}

TEST(ProceduralMotionTest, EveryStateNameLooksDifferent) {
    const char* names[] = {"Run", "Swim", "Fly",  "Climb", "Attack", "TakeDamage", "Die",   "Cheer",
                           "Sad", "Slip", "Hang", "Jump",  "Begin",  "Idle",       "DieFly"};
    std::vector<std::vector<float>> sigs;
    for (const char* n : names) {
        Motion m = MotionFromName(n);
        EXPECT_STREQ(platform::MotionName(m), n);
        sigs.push_back(Signature(m));
    }
    for (size_t i = 0; i < sigs.size(); ++i)
        for (size_t j = i + 1; j < sigs.size(); ++j)
            // At least 10 degrees (or 10 cm, or 10 % of scale) apart at some moment.
            EXPECT_GT(Difference(sigs[i], sigs[j]), 10.f) << names[i] << " vs " << names[j];
    // And every one of them moves over time.
    for (size_t i = 0; i < sigs.size(); ++i) {
        MotionPose a = EvaluateMotion(MotionFromName(names[i]), 0.1f);
        MotionPose b = EvaluateMotion(MotionFromName(names[i]), 0.3f);
        bool moved = a.offset != b.offset || a.euler != b.euler || a.scale != b.scale || a.flap != b.flap;
        EXPECT_TRUE(moved) << names[i];
    }
}

TEST(ProceduralMotionTest, NamesAreMatchedLooselyAndUnknownOnesIdle) {
    EXPECT_EQ(MotionFromName("DieFly"), Motion::DieFly);  // not Die, not Fly
    EXPECT_EQ(MotionFromName("Attack 2"), Motion::Attack);
    EXPECT_EQ(MotionFromName("take_damage"), Motion::TakeDamage);
    EXPECT_EQ(MotionFromName("Base Layer.Swim"), Motion::Swim);
    EXPECT_EQ(MotionFromName(""), Motion::Idle);
    EXPECT_EQ(MotionFromName("Dance"), Motion::Idle);
    MotionPose odd = EvaluateMotion(Motion::Run, std::nanf(""));
    EXPECT_TRUE(std::isfinite(odd.offset.y));
}

class AnimatedModelTest : public WindowFixture {};

// A body with two wings under an animator: Fly lifts it and beats the wings; without the
// animator the same model stays where its transforms put it.
TEST_F(AnimatedModelTest, AnimatorTriggerMovesTheModelAtDrawTime) {
    MakeCamera({0.f, 0.f, -8.f}, {0.f, 0.f, 0.f}, Color::black());
    MakeLight({0.f, 0.f, 1.f});
    MeshRenderer* body = MakeShape(PrimitiveType::Cube, {0.f, 0.f, 0.f}, Color::green());
    MakeShape(PrimitiveType::Cube, {1.f, 0.f, 0.f}, Color::red(), {1.f, 0.2f, 0.5f}, body->transform());
    MakeShape(PrimitiveType::Cube, {-1.f, 0.f, 0.f}, Color::red(), {1.f, 0.2f, 0.5f}, body->transform());

    // Highest row (smallest image y) holding a colour, per channel.
    auto topOf = [](const platform::FrameImage& image, int channel) {
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (image.At(x, y)[channel] > 100) return y;
        return image.height;
    };
    platform::FrameImage still = Frame(2);
    int bodyStill = topOf(still, 1);

    auto* animator = body->gameObject()->AddComponent<Animator>();
    animator->SetTrigger("Fly");
    // Sample several frames: the wings' top edge changes as they beat; the body rides higher.
    std::set<int> wingTops;
    int bodyFlying = still.height;
    for (int i = 0; i < 12; ++i) {
        platform::FrameImage f = Frame(1);
        wingTops.insert(topOf(f, 0));
        bodyFlying = std::min(bodyFlying, topOf(f, 1));
    }
    EXPECT_LT(bodyFlying, bodyStill - 40);  // 0.8 m up is ~100 px at this distance
    EXPECT_GE(wingTops.size(), 4u);

    // Disabled animator: back to the plain transforms.
    animator->SetEnabled(false);
    EXPECT_EQ(topOf(Frame(1), 1), bodyStill);
}

}  // namespace
