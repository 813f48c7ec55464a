// SDL events reach the game as a player's input: the mouse as touch 0, fingers from 1, the
// keys the game reads, typed text into a focused field, and focus loss as a pause.
#include <SDL.h>

#include <vector>

#include "WindowFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "platform/headless/ScriptedInput.h"

using namespace engine;

namespace {

// Keeps each pause call in arrival order without merging equal values, so a second pause in a row
// would show up as an extra `true`.
class PauseRecorder : public Component {
public:
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
    std::vector<bool> calls;
};

// The helpers build zeroed SDL events and `Push` queues them. Nothing reaches the game until
// `Step` pumps the queue, so events pushed between two steps arrive in the same frame, in push
// order.
class SdlInputTest : public WindowFixture {
protected:
    // SDL copies the event into its queue, so the local copy may die here and a test may push the
    // same event twice.
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union: motion and button events keep their coordinates in different
        // members, so the type decides which one is filled.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.which = which;
        } else {
            e.button.x = x, e.button.y = y, e.button.which = which, e.button.button = SDL_BUTTON_LEFT;
        }
        return e;
    }
    // SDL gives finger positions as fractions of the window, 0 to 1 with y downwards, unlike the
    // mouse's pixels.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode k, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }
    static SDL_Event Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        return e;
    }
    // One frame per step matters because phases such as Began and key-down last a single frame.
    // The picture that `Frame` returns is not needed here.
    void Step() { Frame(1); }
};

TEST_F(SdlInputTest, MouseDragIsTouchZeroInPixelsFromTheBottomLeft) {
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // SDL counts y from the top, the game from the bottom: 960 - 200 = 760.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100.f, 760.f));

    Push(Mouse(SDL_MOUSEMOTION, 140, 180));
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Moving from SDL y 200 to 180 is upwards, so the delta is +20 in the game's y; in x it is 140
    // - 100 = 40.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(40.f, 20.f));

    // Mouse events SDL makes up from a finger are not a second pointer.
    Push(Mouse(SDL_MOUSEMOTION, 400, 400, SDL_TOUCH_MOUSEID));
    Push(Mouse(SDL_MOUSEBUTTONUP, 140, 180));
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(140.f, 780.f));
    // The ended touch is reported for one frame, and the next frame must drop it.
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInputTest, FingersAreNumberedFromOneAndIdsAreReused) {
    Push(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f));
    Push(Finger(SDL_FINGERDOWN, 42, 0.1f, 0.9f));
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    // 0.5 × 540 = 270 across, and (1 - 0.25) × 960 = 720 up. SDL's own id 9001 is not passed on;
    // the first finger down gets 1.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(270.f, 720.f));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    EXPECT_TRUE(Input::touchSupported());

    // The lift gets a frame of its own, so id 1 is free again before the next finger lands. Finger
    // 42 stays down and keeps id 2.
    Push(Finger(SDL_FINGERUP, 9001, 0.5f, 0.25f));
    Step();
    Push(Finger(SDL_FINGERDOWN, 77, 0.9f, 0.5f));  // takes the free id 1
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    // The order of the touches is not part of the contract here, so the reused id is searched for
    // rather than expected at an index.
    bool sawOne = false;
    for (int i = 0; i < Input::touchCount(); ++i)
        if (Input::GetTouch(i).fingerId == 1) {
            sawOne = true;
            EXPECT_EQ(Input::GetTouch(i).phase, TouchPhase::Began);
            EXPECT_EQ(Input::GetTouch(i).position, Vector2(486.f, 480.f));
        }
    EXPECT_TRUE(sawOne);
    // A finger lifted that went down before we listened is ignored.
    Push(Finger(SDL_FINGERUP, 5, 0.2f, 0.2f));
    Step();
    // The two left are fingers 42 and 77; the unknown lift neither removes one nor adds an ended
    // touch.
    EXPECT_EQ(Input::touchCount(), 2);
}

