#include <gtest/gtest.h>

#include "game/run/CameraSpeedFeel.h"

namespace {

using game::CameraSpeedFeel;

// The chase's view: narrow at the first level's speed, wider with a speed-up and with faster
// levels (up to a cap), a little narrower with a slow-down.
TEST(CameraSpeedFeelTest, TheViewWidensWithSpeed) {
    struct Row {
        float baseSpeed, booster, fov;
    };
    const float base = CameraSpeedFeel::kChaseFov;
    const Row rows[] = {
        {20.f, 1.f, base},
        {20.f, 2.f, base + CameraSpeedFeel::kBoostFov},
        {20.f, 0.5f, base - 0.5f * CameraSpeedFeel::kBoostFov},
        {30.f, 1.f, base + 10.f * CameraSpeedFeel::kFovPerBaseSpeed},
        {200.f, 1.f, base + CameraSpeedFeel::kMaxBaseSpeedFov},
        {200.f, 2.f, base + CameraSpeedFeel::kMaxBaseSpeedFov + CameraSpeedFeel::kBoostFov},
        {10.f, 1.f, base},  // slower than the first level: no narrower than the chase's own
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.baseSpeed << " x" << row.booster);
        EXPECT_FLOAT_EQ(CameraSpeedFeel::ChaseFov(row.baseSpeed, row.booster), row.fov);
    }
}

// The speed lines: none at the first level's speed or slower, in full at a doubled speed, faint
// and growing with faster levels up to a cap that stays below a speed-up's.
TEST(CameraSpeedFeelTest, TheLinesGrowWithSpeed) {
    struct Row {
        float baseSpeed, booster, strength;
    };
    const float perSpeed = CameraSpeedFeel::kLinesPerBaseSpeed;
    const Row rows[] = {
        {20.f, 1.f, 0.f},
        {20.f, 0.5f, 0.f},  // a slow-down
        {10.f, 1.f, 0.f},
        {20.f, 2.f, 1.f},
        {20.f, 1.5f, 0.5f},
        {30.f, 1.f, 10.f * perSpeed},
        {200.f, 1.f, CameraSpeedFeel::kMaxBaseSpeedLines},
        {200.f, 2.f, 1.f},  // never past full
        {200.f, 0.5f, CameraSpeedFeel::kMaxBaseSpeedLines},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.baseSpeed << " x" << row.booster);
        EXPECT_FLOAT_EQ(CameraSpeedFeel::LineStrength(row.baseSpeed, row.booster), row.strength);
    }
    EXPECT_LT(CameraSpeedFeel::kMaxBaseSpeedLines, CameraSpeedFeel::LineStrength(20.f, 2.f));
}

}  // namespace
