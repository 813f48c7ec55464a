/*
 * Checks how a sequence places tweens, gaps and callbacks on one timeline and drives them as a
 * unit. The shared Build makes a 2.5 s sequence whose callbacks log names into events, so one
 * vector shows both what finished and in which order. Tests advance time with Run, then compare
 * transforms and the log at moments inside a child, in the gap or at an end. Others build
 * sequences of their own for chained starts, endless loops, ownership and nesting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TweenFixture.h"

using namespace engine;
using tween_test::ExpectNear;
using tween_test::kFrame;
using tween_test::TweenTest;

namespace {

// a: x 0 -> 1 over [0, 1]; gap to 1.5; b: y 0 -> 1 over [1.5, 2.5] joined by c: scale over
// [1.5, 2]; a callback at 2.5. All linear.
class TweenSequenceTest : public TweenTest {
protected:
    Transform* a = NewTransform({}, "A");
    Transform* b = NewTransform({}, "B");
    Transform* c = NewTransform({}, "C");
    std::vector<std::string> events;

    // Join starts c where the last appended child, b, starts. It does not move the end, because c
    // ends at 2.0 and b at 2.5, so the callback lands at 2.5. The lambdas write to the fixture's
    // events, so two calls in one test share a log.
    Sequence Build() {
        return Tweens::Sequence()
            .Append(Tweens::MoveX(a, 1.f, 1.f).SetEase(Ease::Linear).OnComplete([this] {
                events.push_back("a");
            }))
            .AppendInterval(0.5f)
            .Append(Tweens::MoveY(b, 1.f, 1.f).SetEase(Ease::Linear).OnComplete([this] {
                events.push_back("b");
            }))
            .Join(Tweens::Scale(c, 3.f, 0.5f).SetEase(Ease::Linear).OnComplete([this] {
                events.push_back("c");
            }))
            .AppendCallback([this] { events.push_back("callback"); })
            .OnComplete([this] { events.push_back("done"); });
    }
};

TEST_F(TweenSequenceTest, AppendIntervalAndJoinPlaceEachTweenInTime) {
    Sequence s = Build();
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Run(0.5f);
    EXPECT_NEAR(a->position().x, 0.5f, 1e-4f);
    EXPECT_EQ(b->position().y, 0.f);
    Run(0.75f);  // 1.25: a done, in the gap
    EXPECT_EQ(a->position().x, 1.f);
    EXPECT_EQ(b->position().y, 0.f);
    EXPECT_EQ(c->localScale(), Vector3::one());
    EXPECT_EQ(events, std::vector<std::string>{"a"});
    Run(0.5f);  // 1.75: b and c run together from 1.5
    EXPECT_NEAR(b->position().y, 0.25f, 1e-4f);
    EXPECT_NEAR(c->localScale().x, 2.f, 1e-4f);
    Run(0.25f);  // 2.0: c done
    EXPECT_EQ(c->localScale(), Vector3(3, 3, 3));
    EXPECT_NEAR(b->position().y, 0.5f, 1e-4f);
    Run(0.5f);
    EXPECT_EQ(b->position().y, 1.f);
    // c was added after b but logs first, since it ends at 2.0 and b at 2.5. At 2.5 itself b's
    // completion comes before the callback, and the sequence's own comes last.
    EXPECT_EQ(events, (std::vector<std::string>{"a", "c", "b", "callback", "done"}));
    EXPECT_FALSE(s.IsActive());
    Run(1.f);
    EXPECT_EQ(events.size(), 5u);
}

TEST_F(TweenSequenceTest, ChildStartsFromWhereThePreviousOneLeftIt) {
    Tweens::Sequence()
        .Append(Tweens::MoveX(a, 4.f, 1.f).SetEase(Ease::Linear))
        .Append(Tweens::MoveX(a, 0.f, 1.f).SetEase(Ease::Linear));
    // Half way through the second tween, from 4 to 0, x is 2. Had its start been read when it was
    // made, it would run from 0 to 0.
    Run(1.5f);
    EXPECT_NEAR(a->position().x, 2.f, 1e-3f);
    Run(0.5f);
    EXPECT_EQ(a->position().x, 0.f);
}

// Restart loops rewind every child and replay; callbacks fire once per pass; one OnComplete.
TEST_F(TweenSequenceTest, LoopsReplayChildrenAndCompleteOnce) {
    Sequence s = Build().SetLoops(2);
    // This stops 1.75 s into the second pass, with b and c part way again. Without a rewind b
    // would still be at 1 and c at 3.
    Run(2.5f + 1.75f);
    EXPECT_NEAR(b->position().y, 0.25f, 1e-3f);
    EXPECT_NEAR(c->localScale().x, 2.f, 1e-3f);
    EXPECT_EQ(a->position().x, 1.f);
    Run(0.75f);
    EXPECT_EQ(events,
              (std::vector<std::string>{"a", "c", "b", "callback", "a", "c", "b", "callback", "done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, YoyoLoopPlaysTheTimelineBackwards) {
    Build().SetLoops(2, LoopType::Yoyo);
    Run(2.5f + 0.75f);  // back at 1.75
    EXPECT_NEAR(b->position().y, 0.25f, 1e-3f);
    EXPECT_NEAR(c->localScale().x, 2.f, 1e-3f);
    Run(1.75f);  // back at the start
    EXPECT_EQ(a->position().x, 0.f);
    EXPECT_EQ(b->position().y, 0.f);
    EXPECT_EQ(c->localScale(), Vector3::one());
    EXPECT_EQ(events.back(), "done");
}

// An endless bounce: up to 2 with cubic ease-out, down to 0.5 with cubic ease-in, forever.
TEST_F(TweenSequenceTest, InfiniteSequenceKeepsBouncing) {
    // Starting at 0.5 makes the second tween end where the first began, so the restart loop has no
    // jump.
    a->SetLocalPosition({0, 0.5f, 0});
    Sequence s = Tweens::Sequence(a)
                     .Append(Tweens::LocalMoveY(a, 2.f, 1.f).SetEase(Ease::OutCubic))
                     .Append(Tweens::LocalMoveY(a, 0.5f, 1.f).SetEase(Ease::InCubic))
                     .SetLoops(kInfiniteLoops);
    for (int pass = 0; pass < 5; ++pass) {
        Run(1.f);
        EXPECT_NEAR(a->localPosition().y, 2.f, 1e-3f);
        Run(1.f);
        EXPECT_NEAR(a->localPosition().y, 0.5f, 1e-3f);
    }
    EXPECT_TRUE(s.IsPlaying());
    s.Pause();
    Run(0.5f);
    EXPECT_NEAR(a->localPosition().y, 0.5f, 1e-3f);
    // Restart also lifts the pause. Half a second in, cubic ease-out gives 1 - 0.5^3 = 0.875 of
    // the way from 0.5 to 2.
    s.Restart();
    Run(0.5f);
    EXPECT_NEAR(a->localPosition().y, 0.5f + 1.5f * 0.875f, 1e-3f);
}

TEST_F(TweenSequenceTest, KillAndCompleteReachTheChildren) {
    Sequence s = Build();
    Run(0.5f);
    s.Kill();
    Run(3.f);
    EXPECT_NEAR(a->position().x, 0.5f, 1e-3f);
    EXPECT_TRUE(events.empty());

    events.clear();
    Sequence t = Build();
    Run(0.5f);
    // b and c have not started at 0.5 s, yet completing must carry them to their end values and
    // fire their callbacks.
    t.Kill(true);
    EXPECT_EQ(b->position().y, 1.f);
    EXPECT_EQ(c->localScale(), Vector3(3, 3, 3));
    // One jump to the end finishes the children in timeline order of their starts.
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b", "c", "callback", "done"}));
}

TEST_F(TweenSequenceTest, SequenceDiesSilentlyWithAChildsTarget) {
    Sequence s = Build();
    Run(1.75f);
    // c goes half way through its own tween, while b is also running. The next second would have
    // passed the end at 2.5, so an unmoved b and a log without "done" show that everything
    // stopped.
    Object::Destroy(c->gameObject());
    const float y = b->position().y;
    Run(1.f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(b->position().y, y);
    EXPECT_EQ(events, std::vector<std::string>{"a"});
    EXPECT_EQ(manager->activeCount(), 0u);
}

TEST_F(TweenSequenceTest, KillByTargetTakesTheWholeSequenceAlong) {
    bool killed = false;
    Sequence s = Build().OnKill([&] { killed = true; });
    Run(0.5f);
    // b's tween has not started, but its target is enough to find the sequence. The result is 1
    // because the children and their sequence count as one.
    EXPECT_EQ(Tweens::Kill(b, true), 1);
    EXPECT_TRUE(killed);
    EXPECT_EQ(b->position().y, 1.f);
    EXPECT_EQ(events.back(), "done");
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, SequenceDiesWithItsOwner) {
    int calls = 0;
    Sequence s = Tweens::Sequence(a).AppendInterval(1.f).AppendCallback([&] { ++calls; });
    Run(0.5f);
    Object::Destroy(a->gameObject());
    Run(1.f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, UnscaledSequenceRunsWhileTimeIsFrozen) {
    Sequence s = Build().SetUpdate(true);
    Time::timeScale = 0.f;
    Run(2.5f);
    EXPECT_EQ(events.back(), "done");
    EXPECT_FALSE(s.IsActive());
}

// Nested tweens follow their sequence: direct control is refused with a warning.
TEST_F(TweenSequenceTest, NestedTweenIsDrivenOnlyByItsSequence) {
    Tween inner = Tweens::MoveX(a, 1.f, 1.f).SetEase(Ease::Linear);
    Sequence s = Tweens::Sequence().Append(inner);
    Debug::StartCapture();
    inner.Kill();
    inner.Pause();
    inner.SetLoops(3);
    EXPECT_TRUE(Debug::CapturedContains("control the sequence"));
    EXPECT_TRUE(Debug::CapturedContains("already in a sequence"));
    s.Append(inner);  // twice
    s.Append(s);      // itself
    EXPECT_TRUE(Debug::CapturedContains("cannot contain itself"));
    Debug::StopCapture();
    EXPECT_FLOAT_EQ(s.Duration(), 1.f);
    Run(0.5f);
    EXPECT_NEAR(a->position().x, 0.5f, 1e-4f);
    EXPECT_TRUE(inner.IsActive());
    s.Kill();
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenSequenceTest, SequencesNestAndCallbacksMayExtendThem) {
    Sequence inner = Tweens::Sequence()
                         .Append(Tweens::MoveX(a, 1.f, 0.5f).SetEase(Ease::Linear))
                         .Append(Tweens::MoveX(a, 0.f, 0.5f).SetEase(Ease::Linear));
    // Declared before it is assigned so that the callback can capture it by reference and find the
    // finished sequence there when it runs.
    Sequence outer;
    outer = Tweens::Sequence().AppendInterval(0.5f).Append(inner).AppendCallback(
        [&] { outer.Append(Tweens::MoveY(b, 2.f, 1.f).SetEase(Ease::Linear)); });
    Run(0.75f);
    EXPECT_NEAR(a->position().x, 0.5f, 1e-3f);
    Run(0.75f);  // 1.5: inner done, the callback appended b
    EXPECT_EQ(a->position().x, 0.f);
    // The callback sits at 1.5, the old end. Appending there extends the timeline to 1.5 + 1 =
    // 2.5, and the sequence must play on instead of completing.
    EXPECT_FLOAT_EQ(outer.Duration(), 2.5f);
    Run(0.5f);
    EXPECT_NEAR(b->position().y, 1.f, 1e-3f);
    Run(0.5f);
    EXPECT_EQ(b->position().y, 2.f);
    EXPECT_FALSE(outer.IsActive());
}

}  // namespace