TEST_F(SdlInputTest, GameKeysArriveOnceAndF12AsksForAScreenshot) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    // Escape and the Android back key both map to `KeyCode::Escape`. Each pass therefore releases
    // its key before the next one begins, or the second press would find it already held.
    const Case cases[] = {{SDLK_LEFT, KeyCode::LeftArrow}, {SDLK_RIGHT, KeyCode::RightArrow},
                          {SDLK_SPACE, KeyCode::Space},    {SDLK_ESCAPE, KeyCode::Escape},
                          {SDLK_AC_BACK, KeyCode::Escape}, {SDLK_RETURN, KeyCode::Return},
                          {SDLK_F12, KeyCode::F12},        {SDLK_a, KeyCode::A}};
    for (const Case& c : cases) {
        Push(Key(SDL_KEYDOWN, c.sdl));
        Push(Key(SDL_KEYDOWN, c.sdl, true));  // auto-repeat: not a new press
        Step();
        // The first frame reports the press and the next only the hold, although the key is still
        // down; the release then shows as key-up.
        EXPECT_TRUE(Input::GetKeyDown(c.key)) << int(c.key);
        Step();
        EXPECT_FALSE(Input::GetKeyDown(c.key)) << int(c.key);
        EXPECT_TRUE(Input::GetKey(c.key)) << int(c.key);
        Push(Key(SDL_KEYUP, c.sdl));
        Step();
        EXPECT_TRUE(Input::GetKeyUp(c.key)) << int(c.key);
    }
    // F12 was pressed once in the loop and its request waits until it is taken. Taking it clears
    // it, so the second call returns false, and the auto-repeat has not left another one.
    EXPECT_TRUE(session.TakeScreenshotRequest());
    EXPECT_FALSE(session.TakeScreenshotRequest());
    EXPECT_EQ(platform::SdlInput::MapKey(SDLK_CAPSLOCK), KeyCode::None);
}

TEST_F(SdlInputTest, FocusLossAndMinimisingPauseLikeAPhoneInTheBackground) {
    auto* recorder = GameObject::Create("Recorder")->AddComponent<PauseRecorder>();
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    Step();
    ASSERT_EQ(Input::touchCount(), 1);

    Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    Step();
    EXPECT_EQ(recorder->calls, std::vector<bool>{true});
    // The held press is cancelled with the focus.
    EXPECT_TRUE(Input::touchCount() == 0 || Input::GetTouch(0).phase == TouchPhase::Canceled);

    // Minimising is queued before the focus gain, so the window is at no point both focused and
    // visible. Regaining focus alone must not resume the game: the restore has to come too.
    Push(Window(SDL_WINDOWEVENT_MINIMIZED));  // still in the background: no second pause
    Push(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    Step();
    EXPECT_EQ(recorder->calls, std::vector<bool>{true});
    Push(Window(SDL_WINDOWEVENT_RESTORED));
    Step();
    // The extra parentheses stop the preprocessor from splitting the macro's arguments at the
    // comma inside the braces.
    EXPECT_EQ(recorder->calls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(session.input().paused());
}

TEST_F(SdlInputTest, TypedTextGoesToTheFocusedInputField) {
    GameObject* canvas = CreateCanvas("Canvas");
    GameObject* go = CreateUIObject("Field", canvas->transform());
    Rt(go)->SetSizeDelta({400, 100});
    go->AddComponent<Image>();
    auto* field = go->AddComponent<InputField>();
    Step();
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // SDL's text event holds a fixed-size array, so the copy is bounded by that array's size.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "abc");
    Push(text);  // nothing focused: dropped
    Step();
    EXPECT_EQ(field->text(), "");

    field->ActivateInputField();
    // Text and Backspace share one frame and must be applied in order: "abc" loses its last letter
    // and leaves "ab". Had the earlier unfocused text been kept, the result would be "abcab".
    Push(text);
    Push(Key(SDL_KEYDOWN, SDLK_BACKSPACE));
    Step();
    EXPECT_EQ(field->text(), "ab");
    Push(Key(SDL_KEYDOWN, SDLK_RETURN));
    Step();
    EXPECT_FALSE(field->isFocused());
}

// The autopilot's scripted finger was attached before the window: it keeps playing through
// the window's input, and gets its place back when the window closes.
TEST(SdlInputChainTest, EarlierInputBackEndKeepsFeedingTheGameAndIsPutBack) {
    // Built without the fixture, whose SetUp opens the session before a test body runs; here the
    // pilot must be the back end before that.
    Engine engine;
    auto* input = engine.AddModule<InputModule>();
    engine.AddModule<RenderWorld>();
    platform::ScriptedInput pilot;
    input->SetBackend(&pilot);
    {
        // The inner block ends the session while the engine and the pilot are still alive, so the
        // check after it sees what closing put back.
        platform::WindowSession session(engine);
        platform::SessionOptions options;
        options.window.offscreen = true;
        options.window.paceFrames = false;
        options.audio = false;
        ASSERT_TRUE(session.Open(options));
        EXPECT_EQ(input->backend(), &session.input());
        pilot.Press(3, {100.f, 200.f});
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 10;
        e.button.y = 10;
        SDL_PushEvent(&e);
        session.PumpEvents();
        session.Tick(1.f / 60.f);
        // Both sources are merged in one frame, the window's touches first, and the pilot's finger
        // keeps its own id 3.
        ASSERT_EQ(Input::touchCount(), 2);
        EXPECT_EQ(Input::GetTouch(0).fingerId, 0);  // the window's mouse
        EXPECT_EQ(Input::GetTouch(1).fingerId, 3);  // the pilot's finger
    }
    EXPECT_EQ(input->backend(), &pilot);
}

}  // namespace
