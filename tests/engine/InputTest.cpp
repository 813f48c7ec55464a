/*
 * Drives Input through a scripted backend and checks what game code reads on each frame. The
 * fixture connects ScriptedInput to an InputModule in its own Engine; a test queues events, ticks
 * one frame, then reads Input's static functions. Much of it pins down how events queued together
 * are spread over frames, so that a press and release in one batch are both seen. Small components
 * record what arrives in Update and OnApplicationFocus. The last test ticks an engine that has no
 * InputModule.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "platform/headless/HeadlessClock.h"
#include "platform/headless/ScriptedInput.h"

using engine::Engine;
using engine::Input;
using engine::InputModule;
using engine::KeyCode;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;
using platform::ScriptedInput;

namespace {

// One tick is one headless clock frame, which the time-based schedule below relies on.
constexpr float kDt = platform::HeadlessClock::kFrameSeconds;

// Phases are compared by name so that a failure prints a word instead of a number.
const char* Name(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
    }
    return "?";
}

class InputTest : public ::testing::Test {
protected:
    InputTest() { engine.AddModule<InputModule>()->SetBackend(&script); }
    void Frame() { engine.Tick(kDt); }

    // Declared before the engine, so it is destroyed after it: the module is given a pointer to
    // this object and must not outlive it.
    ScriptedInput script;
    Engine engine;
};

// What one finger's touch must read after each frame of a script.
struct FingerFrame {
    std::string what;
    std::function<void(ScriptedInput&)> input;  // queued before the frame
    int count;                                  // touches listed after it
    // The fields from here on are not read when count is 0.
    TouchPhase phase = TouchPhase::Began;
    Vector2 position, delta;
};

TEST_F(InputTest, OneFingerGoesThroughItsPhasesFrameByFrame) {
    // Each entry starts from the state the one before it left, so the order matters. Deltas are
    // measured from the previous frame's position: two moves ending at (150, 250) after (130, 260)
    // read as (20, -10), and the stop at (140, 260) does not show.
    const std::vector<FingerFrame> frames = {
        {"press",
         [](auto& s) {
             s.Press(3, {100, 200});
         },
         1,
         TouchPhase::Began,
         {100, 200},
         {0, 0}},
        {"held still", [](auto&) {}, 1, TouchPhase::Stationary, {100, 200}, {0, 0}},
        {"move",
         [](auto& s) {
             s.MoveTo(3, {130, 260});
         },
         1,
         TouchPhase::Moved,
         {130, 260},
         {30, 60}},
        {"two moves in one frame add up",
         [](auto& s) {
             s.MoveTo(3, {140, 260});
             s.MoveTo(3, {150, 250});
         },
         1,
         TouchPhase::Moved,
         {150, 250},
         {20, -10}},
        {"move to where it is",
         [](auto& s) {
             s.MoveTo(3, {150, 250});
         },
         1,
         TouchPhase::Stationary,
         {150, 250},
         {0, 0}},
        {"release", [](auto& s) { s.Release(3); }, 1, TouchPhase::Ended, {150, 250}, {0, 0}},
        {"gone after its ended frame", [](auto&) {}, 0, {}, {}, {}},
        // A tap within one frame is still seen as a press, then a release.
        {"press and release together",
         [](auto& s) {
             s.Press(3, {10, 10});
             s.Release(3);
         },
         1,
         TouchPhase::Began,
         {10, 10},
         {0, 0}},
        {"the release waits a frame", [](auto&) {}, 1, TouchPhase::Ended, {10, 10}, {0, 0}},
        {"gone", [](auto&) {}, 0, {}, {}, {}},
        // The press frame shows the press point; a move queued with it follows next frame.
        {"press and move together",
         [](auto& s) {
             s.Press(3, {10, 10});
             s.MoveTo(3, {50, 10});
         },
         1,
         TouchPhase::Began,
         {10, 10},
         {0, 0}},
        {"the move waits a frame", [](auto&) {}, 1, TouchPhase::Moved, {50, 10}, {40, 0}},
        {"cancel", [](auto& s) { s.Cancel(3); }, 1, TouchPhase::Canceled, {50, 10}, {0, 0}},
        {"gone after cancel", [](auto&) {}, 0, {}, {}, {}},
    };
    for (const FingerFrame& f : frames) {
        SCOPED_TRACE(f.what);
        f.input(script);
        Frame();
        // Has to hold before GetTouch(0) is read below.
        ASSERT_EQ(Input::touchCount(), f.count);
        if (f.count == 0) continue;
        const Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.fingerId, 3);
        EXPECT_STREQ(Name(t.phase), Name(f.phase));
        EXPECT_EQ(t.position, f.position);
        EXPECT_EQ(t.deltaPosition, f.delta);
    }
}

TEST_F(InputTest, FingersKeepTheirIdsInPressOrder) {
    // Lists fingers in the order Input reports them, with their phases, so one comparison checks
    // both.
    auto ids = [] {
        std::vector<std::pair<int, std::string>> out;
        for (int i = 0; i < Input::touchCount(); ++i)
            out.push_back({Input::GetTouch(i).fingerId, Name(Input::GetTouch(i).phase)});
        return out;
    };
    using V = std::vector<std::pair<int, std::string>>;

    // The higher id is pressed first, so sorting by id would give a different list from press
    // order.
    script.Press(7, {100, 100});
    Frame();
    script.Press(2, {500, 500});
    Frame();
    EXPECT_EQ(ids(), (V{{7, "Stationary"}, {2, "Began"}}));

    script.MoveTo(2, {520, 500});
    Frame();
    EXPECT_EQ(ids(), (V{{7, "Stationary"}, {2, "Moved"}}));

    // The first finger lifts: still first on its last frame, then the second finger leads.
    script.Release(7);
    Frame();
    EXPECT_EQ(ids(), (V{{7, "Ended"}, {2, "Stationary"}}));
    // Two presses queued for one frame are listed in the order they were queued, 4 before 1,
    // behind the finger already down.
    script.Press(4, {0, 0});
    script.Press(1, {9, 9});
    Frame();
    EXPECT_EQ(ids(), (V{{2, "Stationary"}, {4, "Began"}, {1, "Began"}}));
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(520, 500));
}

TEST_F(InputTest, LeftMouseDragIsAlsoTouchZero) {
    script.MouseMoveTo({40, 40});  // hovering: a position, no touch
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(40, 40, 0));

    // The press is not where the pointer hovered. The touch starts at (50, 60), so the next delta
    // is (80 - 50, 100 - 60) = (30, 40).
    script.MouseDown({50, 60});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::anyKeyDown());

    script.MouseMoveTo({80, 100});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, 40));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    // On the release frame the touch is still listed, at its last position, while GetMouseButton
    // is already false.
    script.MouseUp();
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(80, 100));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    // The ended touch and the button-up flag both last one frame only.
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));

    // Only the left button stands in for a finger.
    script.MouseDown({10, 10}, 1);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
}

TEST_F(InputTest, KeyDownAndUpLastOneFrameEach) {
    struct KeyFrame {
        std::string what;
        std::function<void(ScriptedInput&)> input;
        bool held, down, up;
    };
    // As with the touches, each entry continues from the last. When a press and a release arrive
    // in one batch, the press frame reads as held and the release waits for the next frame, so
    // neither edge is lost.
    const std::vector<KeyFrame> frames = {
        {"press", [](auto& s) { s.Key(KeyCode::Space, true); }, true, true, false},
        {"held", [](auto&) {}, true, false, false},
        {"repeat while held is ignored", [](auto& s) { s.Key(KeyCode::Space, true); }, true, false, false},
        {"release", [](auto& s) { s.Key(KeyCode::Space, false); }, false, false, true},
        {"idle", [](auto&) {}, false, false, false},
        {"press and release in one batch",
         [](auto& s) {
             s.Key(KeyCode::Space, true);
             s.Key(KeyCode::Space, false);
         },
         true, true, false},
        {"the release follows next frame", [](auto&) {}, false, false, true},
        {"idle again", [](auto&) {}, false, false, false},
    };
    for (const KeyFrame& f : frames) {
        SCOPED_TRACE(f.what);
        f.input(script);
        Frame();
        EXPECT_EQ(Input::GetKey(KeyCode::Space), f.held);
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Space), f.down);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::Space), f.up);
        // Space is the only key scripted here, so anyKeyDown must match its down flag; a key
        // merely held does not count.
        EXPECT_EQ(Input::anyKeyDown(), f.down);
        EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    }
}

// Records what Update sees, to show input is ready before Update runs.
class TouchReader : public engine::Component {
public:
    // Keeps one entry per touch per frame, so the length of seen also shows how many frames a
    // finger was listed.
    void Update() override {
        for (int i = 0; i < Input::touchCount(); ++i)
            seen.push_back(Input::GetTouch(i));
    }
    std::vector<Touch> seen;
};

TEST_F(InputTest, DragHelperPressesMovesInStepsAndReleasesWhereItEnds) {
    auto* reader = engine::GameObject::Create("reader")->AddComponent<TouchReader>();
    // Six frames in all: one for the press, four for the moves and one for the release. The whole
    // path is (200, 400), so each of the four moves covers (50, 100).
    const int releaseFrame = script.Drag({100, 100}, {300, 500}, 4, /*fingerId=*/0);
    EXPECT_EQ(releaseFrame, engine::Time::frameCount + 6);
    // Runs one frame beyond the release, so that a touch lingering after Ended would show up as a
    // seventh entry.
    while (engine::Time::frameCount < releaseFrame + 1)
        Frame();

    ASSERT_EQ(reader->seen.size(), 6u);
    EXPECT_EQ(reader->seen.front().phase, TouchPhase::Began);
    EXPECT_EQ(reader->seen.front().position, Vector2(100, 100));
    Vector2 travelled;
    for (size_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(reader->seen[i].phase, TouchPhase::Moved) << i;
        EXPECT_EQ(reader->seen[i].deltaPosition, Vector2(50, 100)) << i;
        travelled += reader->seen[i].deltaPosition;
    }
    EXPECT_EQ(travelled, Vector2(200, 400));
    EXPECT_EQ(reader->seen.back().phase, TouchPhase::Ended);
    EXPECT_EQ(reader->seen.back().position, Vector2(300, 500));
    // The drag has left nothing queued in the script.
    EXPECT_TRUE(script.idle());
}

