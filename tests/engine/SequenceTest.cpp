/*
 * Checks when coroutines, delayed calls and timers run, measured in frames of 1/60 s. Most cases
 * are table rows holding a time scale, actions to take at given times and the counter value
 * expected at given times. Drive ticks the engine through a row and compares a global counter that
 * the routine or callback writes. Coroutine waits and Invoke calls follow the time scale, whereas
 * WaitForSecondsRealtime and Timer go on while it is zero. Separate tests cover stopping,
 * exceptions, inactive owners and handles to finished work.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Core.h"

using namespace engine;

namespace {

// Phase reached by the sequence under test, and calls made by delayed calls and timers.
// Globals, so a sequence or call that outlives its owner cannot write into freed memory.
int g_phase = 0;
int g_calls = 0;
// Carries the id from a case's setup to its later act, since the two are separate lambdas with no
// shared captures.
uint64_t g_invokeId = 0;

class Runner : public Component {
public:
    // Kept on the component so that an act, which receives just the Runner, can stop the sequence
    // by its handle.
    CoroutineHandle handle;
};

// What happens at an elapsed time, and what the counter must read then.
struct Act {
    // Seconds since the start, turned into a whole number of frames by Drive.
    float at;
    std::function<void(Runner&)> fn;
};
// Points must be listed in ascending time, because Drive can only tick forward.
struct Point {
    float elapsed;
    int value;
};

// Ticks 1/60 s frames up to each point's elapsed time; acts run once that much time has
// passed, before the next frame.
void Drive(Engine& engine, Handle<Runner> runner, const std::vector<Act>& acts,
           const std::vector<Point>& points, const int& counter) {
    // Rounds to the nearest frame, so 0.95 s is 57 frames and 0.5 s is 30. Truncating could lose a
    // frame when the float product falls just below a whole number.
    auto frames = [](float t) { return int(std::lround(t * 60.f)); };
    std::vector<bool> done(acts.size(), false);
    int ticks = 0;
    for (const Point& p : points) {
        for (;;) {
            // Acts are tried before the test for leaving the loop, so an act and a point at the
            // same time run in that order. With both at 0.5 s, the act runs after tick 30 and the
            // counter is read after the act.
            for (size_t i = 0; i < acts.size(); ++i)
                if (!done[i] && frames(acts[i].at) <= ticks) {
                    // Marked before the call and whether or not the runner still lives, so an act
                    // is tried once at most.
                    done[i] = true;
                    // An earlier act may have destroyed the runner; the handle then gives null and
                    // the act is skipped.
                    if (Runner* r = runner.Get()) acts[i].fn(*r);
                }
            if (ticks >= frames(p.elapsed)) break;
            engine.Tick(1.f / 60.f);
            ++ticks;
        }
        EXPECT_EQ(counter, p.value) << "at " << p.elapsed << " s";
    }
}

// At time scale 0.5 the one-second wait takes 120 frames, and at scale 0 it does not end.
Coroutine WaitScaled() {
    g_phase = 1;
    co_await WaitForSeconds{1.f};
    g_phase = 2;
}

// The same shape as the scaled wait, so running both at scale 0 shows the difference: this one
// still resumes after 60 frames.
Coroutine WaitRealtime() {
    g_phase = 1;
    co_await WaitForSecondsRealtime{1.f};
    g_phase = 2;
}

Coroutine TwoFrames() {
    g_phase = 1;
    co_await NextFrame{};
    g_phase = 2;
    co_await NextFrame{};
    g_phase = 3;
}

// Relies on frameCount starting from zero. The condition is false after 29 ticks and holds during
// the 30th, which the table reads as 0.5 s.
Coroutine UntilFrame30() {
    g_phase = 1;
    co_await WaitUntil{[] { return Time::frameCount >= 30; }};
    g_phase = 2;
}

Coroutine WhileBeforeFrame30() {
    g_phase = 1;
    co_await WaitWhile{[] { return Time::frameCount < 30; }};
    g_phase = 2;
}

// Ends with a wait and no phase change after it, so the parent's phase 4 marks the moment at which
// that last wait is over.
Coroutine Child() {
    g_phase = 2;
    co_await WaitForSeconds{0.5f};
    g_phase = 3;
    co_await WaitForSeconds{0.5f};
}

// The child's first part runs as soon as it is awaited, so phase 2 is reached before any tick. Its
// two half-second waits end at 0.5 s and 1 s, the parent goes on to phase 4 in the same frame as
// the second, and phase 5 follows at 1.5 s.
Coroutine Nested() {
    g_phase = 1;
    co_await Child();
    g_phase = 4;
    co_await WaitForSeconds{0.5f};
    g_phase = 5;
}

struct SequenceCase {
    std::string name;
    float timeScale;
    // A function rather than a ready coroutine: the table is built before the tests run, while the
    // routine must be made afresh with the test's engine alive.
    Coroutine (*routine)();
    std::vector<Act> acts;
    std::vector<Point> phases;
};
// GoogleTest finds this overload through the argument's type and prints the case name when a case
// fails.
void PrintTo(const SequenceCase& c, std::ostream* os) {
    *os << c.name;
}

// A point at 0 s is read before the first tick, so an expected 1 there shows that StartCoroutine
// runs the body up to its first wait. Points just before a deadline, such as 0.95 s, catch a wait
// that ends early, and later ones catch a stopped sequence that resumes. Disabling the component
// leaves the sequence running, whereas deactivating its object or the parent ends it for good,
// even after reactivation.
const std::vector<SequenceCase> kSequences = {
    {"WaitForSecondsScale1", 1.f, WaitScaled, {}, {{0.f, 1}, {0.5f, 1}, {0.95f, 1}, {1.f, 2}, {3.f, 2}}},
    {"WaitForSecondsScaleHalf", 0.5f, WaitScaled, {}, {{1.f, 1}, {1.95f, 1}, {2.f, 2}}},
    {"WaitForSecondsScale0NeverResumes", 0.f, WaitScaled, {}, {{1.f, 1}, {10.f, 1}}},
    {"WaitForSecondsRealtimeScale0", 0.f, WaitRealtime, {}, {{0.95f, 1}, {1.f, 2}}},
    {"NextFrame", 1.f, TwoFrames, {}, {{0.f, 1}, {1 / 60.f, 2}, {2 / 60.f, 3}}},
    {"WaitUntil", 1.f, UntilFrame30, {}, {{0.f, 1}, {29 / 60.f, 1}, {0.5f, 2}}},
    {"WaitWhile", 1.f, WhileBeforeFrame30, {}, {{29 / 60.f, 1}, {0.5f, 2}}},
    {"NestedChildRunsToItsEndFirst",
     1.f,
     Nested,
     {},
     {{0.f, 2}, {0.45f, 2}, {0.5f, 3}, {0.95f, 3}, {1.f, 4}, {1.45f, 4}, {1.5f, 5}}},
    {"StopByHandleMidWait",
     1.f,
     WaitScaled,
     {{0.5f, [](Runner& r) { r.StopCoroutine(r.handle); }}},
     {{0.5f, 1}, {2.f, 1}}},
    {"DeactivatingTheObjectStops",
     1.f,
     WaitScaled,
     {{0.5f, [](Runner& r) { r.gameObject()->SetActive(false); }},
      {0.6f, [](Runner& r) { r.gameObject()->SetActive(true); }}},
     {{0.5f, 1}, {2.f, 1}}},
    {"DeactivatingTheParentStops",
     1.f,
     WaitScaled,
     {{0.5f, [](Runner& r) { r.transform()->parent()->gameObject()->SetActive(false); }}},
     {{2.f, 1}}},
    {"DisablingTheComponentKeepsRunning",
     1.f,
     WaitScaled,
     {{0.5f, [](Runner& r) { r.SetEnabled(false); }}},
     {{0.95f, 1}, {1.f, 2}}},
    {"DestroyingTheObjectStops",
     1.f,
     WaitScaled,
     {{0.5f, [](Runner& r) { Object::Destroy(r.gameObject()); }}},
     {{0.5f, 1}, {2.f, 1}}},
};

class SequenceTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(SequenceTest, PhaseReachedByElapsedTime) {
    const SequenceCase& c = GetParam();
    Engine engine;
    Time::timeScale = c.timeScale;
    g_phase = 0;
    // The parent is there for the case that deactivates it; the other cases are not affected by
    // it.
    GameObject* parent = GameObject::Create("parent");
    Runner* r = GameObject::Create("runner", parent->transform())->AddComponent<Runner>();
    r->handle = r->StartCoroutine(c.routine());
    // The handle must still be valid although the body has already run to its first wait.
    ASSERT_TRUE(r->handle);
    Drive(engine, r, c.acts, c.phases, g_phase);
}

// The case name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SequenceTest, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------- single behaviours

Coroutine ZeroWait() {
    g_phase = 1;
    co_await WaitForSeconds{0.f};
    g_phase = 2;
}

class StartsInUpdate : public Component {
public:
    void Update() override {
        // Frame 1 is the first tick, so the routine is started once and from inside an update.
        if (Time::frameCount == 1) StartCoroutine(ZeroWait());
    }
};

TEST(SequenceBehaviourTest, ZeroWaitStartedInUpdateResumesOnTheNextFrame) {
    Engine engine;
    g_phase = 0;
    GameObject::Create("u")->AddComponent<StartsInUpdate>();
    engine.Tick(1.f / 60.f);
    // A wait of zero still gives up the rest of the frame: phase 2 must not appear in the tick
    // that started the routine.
    EXPECT_EQ(g_phase, 1);
    engine.Tick(1.f / 60.f);
    EXPECT_EQ(g_phase, 2);
}

// The flag is taken by reference and written after the wait, so the caller's bool must still exist
// whenever the routine can resume.
Coroutine Flag(bool& done, float seconds) {
    co_await WaitForSeconds{seconds};
    done = true;
}

TEST(SequenceBehaviourTest, StoppingOneThatEndedDoesNothing) {
    Engine engine;
    Runner* r = GameObject::Create("r")->AddComponent<Runner>();
    bool shortDone = false, longDone = false;
    CoroutineHandle shortOne = r->StartCoroutine(Flag(shortDone, 0.1f));
    CoroutineHandle longOne = r->StartCoroutine(Flag(longDone, 0.5f));
    EXPECT_NE(shortOne, longOne);
    // Twelve ticks are 0.2 s: past the short routine's 0.1 s and well short of the long one's 0.5
    // s.
    for (int i = 0; i < 12; ++i)
        engine.Tick(1.f / 60.f);
    ASSERT_TRUE(shortDone);
    EXPECT_FALSE(engine.scheduler().IsRunning(shortOne));

    // A finished handle, the same one again and an empty one must all be ignored, and none may
    // stop the routine that is still running.
    r->StopCoroutine(shortOne);
    r->StopCoroutine(shortOne);
    r->StopCoroutine(CoroutineHandle{});
    EXPECT_TRUE(engine.scheduler().IsRunning(longOne));
    for (int i = 0; i < 30; ++i)
        engine.Tick(1.f / 60.f);
    EXPECT_TRUE(longDone);
}

TEST(SequenceBehaviourTest, StopAllCoroutinesStopsOnlyThatComponents) {
    Engine engine;
    GameObject* go = GameObject::Create("r");
    Runner* a = go->AddComponent<Runner>();
    // Both runners sit on the same object, so stopping by object instead of by component would
    // also stop b and fail the test.
    Runner* b = go->AddComponent<Runner>();
    bool aDone = false, bDone = false;
    a->StartCoroutine(Flag(aDone, 0.1f));
    b->StartCoroutine(Flag(bDone, 0.1f));
    a->StopAllCoroutines();
    for (int i = 0; i < 10; ++i)
        engine.Tick(1.f / 60.f);
    EXPECT_FALSE(aDone);
    EXPECT_TRUE(bDone);
}

TEST(SequenceBehaviourTest, StartOnInactiveObjectLogsAndReturnsEmptyHandle) {
    Engine engine;
    g_phase = 0;
    GameObject* go = GameObject::Create("sleeper");
    Runner* r = go->AddComponent<Runner>();
    go->SetActive(false);
    Debug::StartCapture();
    // The coroutine object is made before StartCoroutine refuses it, yet phase 0 shows that its
    // body has not begun. Activating the object later must not start it either.
    CoroutineHandle h = r->StartCoroutine(WaitScaled());
    EXPECT_TRUE(Debug::CapturedContains("sleeper"));
    // Asserts the size first, because the next line indexes the captured log.
    ASSERT_EQ(Debug::Captured().size(), 1u);
    EXPECT_EQ(Debug::Captured()[0].type, LogType::Warning);
    Debug::StopCapture();
    EXPECT_FALSE(h);
    EXPECT_EQ(g_phase, 0);
    go->SetActive(true);
    engine.Tick(1.f / 60.f);
    EXPECT_EQ(g_phase, 0);
}

Coroutine Throws() {
    g_phase = 1;
    co_await NextFrame{};
    // Thrown after the first resume, so the exception arises inside a tick and not in
    // StartCoroutine.
    throw std::runtime_error("boom");
}

TEST(SequenceBehaviourTest, ExceptionEndsTheSequenceWithALogLine) {
    Engine engine;
    g_phase = 0;
    Runner* r = GameObject::Create("r")->AddComponent<Runner>();
    CoroutineHandle h = r->StartCoroutine(Throws());
    Debug::StartCapture();
    engine.Tick(1.f / 60.f);
    EXPECT_TRUE(Debug::CapturedContains("boom"));
    Debug::StopCapture();
    EXPECT_FALSE(engine.scheduler().IsRunning(h));
    // One more tick checks that the engine carries on after a routine has failed.
    engine.Tick(1.f / 60.f);
}

// ---------------------------------------------------------------- delayed calls

struct InvokeCase {
    std::string name;
    float timeScale;
    // Schedules the calls once the engine and the runner exist; acts then change them as time
    // passes.
    std::function<void(Runner&)> setup;
    std::vector<Act> acts;
    std::vector<Point> calls;
};
void PrintTo(const InvokeCase& c, std::ostream* os) {
    *os << c.name;
}

void Count() {
    ++g_calls;
}

// A repeating call with delay 0.5 and rate 0.25 fires at 0.5, 0.75, 1.0 and so on, which makes 1 +
// 1.5 / 0.25 = 7 calls by 2 s. At half speed the same schedule falls at 1 s and 1.5 s of ticked
// time. Cancelling at 0.8 s leaves the two calls already made.
const std::vector<InvokeCase> kInvokes = {
    {"InvokeOnce", 1.f, [](Runner& r) { r.Invoke(Count, 0.5f); }, {}, {{0.45f, 0}, {0.5f, 1}, {2.f, 1}}},
    {"InvokeRepeating",
     1.f,
     [](Runner& r) { r.InvokeRepeating(Count, 0.5f, 0.25f); },
     {},
     {{0.45f, 0}, {0.5f, 1}, {0.7f, 1}, {0.75f, 2}, {1.f, 3}, {2.f, 7}}},
    {"InvokeRepeatingAtHalfSpeed",
     0.5f,
     [](Runner& r) { r.InvokeRepeating(Count, 0.5f, 0.25f); },
     {},
     {{0.95f, 0}, {1.f, 1}, {1.45f, 1}, {1.5f, 2}}},
    {"InvokeWhilePaused", 0.f, [](Runner& r) { r.Invoke(Count, 0.5f); }, {}, {{5.f, 0}}},
    {"CancelInvokeStopsRepeating",
     1.f,
     [](Runner& r) { r.InvokeRepeating(Count, 0.5f, 0.25f); },
     {{0.8f, [](Runner& r) { r.CancelInvoke(); }}},
     {{0.8f, 2}, {2.f, 2}}},
    {"CancelInvokeByIdLeavesOthers",
     1.f,
     [](Runner& r) {
         // Two calls are pending and the first is cancelled by id at 0.1 s, so the one call
         // expected in the end comes from the 0.6 s entry.
         g_invokeId = r.Invoke(Count, 0.5f);
         r.Invoke(Count, 0.6f);
     },
     {{0.1f, [](Runner& r) { r.CancelInvoke(g_invokeId); }}},
     {{2.f, 1}}},
    {"DestroyedOwnerCancels",
     1.f,
     [](Runner& r) { r.InvokeRepeating(Count, 0.5f, 0.25f); },
     {{0.25f, [](Runner& r) { Object::Destroy(r.gameObject()); }}},
     {{2.f, 0}}},
};

class InvokeTest : public ::testing::TestWithParam<InvokeCase> {};

TEST_P(InvokeTest, CallsByElapsedTime) {
    const InvokeCase& c = GetParam();
    Engine engine;
    Time::timeScale = c.timeScale;
    // The counter is global and keeps the last test's value, so it is cleared before setup can
    // schedule anything.
    g_calls = 0;
    Runner* r = GameObject::Create("runner")->AddComponent<Runner>();
    c.setup(*r);
    Drive(engine, r, c.acts, c.calls, g_calls);
}

INSTANTIATE_TEST_SUITE_P(Cases, InvokeTest, ::testing::ValuesIn(kInvokes),
                         [](const auto& info) { return info.param.name; });

TEST(InvokeBehaviourTest, IsInvokingFollowsPendingCalls) {
    Engine engine;
    Runner* r = GameObject::Create("runner")->AddComponent<Runner>();
    EXPECT_FALSE(r->IsInvoking());
    r->Invoke([] {}, 0.1f);
    EXPECT_TRUE(r->IsInvoking());
    // Ten ticks pass the 0.1 s delay, which is six frames, after which a single call no longer
    // counts as pending.
    for (int i = 0; i < 10; ++i)
        engine.Tick(1.f / 60.f);
    EXPECT_FALSE(r->IsInvoking());
}

TEST(InvokeBehaviourTest, RepeatingWithoutARateLogsAndSchedulesNothing) {
    Engine engine;
    g_calls = 0;
    Runner* r = GameObject::Create("runner")->AddComponent<Runner>();
    Debug::StartCapture();
    // A rate of zero is refused: the id returned is 0, a message is logged and not even the first
    // call is made.
    EXPECT_EQ(r->InvokeRepeating(Count, 0.f, 0.f), 0u);
    EXPECT_TRUE(Debug::CapturedContains("repeat rate"));
    Debug::StopCapture();
    EXPECT_FALSE(r->IsInvoking());
    for (int i = 0; i < 10; ++i)
        engine.Tick(1.f / 60.f);
    EXPECT_EQ(g_calls, 0);
}

// ---------------------------------------------------------------- real-time timers

struct TimerCase {
    std::string name;
    float timeScale;
    // Makes the timer inside the test, once the engine is alive, and hands back the Disposable
    // that can cancel it.
    std::function<Disposable()> make;
    float disposeAt;  // < 0: never
    std::vector<Point> calls;
};
void PrintTo(const TimerCase& c, std::ostream* os) {
    *os << c.name;
}

// Delays here count real time, so the timer at scale 0 still fires at 0.5 s. Where disposal and a
// firing both fall at 1 s, the tick comes first, so the third call is counted and no more follow.
const std::vector<TimerCase> kTimers = {
    {"AfterOnRealTimeWhilePaused",
     0.f,
     [] { return Timer::After(0.5f, Count); },
     -1.f,
     {{0.45f, 0}, {0.5f, 1}, {2.f, 1}}},
    {"EveryRepeats",
     1.f,
     [] { return Timer::Every(0.5f, 0.25f, Count); },
     -1.f,
     {{0.45f, 0}, {0.5f, 1}, {0.75f, 2}, {1.f, 3}}},
    {"EveryDisposedStops", 0.f, [] { return Timer::Every(0.5f, 0.25f, Count); }, 1.f, {{1.f, 3}, {3.f, 3}}},
    {"AfterDisposedBeforeFiring", 1.f, [] { return Timer::After(0.5f, Count); }, 0.25f, {{2.f, 0}}},
};

class TimerTest : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerTest, CallsByElapsedRealTime) {
    const TimerCase& c = GetParam();
    Engine engine;
    Time::timeScale = c.timeScale;
    g_calls = 0;
    Disposable d = c.make();
    EXPECT_TRUE(d.active());
    // The timers do not need a runner, but Drive runs an act only while its runner is alive, and
    // the disposal below is an act.
    Runner* r = GameObject::Create("clock")->AddComponent<Runner>();
    std::vector<Act> acts;
    // Captures d by reference, which holds because Drive runs the act before d goes out of scope.
    if (c.disposeAt >= 0.f) acts.push_back({c.disposeAt, [&d](Runner&) { d.Dispose(); }});
    Drive(engine, r, acts, c.calls, g_calls);
    if (c.disposeAt >= 0.f) {
        EXPECT_FALSE(d.active());
        d.Dispose();  // twice is harmless
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TimerTest, ::testing::ValuesIn(kTimers),
                         [](const auto& info) { return info.param.name; });

TEST(TimerBehaviourTest, OneShotIsInactiveOnceFired) {
    Engine engine;
    g_calls = 0;
    // A zero delay waits for the next tick; once fired, the Disposable turns inactive by itself.
    // Disposing it afterwards, or disposing an empty one, does nothing.
    Disposable d = Timer::After(0.f, Count);
    engine.Tick(1.f / 60.f);
    EXPECT_EQ(g_calls, 1);
    EXPECT_FALSE(d.active());
    d.Dispose();
    Disposable none;
    none.Dispose();
    EXPECT_FALSE(none.active());
}

}  // namespace
