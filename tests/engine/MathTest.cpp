/*
 * Checks the engine's rotation, matrix, scalar, random and colour helpers against known values or
 * against properties that any right answer must have. Rotations are mostly compared as rotations
 * rather than by component, since several sets of numbers can describe the same one. The random
 * tests share one global generator and seed it first, so their draws repeat from run to run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Core.h"

using namespace engine;

namespace {

// Same rotation: q and -q are one rotation.
void ExpectSameRotation(const Quaternion& a, const Quaternion& b) {
    // For unit quaternions the dot product is the cosine of half the angle between them, and the
    // absolute value folds q and -q together. A tolerance of 1e-5 allows about half a degree.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(a, b)), 1.f, 1e-5f)
        << a.x << " " << a.y << " " << a.z << " " << a.w;
}

struct Euler3 {
    float x, y, z;
};

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    for (Euler3 e : std::vector<Euler3>{{0, 0, 0},
                                        {30, 0, 0},
                                        {0, 45, 0},
                                        {0, 0, 60},
                                        {10, 20, 30},
                                        {-75, 160, 5},
                                        {89, -30, 270},
                                        {200, 300, -100}}) {
        SCOPED_TRACE(::testing::Message() << e.x << " " << e.y << " " << e.z);
        // In a quaternion product the rightmost factor acts first, so this turns about z, then x,
        // then y.
        Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up()) *
                              Quaternion::AngleAxis(e.x, Vector3::right()) *
                              Quaternion::AngleAxis(e.z, Vector3::forward());
        ExpectSameRotation(Quaternion::Euler(e.x, e.y, e.z), composed);
        ExpectSameRotation(Quaternion::Euler(Vector3{e.x, e.y, e.z}), composed);
    }
}

// Angles in, angles read back (each in [0, 360)), the same rotation either way.
struct EulerCase {
    Euler3 in, out;
};

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    const std::vector<EulerCase> cases = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{10, 200, 350}, {10, 200, 350}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{0, 0, 370}, {0, 0, 10}},
        {{0, 720.5f, 0}, {0, 0.5f, 0}},
        {{100, 0, 0}, {80, 180, 180}},  // pitch past vertical reads as a turn
                                        // around
        {{-89, 10, 20}, {271, 10, 20}},
    };
    for (const EulerCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.in.x << " " << c.in.y << " " << c.in.z);
        Quaternion q = Quaternion::Euler(c.in.x, c.in.y, c.in.z);
        Vector3 back = q.eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.f);
            EXPECT_LT(back[i], 360.f);
        }
        // DeltaAngle compares around the circle: an expected 0 may read back as 359.999, which is
        // almost equal as an angle but not as a number.
        EXPECT_NEAR(Mathf::DeltaAngle(back.x, c.out.x), 0.f, 1e-2f);
        EXPECT_NEAR(Mathf::DeltaAngle(back.y, c.out.y), 0.f, 1e-2f);
        EXPECT_NEAR(Mathf::DeltaAngle(back.z, c.out.z), 0.f, 1e-2f);
        ExpectSameRotation(Quaternion::Euler(back), q);
    }
}

TEST(QuaternionTest, StraightUpOrDownStillRoundTripsTheRotation) {
    // At a pitch of 90 or -90, yaw and roll turn about the same line, so the angles read back need
    // not match those put in. For {90, 30, 40} only the difference of yaw and roll, -10, matters.
    // Comparing two rotated axes still pins down the whole rotation.
    for (Euler3 e : std::vector<Euler3>{{90, 30, 0}, {90, 30, 40}, {-90, 10, 70}, {270, 0, 15}}) {
        SCOPED_TRACE(::testing::Message() << e.x << " " << e.y << " " << e.z);
        Quaternion q = Quaternion::Euler(e.x, e.y, e.z);
        Quaternion back = Quaternion::Euler(q.eulerAngles());
        EXPECT_LT(Vector3::Distance(back * Vector3::forward(), q * Vector3::forward()), 1e-3f);
        EXPECT_LT(Vector3::Distance(back * Vector3::up(), q * Vector3::up()), 1e-3f);
    }
}

TEST(QuaternionTest, LookRotationSlerpAndRotateTowards) {
    Quaternion look = Quaternion::LookRotation({1.f, 0.f, 0.f});
    ExpectSameRotation(look, Quaternion::Euler(0.f, 90.f, 0.f));

    Quaternion a = Quaternion::identity(), b = Quaternion::Euler(0.f, 90.f, 0.f);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0.f, 45.f, 0.f));
    // A fraction above 1 is clamped to the end. RotateTowards likewise stops at b, although 500
    // degrees is far more than the 90 between them.
    ExpectSameRotation(Quaternion::Slerp(a, b, 2.f), b);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.f, 1e-3f);
    ExpectSameRotation(Quaternion::RotateTowards(a, b, 30.f), Quaternion::Euler(0.f, 30.f, 0.f));
    ExpectSameRotation(Quaternion::RotateTowards(a, b, 500.f), b);

    Quaternion turn = Quaternion::FromToRotation(Vector3::forward(), Vector3::right());
    Vector3 r = turn * Vector3::forward();
    EXPECT_NEAR(r.x, 1.f, 1e-5f);
    // Opposite vectors have a zero cross product and so give no turning axis. Any perpendicular
    // axis will do, so only the resulting direction is checked.
    Vector3 back = Quaternion::FromToRotation(Vector3::forward(), Vector3::back()) * Vector3::forward();
    EXPECT_NEAR(back.z, -1.f, 1e-5f);
}

TEST(Matrix4x4Test, TrsInverseAndPerspective) {
    Matrix4x4 m = Matrix4x4::TRS({1.f, 2.f, 3.f}, Quaternion::Euler(10.f, 20.f, 30.f), {2.f, 3.f, 4.f});
    Vector3 p{0.5f, -1.f, 2.f};
    Vector3 q = m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p));
    EXPECT_NEAR(q.x, p.x, 1e-4f);
    EXPECT_NEAR(q.y, p.y, 1e-4f);
    EXPECT_NEAR(q.z, p.z, 1e-4f);
    Matrix4x4 id = m * m.inverse();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(id(r, c), r == c ? 1.f : 0.f, 1e-5f);

    // Looks down +z: the near plane maps to depth -1, the far plane to +1.
    Matrix4x4 proj = Matrix4x4::Perspective(60.f, 9.f / 16.f, 0.3f, 100.f);
    EXPECT_NEAR(proj.MultiplyPoint({0.f, 0.f, 0.3f}).z, -1.f, 1e-4f);
    EXPECT_NEAR(proj.MultiplyPoint({0.f, 0.f, 100.f}).z, 1.f, 1e-4f);
    EXPECT_GT(proj.MultiplyPoint({1.f, 0.f, 5.f}).x, 0.f);
}

TEST(MathfTest, AnglesAndSteps) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.f, 10.f), 20.f);
    // The result is the shorter way round with its sign: from 10 to 350 is 20 degrees backwards,
    // not 340 forwards.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.f, 350.f), -20.f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 3.f), 1.5f);
    // Negative input wraps upwards into the range, where std::fmod would give -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.f, 3.f), 2.f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.f, 3.f), 2.f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.f, 1.f, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.9f, 1.f, 0.25f), 1.f);
    EXPECT_TRUE(Mathf::Approximately(1.f, 1.f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.f, 1.01f));

    // A follower closes in on its target without overshooting it.
    float v = 0.f, x = 0.f;
    // 600 steps of 1/60 s make ten seconds, over thirty times the 0.3 s smoothing time. The
    // velocity v is carried from call to call and must stay paired with this x.
    for (int i = 0; i < 600; ++i) {
        x = Mathf::SmoothDamp(x, 10.f, v, 0.3f, 1.f / 60.f);
        ASSERT_LE(x, 10.f);
    }
    EXPECT_NEAR(x, 10.f, 1e-3f);
}

// ---------------------------------------------------------------- random

struct IntRange {
    int a, b;
};

TEST(RandomTest, IntRangeExcludesTheUpperBoundAndCoversTheRest) {
    Random::InitState(7);
    for (IntRange r : std::vector<IntRange>{{0, 2}, {0, 10}, {-3, 3}, {5, 6}, {-10, -7}}) {
        SCOPED_TRACE(::testing::Message() << r.a << ".." << r.b);
        std::set<int> seen;
        for (int i = 0; i < 5000; ++i) {
            int v = Random::Range(r.a, r.b);
            ASSERT_GE(v, r.a);
            ASSERT_LT(v, r.b);
            seen.insert(v);
        }
        // The values are distinct and within bounds, so reaching b - a of them means none was
        // missed: {-10, -7} must give -10, -9 and -8. With at most ten values, 5000 draws leave
        // practically no chance of a gap.
        EXPECT_EQ(int(seen.size()), r.b - r.a);
    }
    // An empty range gives its start.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(4, 1), 4);
}

TEST(RandomTest, FloatRangeStaysInsideInclusiveBounds) {
    Random::InitState(11);
    struct FloatRange {
        float a, b;
    };
    for (FloatRange r : std::vector<FloatRange>{{0.f, 1.f}, {-2.5f, 2.5f}, {10.f, 10.5f}}) {
        // The trackers begin at the opposite ends, so the first draw replaces both. For {-2.5,
        // 2.5} the extremes must then come within 0.05 of the bounds.
        float lo = r.b, hi = r.a;
        for (int i = 0; i < 20000; ++i) {
            float v = Random::Range(r.a, r.b);
            ASSERT_GE(v, r.a);
            ASSERT_LE(v, r.b);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        // The draws spread across the whole span.
        EXPECT_LT(lo - r.a, (r.b - r.a) * 0.01f);
        EXPECT_LT(r.b - hi, (r.b - r.a) * 0.01f);
    }
    EXPECT_EQ(Random::Range(3.f, 3.f), 3.f);
    float v = Random::value();
    EXPECT_GE(v, 0.f);
    EXPECT_LE(v, 1.f);
    EXPECT_LE(Random::insideUnitCircle().magnitude(), 1.f);
}

TEST(RandomTest, SameSeedSameSequence) {
    auto draw = [](uint64_t seed) {
        Random::InitState(seed);
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            // Integer, ranged and unit draws are mixed, so the seed must fix the sequence across
            // all three kinds.
            out.push_back(float(Random::Range(0, 1000)));
            out.push_back(Random::Range(-1.f, 1.f));
            out.push_back(Random::value());
        }
        return out;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
}

}  // namespace

namespace {

TEST(ColorTest, HtmlColoursParseOnlyWhenWellFormed) {
    struct Case {
        const char* text;
        bool ok;
        engine::Color expected;
    };
    const Case cases[] = {
        {"#FF0000", true, {1.f, 0.f, 0.f, 1.f}},
        {"#00ff0080", true, {0.f, 1.f, 0.f, 128 / 255.f}},
        {"#-1-1-1", false, {}},
        {"# 1 2 3", false, {}},
        {"FF0000", false, {}},
        {"#FF00", false, {}},
        {"#GG0000", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // White marks the output beforehand, so a failed parse can be seen to leave it untouched.
        // "#-1-1-1" and "# 1 2 3" are as long as "#FF0000", so a length check alone would accept
        // them, and each character has to be a hex digit.
        engine::Color out = engine::Color::white();
        EXPECT_EQ(engine::Color::TryParseHtml(c.text, out), c.ok);
        EXPECT_EQ(out, c.ok ? c.expected : engine::Color::white());
    }
}

}  // namespace
