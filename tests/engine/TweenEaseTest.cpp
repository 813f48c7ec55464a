/*
 * Checks the easing curves from two sides: through a running tween, and by calling EvaluateEase
 * directly. One table gives each curve's value at half time, and both parameterized tests read it,
 * so a new row is covered by both. Three further tests cover which ease a tween gets when none is
 * named, a user-supplied curve function, and a changed manager default.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TweenFixture.h"

using namespace engine;
using tween_test::TweenTest;

namespace {

struct EaseCase {
    const char* name;
    Ease ease;
    float atHalf;  // eased progress at t = 0.5
};
void PrintTo(const EaseCase& c, std::ostream* os) {
    *os << c.name;
}

// Midpoints come from the curve formulas: InQuad is 0.5 * 0.5 = 0.25, and OutCubic mirrors InCubic
// as 1 - 0.125 = 0.875. InBack, OutBack and OutElastic leave the 0..1 range here, so progress must
// not be clamped between the ends.
const EaseCase kEases[] = {
    {"Linear", Ease::Linear, 0.5f},
    {"InQuad", Ease::InQuad, 0.25f},
    {"OutQuad", Ease::OutQuad, 0.75f},
    {"InOutQuad", Ease::InOutQuad, 0.5f},
    {"InCubic", Ease::InCubic, 0.125f},
    {"OutCubic", Ease::OutCubic, 0.875f},
    {"InOutCubic", Ease::InOutCubic, 0.5f},
    {"InSine", Ease::InSine, 0.2928932f},
    {"OutSine", Ease::OutSine, 0.7071068f},
    {"InOutSine", Ease::InOutSine, 0.5f},
    {"InBack", Ease::InBack, -0.0876975f},
    {"OutBack", Ease::OutBack, 1.0876975f},
    {"OutBounce", Ease::OutBounce, 0.765625f},
    {"OutElastic", Ease::OutElastic, 1.015625f},
};

class EaseTable : public TweenTest, public ::testing::WithParamInterface<EaseCase> {};

// Through a real tween: the start and end come out exact, the middle follows the curve.
TEST_P(EaseTable, ValueTweenFollowsTheCurveAndHitsBothEndsExactly) {
    const EaseCase& c = GetParam();
    std::vector<float> seen;
    Tween t = Tweens::Float(nullptr, 10.f, 20.f, 2.f, [&](float v) { seen.push_back(v); }).SetEase(c.ease);
    t.Goto(0.f).Goto(1.f).Goto(2.f);
    // Each Goto must write exactly once, including the one to time 0, and the indexing below
    // depends on it.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], 10.f);
    // InBack, for example, gives 10 + 10 * -0.0876975 = 9.123, below the start value.
    EXPECT_NEAR(seen[1], 10.f + 10.f * c.atHalf, 1e-4f);
    EXPECT_EQ(seen[2], 20.f);
    EXPECT_FALSE(t.IsActive());
}

TEST_P(EaseTable, CurveItselfIsExactAtBothEnds) {
    const EaseCase& c = GetParam();
    EXPECT_EQ(EvaluateEase(c.ease, 0.f), 0.f);
    EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.atHalf, 1e-5f);
    EXPECT_EQ(EvaluateEase(c.ease, 1.f), 1.f);
    // Out of range clamps rather than extrapolating.
    EXPECT_EQ(EvaluateEase(c.ease, -3.f), 0.f);
    EXPECT_EQ(EvaluateEase(c.ease, 7.f), 1.f);
}

INSTANTIATE_TEST_SUITE_P(Tween, EaseTable, ::testing::ValuesIn(kEases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, DefaultEaseIsOutQuadForEveryKindThatNamesNone) {
    Transform* tr = NewTransform();
    float value = 0.f;
    Tweens::Float(nullptr, 0.f, 1.f, 1.f, [&](float v) { value = v; });
    Tweens::MoveX(tr, 8.f, 1.f);
    Run(0.5f);
    EXPECT_NEAR(value, 0.75f, 1e-4f);
    // OutQuad at half time is 0.75, and 8 * 0.75 = 6.
    EXPECT_NEAR(tr->position().x, 6.f, 1e-3f);
}

TEST_F(TweenTest, CustomCurveShapesTheProgress) {
    float value = -1.f;
    Tween t = Tweens::Float(nullptr, 0.f, 10.f, 1.f, [&](float v) { value = v; }).SetEase([](float x) {
        return x < 0.5f ? 0.f : 1.f;  // a step
    });
    t.Goto(0.4f);
    EXPECT_EQ(value, 0.f);
    t.Goto(0.6f);
    EXPECT_EQ(value, 10.f);
}

TEST_F(TweenTest, ManagerDefaultEaseAppliesToNewTweens) {
    manager->defaultEase = Ease::Linear;
    float value = 0.f;
    Tweens::Float(nullptr, 0.f, 1.f, 1.f, [&](float v) { value = v; }).Goto(0.5f);
    EXPECT_NEAR(value, 0.5f, 1e-5f);
}

}  // namespace
