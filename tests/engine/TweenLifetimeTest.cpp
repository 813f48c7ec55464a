/*
 * Covers how tweens end and what their handles do afterwards. Tweens end here by finishing, by
 * Kill on a handle or a target, by KillAll, and by the loss of their target, and the callback
 * counts tell these apart: a kill reports OnKill, a lost target reports nothing. Several tests go
 * on using handles of dead tweens, which must do nothing. The last two run without the fixture,
 * because they need an engine that starts with no TweenManager.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/TweenFixture.h"

using namespace engine;
using tween_test::kFrame;
using tween_test::Probe;
using tween_test::TweenTest;

namespace {

struct Calls {
    int updates = 0, completes = 0, kills = 0;
};

// Hooks all three counters onto a tween and hands the handle back. The callbacks hold c by
// reference, so the Calls object must outlive any tick that can still reach the tween.
Tween Observed(Tween t, Calls& c) {
    return t.OnUpdate([&c] { ++c.updates; }).OnComplete([&c] { ++c.completes; }).OnKill([&c] { ++c.kills; });
}

// However the target goes (deferred destroy, immediate destroy, a scene object destroyed from
// inside the tween's own callback), the tween stops without another callback.
TEST_F(TweenTest, TweenDiesSilentlyWithItsTarget) {
    enum class How { Deferred, Immediate, FromOwnCallback, ComponentTarget };
    for (How how : {How::Deferred, How::Immediate, How::FromOwnCallback, How::ComponentTarget}) {
        SCOPED_TRACE(int(how));
        Transform* t = NewTransform();
        GameObject* go = t->gameObject();
        Probe* probe = go->AddComponent<Probe>();
        Calls calls;
        Tween tween;
        // Here the target is the component itself, and only the component is destroyed later; its
        // game object stays alive.
        if (how == How::ComponentTarget) {
            tween =
                Observed(Tweens::Float(probe, 0.f, 1.f, 1.f, [probe](float v) { probe->number = v; }), calls);
        } else {
            tween = Observed(Tweens::Move(t, {5, 0, 0}, 1.f), calls);
        }
        if (how == How::FromOwnCallback) {
            tween.OnUpdate([&calls, go] {
                // Destroys the target while the manager is in the middle of stepping this very
                // tween, on the 30th update, so that all four variants stop at the same count.
                if (++calls.updates == 30) Object::DestroyImmediate(go);
            });
        }
        Run(0.5f);
        if (how == How::Deferred) Object::Destroy(go);
        if (how == How::Immediate) Object::DestroyImmediate(go);
        if (how == How::ComponentTarget) Object::Destroy(probe);
        const int updates = calls.updates;
        EXPECT_EQ(updates, 30);
        // Sixty more frames would be enough to finish the tween if it were still alive. Even the
        // deferred destroy must allow no further update.
        Run(1.f);
        EXPECT_EQ(calls.updates, updates);
        EXPECT_EQ(calls.completes, 0);
        EXPECT_EQ(calls.kills, 0);
        EXPECT_FALSE(tween.IsActive());
        // Kill(true) would normally complete the tween, but on a dead one this call and
        // ChangeEndValue must have no effect.
        tween.Kill(true);
        tween.ChangeEndValue(Vector3{1, 1, 1});
        EXPECT_EQ(calls.completes, 0);
    }
    EXPECT_EQ(manager->activeCount(), 0u);
}

TEST_F(TweenTest, KillByTargetTakesAllItsTweensAndOnlyThose) {
    Transform* a = NewTransform({}, "A");
    Transform* b = NewTransform({}, "B");
    Calls ca, cb;
    Observed(Tweens::MoveX(a, 1.f, 1.f), ca);
    Observed(Tweens::Scale(a, 2.f, 1.f), ca);
    Observed(Tweens::MoveX(b, 1.f, 1.f), cb);
    Run(0.5f);
    EXPECT_EQ(Tweens::Kill(a->gameObject(), true), 2);  // by game object: its transform's tweens
    // Passing true completes the tweens first: at half time they jump to their end values and
    // report both completion and kill.
    EXPECT_EQ(a->position().x, 1.f);
    EXPECT_EQ(a->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(ca.completes, 2);
    EXPECT_EQ(ca.kills, 2);
    EXPECT_EQ(Tweens::Kill(a), 0);
    Run(0.5f);
    EXPECT_EQ(cb.completes, 1);
}

TEST_F(TweenTest, KillAllEndsEverythingIncludingSequences) {
    Transform* t = NewTransform();
    Calls c;
    Observed(Tweens::MoveX(t, 1.f, 1.f), c);
    // A null setter is allowed, which makes the tween a plain timer.
    Observed(Tweens::Float(nullptr, 0, 1, 1, nullptr), c);
    Sequence s = Tweens::Sequence().Append(Tweens::MoveY(t, 1.f, 1.f));
    Run(0.25f);
    // Counts the two observed tweens and the sequence. The MoveY inside the sequence belongs to it
    // and is not counted separately.
    EXPECT_EQ(Tweens::KillAll(), 3);
    EXPECT_EQ(c.kills, 2);
    EXPECT_FALSE(s.IsActive());
    Run(kFrame);
    EXPECT_EQ(manager->activeCount(), 0u);
}

// Callbacks may create and kill tweens while the manager walks its list.
TEST_F(TweenTest, CallbacksMayAddAndKillTweensDuringTheWalk) {
    Transform* t = NewTransform();
    Calls before, after;
    // Creation order matters: the manager steps early, then killer, then late, so killer's
    // completion on frame 30 falls between the other two.
    Tween early = Observed(Tweens::MoveY(t, 5.f, 2.f), before);
    Tween spawned;
    Tween killer = Tweens::MoveX(t, 1.f, 0.5f);
    Tween late = Observed(Tweens::MoveZ(t, 5.f, 2.f), after);
    killer.OnComplete([&] {
        early.Kill();  // already stepped this frame
        late.Kill();   // not yet stepped this frame
        spawned = Tweens::Scale(t, 3.f, 1.f);
        // Finishes about six frames later and calls KillAll from its own completion callback,
        // again during the walk.
        Tweens::Float(nullptr, 0, 1, 0.1f, nullptr).OnComplete([] { Tweens::KillAll(); });
    });
    Run(0.5f);
    EXPECT_FALSE(early.IsActive());
    EXPECT_FALSE(late.IsActive());
    const int lateUpdates = after.updates;
    // Early was stepped on all 30 frames and late on 29.
    EXPECT_EQ(lateUpdates, before.updates - 1);  // killed before its turn in the last frame
    ASSERT_TRUE(spawned.IsActive());
    EXPECT_EQ(spawned.Elapsed(), 0.f);  // starts on the next frame
    Run(kFrame);
    EXPECT_NEAR(spawned.Elapsed(), kFrame, 1e-6f);
    Run(0.1f);
    EXPECT_FALSE(spawned.IsActive());  // the KillAll from the last one's completion
    EXPECT_EQ(manager->activeCount(), 0u);
}

TEST_F(TweenTest, OwnerlessValueTweenLivesUntilDone) {
    float v = 0.f;
    Tween t = Tweens::Float(nullptr, 0.f, 1.f, 1.f, [&](float x) { v = x; });
    Run(0.5f);
    EXPECT_TRUE(t.IsActive());
    Run(0.5f);
    EXPECT_EQ(v, 1.f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, HandleOfAFinishedTweenNeverReachesALaterOne) {
    float a = 0.f, b = 0.f;
    Tween first = Tweens::Float(nullptr, 0.f, 1.f, 0.1f, [&](float x) { a = x; });
    Run(0.2f);
    Tween second = Tweens::Float(nullptr, 0.f, 1.f, 1.f, [&](float x) { b = x; });
    // These calls go through the handle of a finished tween. If it could resolve to the newer
    // tween, second would be completed or paused here.
    first.Kill(true);
    first.Pause();
    Run(0.5f);
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_GT(b, 0.f);
    EXPECT_NE(first.id(), second.id());
}

// Without the module every factory returns an empty handle; the missing module is logged once.
TEST(TweenWithoutManager, FactoriesReturnEmptyHandlesAndLogOnce) {
    Engine engine;
    TweenManager probe;  // a manager elsewhere resets the once-per-engine warning
    // Capture starts before the first factory call, so the single warning cannot be missed.
    Debug::StartCapture();
    Transform* t = GameObject::Create("T")->transform();
    Tween a = Tweens::Move(t, {1, 0, 0}, 1.f);
    Sequence s = Tweens::Sequence().Append(a);
    // Setters on an empty handle must still return something that can be chained, as must Restart
    // and Goto below.
    Tween b = Tweens::Float(nullptr, 0, 1, 1, [](float) {}).SetEase(Ease::InQuad).SetLoops(3);
    a.Kill(true);
    b.Restart().Goto(0.5f);
    engine.Tick(kFrame);
    auto log = Debug::StopCapture();
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(b.IsPlaying());
    EXPECT_EQ(t->position(), Vector3::zero());
    int warnings = 0;
    for (const LogEntry& e : log)
        if (e.message.find("no TweenManager") != std::string::npos) ++warnings;
    // Three factory calls were made without a manager, yet only one warning is expected.
    EXPECT_EQ(warnings, 1);
}

TEST(TweenInit, InstallsTheManagerOnce) {
    Engine engine;
    // Init takes no engine argument: it adds the manager to the current engine, and a second call
    // returns the same one.
    TweenManager* m = Tweens::Init();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Tweens::Init(), m);
    EXPECT_EQ(engine.Module<TweenManager>(), m);
}

}  // namespace
