// The first levels stop to teach once: heading for a trap in a form that fails it, time runs slow
// while the passing pads pulse and the trap's picture swells, and then the game runs on as before.
#include "RunScenario.h"
#include "engine/core/Time.h"
#include "game/common/TimeScale.h"
#include "game/run/TrapAbility.h"
#include "game/run/TrapLesson.h"

namespace run_scenario {
namespace {

using game::TrapLesson;

class TrapLessonScenarioTest : public RunScenario {
protected:
    static TrapLesson& Lesson() { return *Level().GetComponent<TrapLesson>(); }

    // Steers onto a failing pad of the first section from the start, then lets go.
    void HeadForAWrongPad() {
        game::MapControll& first = *Sections().front();
        const float x = PadX(first, false);
        const float padZ = first.LootParent->transform()->position().z;
        ASSERT_TRUE(TickUntil(
            [&] {
                SteerFrame(x);
                return std::fabs(RunnerPosition().x - x) < 0.1f || RunnerPosition().z > padZ - 40.f;
            },
            10.f));
        LiftFinger();
    }

    static engine::Vector3 Scale(const engine::Transform* t) { return t->localScale(); }
};

TEST_F(TrapLessonScenarioTest, AWrongFormHeadingForTheTrapSlowsTimeOnceWhileThePassingPadsPulse) {
    StoreLevel(2);
    SpendTodaysSpins();
    BootGame();
    PressPlay();
    HeadForAWrongPad();
    game::MapControll& first = *Sections().front();
    ASSERT_TRUE(TickUntil([] { return Lesson().IsTeaching(); }, 10.f));
    EXPECT_FLOAT_EQ(engine::Time::timeScale, TrapLesson::kSlowScale);
    EXPECT_TRUE(game::TimeScale::IsHeld(game::TimeScaleReason::SlowMotion));
    // The passing pad and the trap's picture grow while it lasts; a failing pad does not.
    const engine::Transform* sign =
        first.transform()->Find(std::string("Trap/") + game::TrapAbility::kTrapSign);
    ASSERT_NE(sign, nullptr);
    float padMost = 1.f, signMost = 1.f, wrongMost = 1.f;
    int frames = 0;
    while (Lesson().IsTeaching() && frames < 200) {
        Tick();
        ++frames;
        signMost = std::max(signMost, Scale(sign).x);
        for (engine::GameObject* pad : first.LootParent->children())
            for (engine::GameObject* visual : pad->children()) {
                if (!visual->activeSelf()) continue;
                const float s = Scale(visual->transform()->Find("Icon")).x;
                (Passes(FormShown(*pad), first.idTrap) ? padMost : wrongMost) =
                    std::max(Passes(FormShown(*pad), first.idTrap) ? padMost : wrongMost, s);
            }
    }
    // At most 1.5 s of real time at 60 frames a second.
    EXPECT_LE(frames, int(TrapLesson::kMaxSeconds * 60.f) + 1);
    EXPECT_GT(padMost, 1.1f);
    EXPECT_GT(signMost, 1.5f);
    EXPECT_FLOAT_EQ(wrongMost, 1.f);
    EXPECT_TRUE(Lesson().HasTaught());
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.f);
    EXPECT_FLOAT_EQ(Scale(sign).x, 1.f);

    // The wrong form dies at its trap at the game's own pace.
    ASSERT_TRUE(TickUntil([] { return Level().isEndGame; }, 20.f));
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.f);
}

struct QuietCase {
    int level;
    bool steerRight;
};

class QuietLessonScenarioTest : public TrapLessonScenarioTest,
                                public ::testing::WithParamInterface<QuietCase> {};

// A runner whose lane leads to a passing pad needs no lesson, and past level 2 none is given.
TEST_P(QuietLessonScenarioTest, NoLessonOnTheRightWayNorPastTheSecondLevel) {
    const QuietCase row = GetParam();
    {
        StoreLevel(row.level);
        SpendTodaysSpins();
        BootGame();
        PressPlay();
        if (row.steerRight) {
            game::MapControll& first = *Sections().front();
            const float x = PadX(first, true);
            ASSERT_TRUE(TickUntil(
                [&] {
                    SteerFrame(x);
                    return std::fabs(RunnerPosition().x - x) < 0.1f;
                },
                10.f));
            LiftFinger();
        } else {
            HeadForAWrongPad();
        }
        const float beyond = Sections().front()->transform()->position().z + 90.f;
        bool slowed = false;
        ASSERT_TRUE(TickUntil(
            [&] {
                slowed = slowed || engine::Time::timeScale < 1.f;
                return RunnerPosition().z > beyond || Level().isEndGame;
            },
            20.f));
        EXPECT_FALSE(slowed);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, QuietLessonScenarioTest,
                         ::testing::Values(QuietCase{2, true}, QuietCase{3, false}), [](const auto& info) {
                             return info.param.steerRight ? "RightWay" : "PastLevelTwo";
                         });

}  // namespace
}  // namespace run_scenario
