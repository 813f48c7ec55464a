/*
 * Checks the clock of a single tween: delays, loops, pausing, jumps, time scale, and what happens
 * when it ends or is killed. A Recorder makes a linear 0 to 1 tween and stores the last value and
 * the number of callbacks, so after Run a test can compare the shown value with the elapsed time
 * and see that nothing fired twice. Loop types and kill modes run as parameter tables. The later
 * tests replay kept tweens with changed ends and feed in bad arguments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TweenFixture.h"

using namespace engine;
using tween_test::kFrame;
using tween_test::TweenTest;

namespace {

// A linear 0 -> 1 value tween of 1 s per loop, recording what it shows.
struct Recorder {
    // Lies outside 0 to 1, so a tween that has shown nothing can be told from one showing its
    // start.
    float value = -1.f;
    int updates = 0;
    int completes = 0;
    int kills = 0;
    // The callbacks hold this recorder's address, so it must stay in place while its tween can
    // still update.
    Tween Make(float duration = 1.f) {
        return Tweens::Float(nullptr, 0.f, 1.f, duration,
                             [this](float v) {
                                 value = v;
                                 ++updates;
                             })
            .SetEase(Ease::Linear)
            .OnComplete([this] { ++completes; })
            .OnKill([this] { ++kills; });
    }
};

TEST_F(TweenTest, DelayHoldsTheTweenThenItRunsItsFullDuration) {
    Recorder r;
    Tween t = r.Make().SetDelay(0.5f);
    Run(0.45f);
    EXPECT_EQ(r.updates, 0);
    EXPECT_EQ(t.Elapsed(), 0.f);
    // This is 1 s after creation, of which 0.5 s was delay, so the tween is half way. Elapsed
    // leaves the delay out.
    Run(0.55f);
    EXPECT_NEAR(r.value, 0.5f, 1e-4f);
    EXPECT_NEAR(t.Elapsed(), 0.5f, 1e-4f);
    Run(0.5f);
    EXPECT_EQ(r.value, 1.f);
    EXPECT_EQ(r.completes, 1);
}

// The start value is read when the tween starts, after its delay, not when it is made.
TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    Transform* t = NewTransform();
    Tweens::MoveX(t, 10.f, 1.f).SetDelay(0.5f).SetEase(Ease::Linear);
    Run(0.25f);
    t->SetPosition({4, 0, 0});  // moved by someone else during the delay
    // The delay ends at 0.5 s, then half way from 4 to 10 is 7. A start read at creation would
    // give 5.
    Run(0.25f + 0.5f);
    EXPECT_NEAR(t->position().x, 7.f, 1e-3f);
}

TEST_F(TweenTest, FromOverridesTheStartValue) {
    Transform* t = NewTransform({4, 0, 0});
    Tweens::MoveX(t, 10.f, 1.f).From(0.f).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(t->position().x, 5.f, 1e-3f);
}

struct LoopCase {
    const char* name;
    LoopType type;
    float at1_25, at1_5, at2;
};
// GoogleTest finds this by argument type and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const LoopCase& c, std::ostream* os) {
    *os << c.name;
}

class LoopTable : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopTable, TwoLoopsShowTheRightValueAndCompleteOnce) {
    const LoopCase& c = GetParam();
    Recorder r;
    Tween t = r.Make().SetLoops(2, c.type);
    // 0.25 s into the second loop, Restart shows 0.25 again while Yoyo runs back and shows 0.75.
    // At 1.5 s both show 0.5, and the end of the first loop has not counted as a completion.
    Run(1.25f);
    EXPECT_NEAR(r.value, c.at1_25, 1e-4f);
    Run(0.25f);
    EXPECT_NEAR(r.value, c.at1_5, 1e-4f);
    EXPECT_EQ(r.completes, 0);
    Run(0.5f);
    EXPECT_EQ(r.value, c.at2);
    EXPECT_EQ(r.completes, 1);
    EXPECT_FALSE(t.IsActive());
}

INSTANTIATE_TEST_SUITE_P(Tween, LoopTable,
                         ::testing::Values(LoopCase{"Restart", LoopType::Restart, 0.25f, 0.5f, 1.f},
                                           LoopCase{"Yoyo", LoopType::Yoyo, 0.75f, 0.5f, 0.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, InfiniteLoopsKeepGoing) {
    Recorder r;
    Tween t = r.Make().SetLoops(kInfiniteLoops);
    Run(10.25f);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_NEAR(r.value, 0.25f, 1e-3f);
    EXPECT_EQ(r.completes, 0);
    Recorder y;
    Tween yoyo = y.Make().SetLoops(-1, LoopType::Yoyo);
    Run(3.25f);
    EXPECT_NEAR(y.value, 0.75f, 1e-3f);  // fourth loop runs back
    EXPECT_TRUE(yoyo.IsActive());
}

struct KillCase {
    const char* name;
    bool complete;
    float value;
    int completes;
};
void PrintTo(const KillCase& c, std::ostream* os) {
    *os << c.name;
}

class KillTable : public TweenTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillTable, KillStopsWhereItIsOrJumpsToTheEnd) {
    const KillCase& c = GetParam();
    Recorder r;
    Tween t = r.Make();
    Run(0.5f);
    t.Kill(c.complete);
    EXPECT_FALSE(t.IsActive());
    EXPECT_NEAR(r.value, c.value, 1e-4f);
    EXPECT_EQ(r.completes, c.completes);
    EXPECT_EQ(r.kills, 1);
    // Kept so the calls below can show that a dead handle triggers no further update. The chain
    // also relies on those calls returning a handle when the tween is dead.
    const int updates = r.updates;
    Run(1.f);
    t.Kill(true);  // a dead handle is a no-op
    t.Restart().Goto(0.2f).Play();
    EXPECT_EQ(r.updates, updates);
    EXPECT_EQ(r.completes, c.completes);
    EXPECT_EQ(r.kills, 1);
}

INSTANTIATE_TEST_SUITE_P(Tween, KillTable,
                         ::testing::Values(KillCase{"Kill", false, 0.5f, 0},
                                           KillCase{"KillComplete", true, 1.f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, OnCompleteFiresExactlyOnceHoweverTheEndIsReached) {
    Recorder a, b, c;
    // The three tweens reach the end differently: a plays there by itself, b is completed by hand,
    // and c is sent to 5 s, which lands on its 1 s end. The further Complete and Kill(true) calls
    // must add no second completion, even where SetAutoKill(false) keeps the tween alive.
    Tween kept = a.Make().SetAutoKill(false);
    Tween completed = b.Make();
    Tween jumped = c.Make().SetAutoKill(false);
    Run(0.5f);
    completed.Complete().Complete();
    jumped.Goto(5.f).Complete();
    jumped.Kill(true);
    Run(2.f);
    kept.Complete();
    EXPECT_EQ(a.completes, 1);
    EXPECT_EQ(b.completes, 1);
    EXPECT_EQ(c.completes, 1);
    EXPECT_EQ(c.value, 1.f);
    EXPECT_TRUE(kept.IsComplete());
    EXPECT_FALSE(kept.IsPlaying());
}

TEST_F(TweenTest, PauseHoldsTimeAndPlayResumes) {
    Recorder r;
    Tween t = r.Make();
    Run(0.25f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Run(1.f);
    EXPECT_NEAR(r.value, 0.25f, 1e-4f);
    t.Play();
    Run(0.5f);
    EXPECT_NEAR(r.value, 0.75f, 1e-4f);
}

// Time scale 0 (settings open, offline) freezes scaled tweens; unscaled ones keep running.
TEST_F(TweenTest, UnscaledTweenRunsWhileTimeIsFrozen) {
    Recorder scaled, unscaled;
    scaled.Make();
    Tween u = unscaled.Make().SetUpdate(true);
    Time::timeScale = 0.f;
    Run(0.5f);
    EXPECT_NEAR(unscaled.value, 0.5f, 1e-4f);
    // Holds both for -1, when no update came, and for 0, when the start value was shown.
    EXPECT_LE(scaled.value, 0.f);
    Run(0.5f);
    EXPECT_EQ(unscaled.completes, 1);
    EXPECT_FALSE(u.IsActive());
    EXPECT_EQ(scaled.completes, 0);
    Time::timeScale = 0.5f;
    Run(1.f);
    EXPECT_NEAR(scaled.value, 0.5f, 1e-4f);
}

// A kept counter tween, replayed from the shown number to each new total.
TEST_F(TweenTest, KeptTweenIsReplayedWithNewStartAndEnd) {
    int shown = 0, completes = 0;
    Tween counter = Tweens::Int(nullptr, 0, 100, 1.f, [&](int v) { shown = v; })
                        .SetAutoKill(false)
                        .SetEase(Ease::Linear)
                        .OnComplete([&] { ++completes; });
    Run(1.f);
    EXPECT_EQ(shown, 100);
    EXPECT_TRUE(counter.IsComplete());
    Run(1.f);
    EXPECT_TRUE(counter.IsActive());

    // PlayForward runs the finished tween again from its new start, so half way from 100 to 40 is
    // 70. This run completes again, which is why completes reaches 2.
    counter.ChangeStartValue(shown).ChangeEndValue(40).PlayForward();
    EXPECT_TRUE(counter.IsPlaying());
    Run(0.5f);
    EXPECT_EQ(shown, 70);
    Run(0.5f);
    EXPECT_EQ(shown, 40);
    EXPECT_EQ(completes, 2);

    counter.Restart();
    EXPECT_EQ(shown, 100);  // back at its (changed) start at once
    Run(1.f);
    EXPECT_EQ(shown, 40);
    EXPECT_EQ(completes, 3);
}

TEST_F(TweenTest, ChangeEndValueCanSnapTheStartToWhereTheTargetIs) {
    Transform* t = NewTransform();
    Tween move = Tweens::MoveX(t, 10.f, 1.f).SetEase(Ease::Linear).SetAutoKill(false);
    Run(0.5f);
    ASSERT_NEAR(t->position().x, 5.f, 1e-3f);
    // Snapping makes the current 5 the new start and begins the 1 s again. Had time gone on from
    // 0.5 s, the next half second would reach -5 instead of 0.
    move.ChangeEndValue(-5.f, true);
    Run(0.5f);
    EXPECT_NEAR(t->position().x, 0.f, 1e-3f);  // from 5 towards -5, half way
    Run(0.5f);
    EXPECT_EQ(t->position().x, -5.f);
    move.ChangeEndValue(1.f);  // no snap: from the snapped start 5 again
    Run(0.5f);
    EXPECT_NEAR(t->position().x, 3.f, 1e-3f);
}

TEST_F(TweenTest, GotoShowsAnyTimeAndKeepsPlayState) {
    Recorder r;
    Tween t = r.Make().SetLoops(3, LoopType::Yoyo).Pause();
    t.Goto(1.25f);
    EXPECT_NEAR(r.value, 0.75f, 1e-5f);
    EXPECT_FALSE(t.IsPlaying());
    t.Goto(0.1f);
    EXPECT_NEAR(r.value, 0.1f, 1e-5f);
    // 3 s is the end of the third loop, which runs forwards, so the value is 1. Reaching it
    // completes and kills the tween even while paused.
    t.Goto(3.f);
    EXPECT_EQ(r.value, 1.f);
    EXPECT_EQ(r.completes, 1);
    EXPECT_FALSE(t.IsActive());
}

// Bad input gets a warning and a safe default.
TEST_F(TweenTest, BadInputIsLoggedAndSafe) {
    Debug::StartCapture();
    EXPECT_FALSE(Tweens::Move(nullptr, {1, 1, 1}, 1.f).IsActive());
    EXPECT_TRUE(Debug::CapturedContains("no transform"));
    EXPECT_FALSE(Tweens::To(
                     nullptr, [] { return 0.f; }, [](float) {}, 1.f, 1.f)
                     .IsActive());

    Recorder r;
    // A negative duration is treated as zero after the warning, so one frame is enough to reach
    // the end.
    r.Make(-2.f);
    EXPECT_TRUE(Debug::CapturedContains("bad duration"));
    Run(kFrame);
    EXPECT_EQ(r.value, 1.f);  // a zero-length tween ends on its first step
    EXPECT_EQ(r.completes, 1);

    Recorder k;
    Tween kept = k.Make().SetAutoKill(false);
    // A vector cannot be the end of a float tween, so the call is refused and the old end of 1
    // stays.
    kept.ChangeEndValue(Vector3{1, 2, 3});
    EXPECT_TRUE(Debug::CapturedContains("does not fit"));
    Run(1.f);
    EXPECT_EQ(k.value, 1.f);

    Transform* tr = NewTransform();
    Tweens::Jump(tr, {1, 0, 0}, 1.f, 0, 1.f);
    EXPECT_TRUE(Debug::CapturedContains("bad jump count"));
    Debug::StopCapture();
}

}  // namespace
