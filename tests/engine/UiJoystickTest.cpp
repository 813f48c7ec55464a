/*
 * Drives an on-screen joystick with pointer events and reads back its direction and the position
 * of its knob. The test first follows a drag and its release, then runs one set of checks for two
 * ways of turning the stick off: disabling the component and deactivating its object. In both, the
 * stick must stay findable, ignore pointers and drop a drag in progress.
 */
#include "engine/UiFixture.h"
#include "engine/ui/Joystick.h"

using namespace engine;

namespace {

// "Movement": 400 × 400 units (200 px) at the bottom centre, knob inside.
class UiJoystickTest : public UiFixture {
protected:
    UiJoystickTest() {
        GameObject* canvas = MakeCanvas("Canvas");
        GameObject* go = CreateUIObject("Movement", canvas->transform());
        Rt(go)->SetSizeDelta({400, 400});
        Rt(go)->SetAnchoredPosition({0, -600});
        go->AddComponent<Image>();
        stick = go->AddComponent<Joystick>();
        GameObject* knob = CreateUIObject("Knob", go->transform());
        // Keeps the knob out of the hit test, so a press at the centre reaches the pad's own
        // image.
        knob->AddComponent<Image>()->raycastTarget = false;
        stick->handle = Rt(knob);
        Tick();
    }
    Vector2 centre() const { return Px({0, -600}); }
    Joystick* stick = nullptr;
};

TEST_F(UiJoystickTest, ReportsTheDragWhileEnabledAndIgnoresPointersWhenDisabled) {
    ASSERT_EQ(Joystick::Find("Movement"), stick);

    Press(centre() + Vector2{50, 0});  // half the radius to the right
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-3f);
    EXPECT_NEAR(stick->Vertical(), 0.f, 1e-3f);
    MoveTo(centre() + Vector2{0, 300});  // far above: clamped to length 1
    EXPECT_NEAR(stick->Vertical(), 1.f, 1e-3f);
    // The radius is 100 px, but the knob is placed in canvas units, at 100 / 0.5 = 200.
    EXPECT_NEAR(stick->handle->anchoredPosition().y, 200.f, 1e-3f);
    Release(centre() + Vector2{0, 300});
    EXPECT_EQ(stick->Direction(), Vector2());
    EXPECT_EQ(stick->handle->anchoredPosition(), Vector2());

    struct Case {
        const char* name;
        void (*off)(Joystick*);
        void (*on)(Joystick*);
    };
    const Case cases[] = {
        {"component disabled", [](Joystick* j) { j->SetEnabled(false); },
         [](Joystick* j) { j->SetEnabled(true); }},
        {"object inactive", [](Joystick* j) { j->gameObject()->SetActive(false); },
         [](Joystick* j) { j->gameObject()->SetActive(true); }},
    };
    for (const Case& c : cases) {
        c.off(stick);
        EXPECT_EQ(Joystick::Find("Movement"), stick) << c.name;  // found to be switched back on
        Press(centre() + Vector2{50, 0});
        MoveTo(centre() + Vector2{100, 0});
        EXPECT_EQ(stick->Direction(), Vector2()) << c.name;
        EXPECT_FALSE(stick->isHeld()) << c.name;
        // Ends this pointer while the stick is still off, so the press after switching on starts a
        // new drag.
        Release(centre());

        // Disabled while held: the stick lets go at once and stays quiet.
        c.on(stick);
        Press(centre() + Vector2{100, 0});
        EXPECT_NEAR(stick->Horizontal(), 1.f, 1e-3f) << c.name;
        c.off(stick);
        EXPECT_EQ(stick->Direction(), Vector2()) << c.name;
        MoveTo(centre() + Vector2{-100, 0});
        EXPECT_EQ(stick->Direction(), Vector2()) << c.name;
        Release(centre());
        // Switching on again must not bring back the old drag. It also leaves the stick enabled
        // for the next case.
        c.on(stick);
        EXPECT_EQ(stick->Direction(), Vector2()) << c.name;
    }
}

}  // namespace
