/*
 * Runs every row of a table of tween factories through one shared test, then looks closer at the
 * kinds whose path matters as well as their end. A row pairs a function that builds a one-second
 * tween with a function that checks the final state, and KindTable supplies the posed transform
 * and the Probe both work on. The separate tests sample jumps, punches, rotation modes,
 * speed-based durations, integer rounding and single-axis moves part way through. Most of them use
 * linear ease so that the expected values follow from simple proportions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/TweenFixture.h"

using namespace engine;
using tween_test::ExpectNear;
using tween_test::kFrame;
using tween_test::Probe;
using tween_test::TweenTest;

namespace {

// Every kind starts from a transform at (1, 2, 3) under a parent at (10, 0, 0), rotated
// (0, 30, 0) and scaled 1; after its 1 s the end state must hold.
struct KindCase {
    const char* name;
    // Must build a tween lasting 1 s, because the test expects it to be playing after 0.5 s and
    // finished after 1 s.
    std::function<Tween(Transform*, Probe*)> make;
    std::function<void(Transform*, Probe*)> check;
};
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

// Compares orientations by the angle between them, in degrees, because different Euler triples can
// mean the same rotation: yaw 270 and yaw -90 are equal here.
float AngleTo(const Quaternion& q, Vector3 euler) {
    return Quaternion::Angle(q, Quaternion::Euler(euler));
}

// The parent is only shifted, so local (1, 2, 3) is world (11, 2, 3). World positions are compared
// with a tolerance, while local positions and scales must match exactly.
const KindCase kKinds[] = {
    {"Move",
     [](Transform* t, Probe*) {
         return Tweens::Move(t, {4, 5, 6}, 1);
     },
     [](Transform* t, Probe*) {
         ExpectNear(t->position(), {4, 5, 6});
     }},
    {"LocalMove",
     [](Transform* t, Probe*) {
         return Tweens::LocalMove(t, {4, 5, 6}, 1);
     },
     [](Transform* t, Probe*) {
         EXPECT_EQ(t->localPosition(), Vector3(4, 5, 6));
         // The parent's offset adds to the local target: 10 + 4 = 14 in x, with y and z unchanged.
         ExpectNear(t->position(), {14, 5, 6});
     }},
    {"MoveX", [](Transform* t, Probe*) { return Tweens::MoveX(t, 7, 1); },
     [](Transform* t, Probe*) {
         // World x goes from 11 to 7, while y and z must keep their starting 2 and 3.
         ExpectNear(t->position(), {7, 2, 3});
     }},
    {"MoveY", [](Transform* t, Probe*) { return Tweens::MoveY(t, 7, 1); },
     [](Transform* t, Probe*) {
         ExpectNear(t->position(), {11, 7, 3});
     }},
    {"MoveZ", [](Transform* t, Probe*) { return Tweens::MoveZ(t, 7, 1); },
     [](Transform* t, Probe*) {
         ExpectNear(t->position(), {11, 2, 7});
     }},
    {"LocalMoveX", [](Transform* t, Probe*) { return Tweens::LocalMoveX(t, 7, 1); },
     [](Transform* t, Probe*) { EXPECT_EQ(t->localPosition(), Vector3(7, 2, 3)); }},
    {"LocalMoveY", [](Transform* t, Probe*) { return Tweens::LocalMoveY(t, 7, 1); },
     [](Transform* t, Probe*) { EXPECT_EQ(t->localPosition(), Vector3(1, 7, 3)); }},
    {"LocalMoveZ", [](Transform* t, Probe*) { return Tweens::LocalMoveZ(t, 7, 1); },
     [](Transform* t, Probe*) { EXPECT_EQ(t->localPosition(), Vector3(1, 2, 7)); }},
    {"Jump",
     [](Transform* t, Probe*) {
         // Arguments after the end point are the jump height 3, the number of hops 2 and the
         // duration 1.
         return Tweens::Jump(t, {4, 5, 6}, 3, 2, 1);
     },
     [](Transform* t, Probe*) {
         ExpectNear(t->position(), {4, 5, 6});
     }},
    {"LocalJump",
     [](Transform* t, Probe*) {
         return Tweens::LocalJump(t, {4, 5, 6}, 3, 2, 1);
     },
     [](Transform* t, Probe*) { EXPECT_EQ(t->localPosition(), Vector3(4, 5, 6)); }},
    {"ScaleVector",
     [](Transform* t, Probe*) {
         return Tweens::Scale(t, Vector3{2, 3, 4}, 1);
     },
     [](Transform* t, Probe*) { EXPECT_EQ(t->localScale(), Vector3(2, 3, 4)); }},
    {"ScaleUniform", [](Transform* t, Probe*) { return Tweens::Scale(t, 0.5f, 1); },
     [](Transform* t, Probe*) { EXPECT_EQ(t->localScale(), Vector3(0.5f, 0.5f, 0.5f)); }},
    {"RotateFast",
     [](Transform* t, Probe*) {
         return Tweens::Rotate(t, {0, 270, 0}, 1);
     },
     [](Transform* t, Probe*) {
         EXPECT_LT(AngleTo(t->rotation(), {0, 270, 0}), 0.05f);
     }},
    {"RotateBeyond360",
     [](Transform* t, Probe*) {
         return Tweens::Rotate(t, {0, 0, -1845}, 1, RotateMode::FastBeyond360);
     },
     [](Transform* t, Probe*) {
         // -1845 is five full turns back plus -45 (5 * 360 = 1800), so the final orientation
         // equals -45 degrees.
         EXPECT_LT(AngleTo(t->rotation(), {0, 0, -45}), 0.05f);
     }},
    {"LocalRotate",
     [](Transform* t, Probe*) {
         return Tweens::LocalRotate(t, {-50, 180, 0}, 1);
     },
     [](Transform* t, Probe*) {
         EXPECT_LT(AngleTo(t->localRotation(), {-50, 180, 0}), 0.05f);
     }},
    {"PunchPosition",
     [](Transform* t, Probe*) {
         // A punch has no end value of its own: it must return to the exact pose it started from,
         // which is what the three punch rows check.
         return Tweens::PunchPosition(t, {1, 1, 0}, 1);
     },
     [](Transform* t, Probe*) { EXPECT_EQ(t->localPosition(), Vector3(1, 2, 3)); }},
    {"PunchScale",
     [](Transform* t, Probe*) {
         return Tweens::PunchScale(t, {0.3f, 0.3f, 0}, 1);
     },
     [](Transform* t, Probe*) { EXPECT_EQ(t->localScale(), Vector3::one()); }},
    {"PunchRotation",
     [](Transform* t, Probe*) {
         // The start rotation is not identity, so the check compares with the rotation saved in
         // the probe before the tween was made.
         return Tweens::PunchRotation(t, {0, 0, 40}, 1);
     },
     [](Transform* t, Probe* p) { EXPECT_EQ(t->localRotation(), p->startRotation); }},
    {"ToFloat",
     [](Transform*, Probe* p) {
         // To takes its start value from the getter and writes through the setter; the probe
         // passed first is the tween's target.
         return Tweens::To(
             p, [p] { return p->number; }, [p](float v) { p->number = v; }, 9.f, 1);
     },
     [](Transform*, Probe* p) { EXPECT_EQ(p->number, 9.f); }},
    {"ToVector2",
     [](Transform*, Probe* p) {
         return Tweens::To(
             p, [p] { return p->v2; }, [p](Vector2 v) { p->v2 = v; }, Vector2{-3, 8}, 1);
     },
     [](Transform*, Probe* p) { EXPECT_EQ(p->v2, Vector2(-3, 8)); }},
    {"ToVector3",
     [](Transform*, Probe* p) {
         return Tweens::To(
             p, [p] { return p->v3; }, [p](Vector3 v) { p->v3 = v; }, Vector3{1, -2, 3}, 1);
     },
     [](Transform*, Probe* p) { EXPECT_EQ(p->v3, Vector3(1, -2, 3)); }},
    {"ToColor",
     [](Transform*, Probe* p) {
         return Tweens::To(
             p, [p] { return p->color; }, [p](Color c) { p->color = c; }, Color(1, 0.5f, 0.25f, 0), 1);
     },
     [](Transform*, Probe* p) { EXPECT_EQ(p->color, Color(1, 0.5f, 0.25f, 0)); }},
    {"Float",
     [](Transform*, Probe* p) { return Tweens::Float(p, 2.f, -4.f, 1, [p](float v) { p->number = v; }); },
     [](Transform*, Probe* p) { EXPECT_EQ(p->number, -4.f); }},
    {"Int",
     [](Transform*, Probe* p) { return Tweens::Int(p, 0, 1234, 1, [p](int v) { p->number = float(v); }); },
     [](Transform*, Probe* p) { EXPECT_EQ(p->number, 1234.f); }},
};

class KindTable : public TweenTest, public ::testing::WithParamInterface<KindCase> {};

// Poses the child, builds the row's tween, and runs it in two halves so that finishing early,
// finishing late and completing twice all fail.
TEST_P(KindTable, EndsOnItsEndValueAndDies) {
    Transform* parent = NewTransform({10, 0, 0}, "Parent");
    Transform* t = NewTransform();
    t->SetParent(parent, false);
    // The local pose is set after parenting, so it is relative to the parent whatever SetParent
    // did to the transform.
    t->SetLocalPosition({1, 2, 3});
    t->SetLocalRotation(Quaternion::Euler(0, 30, 0));
    Probe* probe = t->gameObject()->AddComponent<Probe>();
    // Read back from the transform instead of computed again, so that PunchRotation can compare
    // for exact equality.
    probe->startRotation = t->localRotation();

    int completed = 0;
    Tween tween = GetParam().make(t, probe).OnComplete([&] { ++completed; });
    ASSERT_TRUE(tween.IsActive());
    Run(0.5f);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(completed, 0);
    // Another 30 frames make 60 in all. The tween must finish on the last one, though sixty float
    // steps of 1/60 need not add up to exactly 1.
    Run(0.5f);
    GetParam().check(t, probe);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
}

INSTANTIATE_TEST_SUITE_P(Tween, KindTable, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, JumpArcsAboveTheLineAndLandsExactly) {
    Transform* t = NewTransform({0, 1, 0});
    Tweens::Jump(t, {4, 1, 2}, 2.f, 1, 1.f).SetEase(Ease::Linear);
    Run(0.25f);
    // The arc is a parabola, 4p(1 - p) of the jump height: at p = 0.25 that is 0.75, so y = 1 + 2
    // * 0.75 = 2.5.
    EXPECT_NEAR(t->position().y, 1.f + 2.f * 0.75f, 1e-3f);
    Run(0.25f);
    ExpectNear(t->position(), {2, 3, 1}, 1e-3f);  // apex: half way along, jumpPower up
    Run(0.5f);
    EXPECT_EQ(t->position(), Vector3(4, 1, 2));
}

TEST_F(TweenTest, JumpWithTwoHopsTouchesDownBetween) {
    Transform* t = NewTransform();
    Tweens::Jump(t, {4, 0, 0}, 1.f, 2, 1.f).SetEase(Ease::Linear);
    Run(0.25f);
    // Two hops share the second, 0.5 s each, so 0.25 s is the top of the first hop and 0.5 s is
    // the landing between them, half way along in x.
    EXPECT_NEAR(t->position().y, 1.f, 1e-3f);
    Run(0.25f);
    EXPECT_NEAR(t->position().y, 0.f, 1e-3f);
    EXPECT_NEAR(t->position().x, 2.f, 1e-3f);
}

// Punches swing both ways around the start (elasticity 1) or only outwards (0), dying down.
TEST_F(TweenTest, PunchSwingsAroundTheStartAndElasticityZeroNeverPassesIt) {
    for (float elasticity : {1.f, 0.f}) {
        SCOPED_TRACE(elasticity);
        Transform* t = NewTransform({5, 0, 0});
        // Offsets are measured from the start x of 5. All four begin at 0, so least stays 0 unless
        // the punch passes behind the start.
        float most = 0.f, least = 0.f, early = 0.f, late = 0.f;
        int frame = 0;
        Tweens::PunchPosition(t, {1, 0, 0}, 1.f, 10, elasticity).OnUpdate([&] {
            const float off = t->localPosition().x - 5.f;
            most = std::max(most, off);
            least = std::min(least, off);
            // Early covers the first 30 frames and late begins at frame 45; the gap between them
            // keeps the comparison of peak sizes clear of the middle of the decay.
            if (frame < 30) early = std::max(early, std::fabs(off));
            if (frame >= 45) late = std::max(late, std::fabs(off));
            ++frame;
        });
        Run(1.f);
        EXPECT_GT(most, 0.5f);
        if (elasticity == 1.f)
            EXPECT_LT(least, -0.3f);
        else
            EXPECT_GE(least, 0.f);
        EXPECT_LT(late, early / 2);
        EXPECT_EQ(t->localPosition(), Vector3(5, 0, 0));
    }
}

// Fast takes the short way round; FastBeyond360 turns through the angles as given.
TEST_F(TweenTest, RotateModesPickTheirWayRound) {
    struct Case {
        Vector3 end;
        RotateMode mode;
        float yawAtQuarter;  // degrees of yaw at a quarter of the time, linear ease
        float yawAtHalf;
    };
    // Fast treats 270 as -90, so a quarter of the way is -22.5 and half is -45. FastBeyond360
    // turns the full 270: 67.5, then 135. For 720, Fast has nothing to turn, while FastBeyond360
    // reaches 180 and then 360. That last angle looks the same as no rotation, so the quarter
    // sample is the one that tells the two modes apart.
    const Case cases[] = {
        {{0, 270, 0}, RotateMode::Fast, -22.5f, -45.f},
        {{0, 270, 0}, RotateMode::FastBeyond360, 67.5f, 135.f},
        {{0, 720, 0}, RotateMode::FastBeyond360, 180.f, 360.f},
        {{0, 720, 0}, RotateMode::Fast, 0.f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.end.y << (c.mode == RotateMode::Fast ? " fast" : " beyond"));
        Transform* t = NewTransform();
        Tween tween = Tweens::Rotate(t, c.end, 1.f, c.mode).SetEase(Ease::Linear);
        tween.Goto(0.25f);
        EXPECT_LT(Quaternion::Angle(t->rotation(), Quaternion::Euler(0, c.yawAtQuarter, 0)), 0.05f);
        tween.Goto(0.5f);
        EXPECT_LT(Quaternion::Angle(t->rotation(), Quaternion::Euler(0, c.yawAtHalf, 0)), 0.05f);
        tween.Kill();
    }
}

// The duration follows from the distance found at start: distance / speed.
TEST_F(TweenTest, SpeedBasedDurationIsDistanceOverSpeed) {
    Transform* t = NewTransform({0, 0, 0});
    Transform* axis = NewTransform({3, 0, 0});
    // With SetSpeedBased the third argument is a speed, not a duration. This distance is 5 (a
    // 3-4-5 triangle), so 5 / 2.5 = 2 s; the axis tween covers 6 units at 4 per second, 1.5 s.
    Tween move = Tweens::Move(t, {3, 4, 0}, 2.5f).SetSpeedBased();
    Tween bot = Tweens::MoveX(axis, -3.f, 4.f).SetSpeedBased().SetEase(Ease::Linear);
    // The distance is only known once the tween has started, so one frame runs before the
    // durations are read.
    Run(kFrame);
    EXPECT_NEAR(move.Duration(), 2.f, 1e-5f);
    EXPECT_NEAR(bot.Duration(), 1.5f, 1e-5f);
    // Takes off the frame already run, so the samples fall at 0.75 s, 1.5 s and 2 s in total.
    Run(0.75f - kFrame);
    EXPECT_NEAR(axis->position().x, 0.f, 1e-3f);  // 4 units/s for 0.75 s
    Run(0.75f);
    EXPECT_FALSE(bot.IsActive());
    EXPECT_TRUE(move.IsActive());
    Run(0.5f);
    EXPECT_FALSE(move.IsActive());
    ExpectNear(t->position(), {3, 4, 0});
}

TEST_F(TweenTest, IntTweenRoundsEveryValueAndCountsDown) {
    std::vector<int> values;
    Tweens::Int(nullptr, 10, 0, 1.f, [&](int v) { values.push_back(v); }).SetEase(Ease::Linear);
    Run(1.f);
    ASSERT_FALSE(values.empty());
    // Read backwards, the values must never decrease. Repeats are allowed, since sixty frames
    // share only eleven integers.
    EXPECT_TRUE(std::is_sorted(values.rbegin(), values.rend()));
    EXPECT_EQ(values.back(), 0);
    // With one write per frame, index 29 is the 30th frame: 10 - 10 * 0.5 = 5.
    EXPECT_EQ(values[29], 5);  // half way
}

// Axis tweens write only their axis, so another mover can own the rest at the same time.
TEST_F(TweenTest, AxisTweenLeavesTheOtherAxesToOtherMovers) {
    Transform* t = NewTransform();
    Tweens::MoveX(t, 2.f, 1.f);
    for (int i = 0; i < 60; ++i) {
        // Moves z between the tween's steps, 60 * 0.1 = 6 in total. A tween that wrote back the
        // whole position would undo these moves.
        t->Translate({0, 0, 0.1f}, Space::World);
        engine.Tick(tween_test::kFrame);
    }
    ExpectNear(t->position(), {2, 0, 6}, 1e-3f);
}

}  // namespace