TEST_F(InputTest, ScheduledActionsRunOnTheirFrameOrTime) {
    std::vector<int> ranOn;
    // The action queues its key event while frame 3 is being run, and that same frame must report
    // it.
    script.ScheduleFrame(3, [&](ScriptedInput& s) {
        ranOn.push_back(engine::Time::frameCount);
        s.Key(KeyCode::F12, true);
    });
    // Five frames make only about 0.083 s, so this action has to wait for the sixth. Both actions
    // hold ranOn by reference, and both have run before the test returns.
    script.ScheduleTime(0.1, [&](ScriptedInput&) { ranOn.push_back(engine::Time::frameCount); });
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F12));  // the action's events apply in its own frame
    for (int i = 0; i < 5; ++i)
        Frame();
    // 0.1 s is reached on frame 6 (6 × 1/60 s).
    EXPECT_EQ(ranOn, (std::vector<int>{3, 6}));
}

class FocusWatcher : public engine::Component {
public:
    void OnApplicationFocus(bool focused) override { calls.push_back(focused); }
    std::vector<bool> calls;
};

TEST_F(InputTest, LosingFocusCancelsTouchesAndReleasesKeys) {
    auto* watcher = engine::GameObject::Create("watcher")->AddComponent<FocusWatcher>();
    // All three are queued for the same frame. The press and key go first, and the focus change is
    // held back a frame so that Began can be seen.
    script.Press(1, {5, 5});
    script.Key(KeyCode::LeftArrow, true);
    script.SetFocus(false);  // waits until the press has had its frame
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(watcher->calls.empty());

    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    // A touch cut off by losing focus reads as Canceled, not Ended, so game code can tell it from
    // a finger being lifted. The key gets an ordinary up edge.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow));
    EXPECT_EQ(watcher->calls, std::vector<bool>{false});

    // Getting focus back does not revive the touch; the watcher has now been called once for each
    // change.
    script.SetFocus(true);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(watcher->calls, (std::vector<bool>{false, true}));
}

// Uses no fixture, because the fixture's constructor adds the module. Input's static functions
// must still answer, with nothing pressed and touch unsupported.
TEST(InputWithoutModule, ReadsAsIdle) {
    Engine engine;
    engine.Tick(kDt);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::touchSupported());
}

}  // namespace
