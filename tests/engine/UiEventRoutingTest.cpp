#include <functional>

#include "engine/UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class UiEventRoutingTest : public UiFixture {};

TEST_F(UiEventRoutingTest, PressReachesOnlyTheFrontScreen) {
    // Two full screens, each with a button on the same spot.
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* lobby = MakeBackdrop("Lobby", canvas)->gameObject();
    MakeButton("Play", lobby);
    GameObject* shop = MakeBackdrop("Shop", canvas)->gameObject();
    MakeButton("Buy", shop);

    Tap(Px());
    EXPECT_EQ(clicks, "Buy;");  // the later sibling is drawn on top

    clicks.clear();
    lobby->transform()->SetAsLastSibling();  // a screen brought to the front
    Tap(Px());
    EXPECT_EQ(clicks, "Play;");

    // A canvas with a higher sorting order wins whatever the hierarchy order.
    clicks.clear();
    GameObject* popupCanvas = MakeCanvas("Popups", 10);
    popupCanvas->transform()->SetAsFirstSibling();
    MakeButton("Close", popupCanvas);
    Tap(Px());
    EXPECT_EQ(clicks, "Close;");

    // The front screen's plain backdrop swallows a press where it has no button.
    clicks.clear();
    popupCanvas->SetActive(false);
    shop->transform()->SetAsLastSibling();
    Rt(lobby->transform()->GetChild(0)->gameObject())->SetAnchoredPosition({0, 600});
    Tap(Px({0, 600}));
    EXPECT_EQ(clicks, "");
    EXPECT_TRUE(events->IsPointerOverUI(0));
}

TEST_F(UiEventRoutingTest, ButtonsThatMayNotBePressedIgnoreTaps) {
    struct Case {
        const char* name;
        std::function<void(Button*, GameObject* screen)> setup;
        bool clicks;
    };
    const Case cases[] = {
        {"plain button", [](Button*, GameObject*) {}, true},
        {"not interactable", [](Button* b, GameObject*) { b->interactable = false; }, false},
        {"component disabled", [](Button* b, GameObject*) { b->SetEnabled(false); }, false},
        {"object inactive", [](Button* b, GameObject*) { b->gameObject()->SetActive(false); }, false},
        {"group not interactable",
         [](Button*, GameObject* s) { s->AddComponent<CanvasGroup>()->interactable = false; }, false},
        {"group ignoring parents still gates its own",
         [](Button* b, GameObject* s) {
             s->AddComponent<CanvasGroup>()->interactable = false;
             b->gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
         },
         true},
        {"label child catches the tap for its button",
         [](Button* b, GameObject*) {
             GameObject* label = CreateUIObject("Label", b->transform());
             label->AddComponent<Text>()->text = "PLAY";
         },
         true},
    };
    for (const Case& c : cases) {
        GameObject* canvas = MakeCanvas(std::string("Canvas ") + c.name);
        GameObject* screen = MakeBackdrop("Screen", canvas)->gameObject();
        Button* b = MakeButton("B", screen);
        c.setup(b, screen);
        clicks.clear();
        Tap(Px());
        EXPECT_EQ(clicks == "B;", c.clicks) << c.name;
        Object::Destroy(canvas);
        Tick();
    }
}

TEST_F(UiEventRoutingTest, OverlaysThatDoNotBlockLetTapsThrough) {
    struct Case {
        const char* name;
        std::function<void(GameObject* overlay)> setup;
        bool clicks;
    };
    const Case cases[] = {
        {"opaque overlay", [](GameObject*) {}, false},
        {"transparent colour still blocks", [](GameObject* o) { o->GetComponent<Image>()->color.a = 0.f; },
         false},
        {"not a raycast target", [](GameObject* o) { o->GetComponent<Image>()->raycastTarget = false; },
         true},
        {"group does not block",
         [](GameObject* o) { o->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, true},
        {"group faded out", [](GameObject* o) { o->AddComponent<CanvasGroup>()->alpha = 0.f; }, true},
        {"graphic disabled", [](GameObject* o) { o->GetComponent<Image>()->SetEnabled(false); }, true},
    };
    for (const Case& c : cases) {
        GameObject* canvas = MakeCanvas(std::string("Canvas ") + c.name);
        MakeButton("Under", canvas);
        GameObject* overlay = MakeBackdrop("Overlay", canvas)->gameObject();
        c.setup(overlay);
        clicks.clear();
        Tap(Px());
        EXPECT_EQ(clicks == "Under;", c.clicks) << c.name;
        Object::Destroy(canvas);
        Tick();
    }
}

TEST_F(UiEventRoutingTest, AClickNeedsPressAndReleaseOnTheSameButton) {
    GameObject* canvas = MakeCanvas("Canvas");
    Button* a = MakeButton("A", canvas, {-300, 0});
    MakeButton("B", canvas, {300, 0});

    Press(Px({-300, 0}));
    EXPECT_TRUE(a->isPressed());
    Release(Px({300, 0}));
    EXPECT_EQ(clicks, "");

    // A small slip inside the button still clicks.
    Press(Px({-300, 0}));
    MoveTo(Px({-280, 10}));
    Release(Px({-280, 10}));
    EXPECT_EQ(clicks, "A;");

    // Leaving the button gives the press up, even if the pointer comes back.
    clicks.clear();
    Press(Px({-300, 0}));
    MoveTo(Px({-300, 400}));
    EXPECT_FALSE(a->isPressed());
    MoveTo(Px({-300, 0}));
    Release(Px({-300, 0}));
    EXPECT_EQ(clicks, "");

    // A second finger elsewhere does not disturb the first one's click.
    Press(Px({-300, 0}), 0);
    Press(Px({300, 0}), 1);
    Release(Px({-300, 0}), 0);
    EXPECT_EQ(clicks, "A;");
}

TEST_F(UiEventRoutingTest, AListenerMayDestroyItsOwnButtonDuringTheClick) {
    GameObject* canvas = MakeCanvas("Canvas");
    for (bool immediate : {false, true}) {
        Button* b = MakeButton("Self", canvas);
        Handle<Button> handle = b;
        int later = 0;
        b->onClick.AddListener([b, immediate] {
            if (immediate)
                Object::DestroyImmediate(b->gameObject());
            else
                Object::Destroy(b->gameObject());
        });
        b->onClick.AddListener([&later] { ++later; });
        Tap(Px());
        EXPECT_FALSE(handle) << "immediate " << immediate;
        // Deferred destruction lets the rest of the click run; immediate stops it.
        EXPECT_EQ(later, immediate ? 0 : 1) << "immediate " << immediate;
        Tap(Px());  // nothing left to press
        EXPECT_EQ(later, immediate ? 0 : 1);
    }
}

TEST_F(UiEventRoutingTest, ClickHelperPressesThroughTheSameRouting) {
    GameObject* canvas = MakeCanvas("Canvas");
    Button* b = MakeButton("Play", canvas, {200, 300});
    ASSERT_TRUE(events->Click(b));
    Tick();
    EXPECT_TRUE(b->isPressed());
    EXPECT_EQ(clicks, "");
    Tick();
    EXPECT_EQ(clicks, "Play;");

    // Covered by a popup, the helper's tap lands on the popup as a player's would.
    clicks.clear();
    MakeBackdrop("Popup", canvas);
    events->Click(b);
    Tick(2);
    EXPECT_EQ(clicks, "");

    Debug::StartCapture();
    EXPECT_FALSE(events->Click(nullptr));
    EXPECT_TRUE(Debug::CapturedContains("no widget"));
    Debug::StopCapture();
}

TEST_F(UiEventRoutingTest, PlatformTouchesTakeTheSameRoute) {
    GameObject* canvas = MakeCanvas("Canvas");
    Button* a = MakeButton("A", canvas, {-300, 0});
    MakeButton("B", canvas, {300, 0});
    touches.Press(3, Px({-300, 0}));
    Tick();
    EXPECT_TRUE(a->isPressed());
    EXPECT_TRUE(events->IsPointerOverUI(3));
    touches.Release(3);
    Tick();
    EXPECT_EQ(clicks, "A;");

    clicks.clear();
    int last = touches.Drag(Px({-300, 0}), Px({300, 0}), 4);
    while (Time::frameCount < last)
        Tick();
    EXPECT_EQ(clicks, "");
}

TEST_F(UiEventRoutingTest, ADragInsideAScrollViewTakesThePressFromAButton) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* view = CreateUIObject("View", canvas->transform());
    Rt(view)->SetAnchors({0, 0}, {1, 1});
    Rt(view)->SetSizeDelta({0, 0});
    view->AddComponent<Image>();
    auto* snap = view->AddComponent<ScrollSnap>();
    GameObject* content = CreateUIObject("Content", view->transform());
    snap->content = Rt(content);
    for (int i = 0; i < 3; ++i)
        CreateUIObject("Page", content->transform());
    MakeButton("Cell", content);

    Tap(Px());
    EXPECT_EQ(clicks, "Cell;");

    clicks.clear();
    Drag(Px(), Px({-300, 0}), 5);
    EXPECT_EQ(clicks, "");
    EXPECT_LT(Rt(content)->anchoredPosition().x, -100.f);
    EXPECT_TRUE(events->IsPointerOverUI(0));

    // A press on empty screen is not over the UI.
    view->SetActive(false);
    Tap(Px());
    EXPECT_FALSE(events->IsPointerOverUI(0));
}

// A drag that began off the UI has no receiver: where it is now is found when asked, against the
// UI as it is then.
TEST_F(UiEventRoutingTest, ADragOffTheUiIsOverTheUiWhereItIsNow) {
    GameObject* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton("B", canvas, {300, 0});
    Press(Px({-300, 0}));
    ASSERT_FALSE(events->IsPointerOverUI(0));
    MoveTo(Px({300, 0}));
    EXPECT_TRUE(events->IsPointerOverUI(0));
    MoveTo(Px({-300, 100}));
    EXPECT_FALSE(events->IsPointerOverUI(0));
    // The pointer rests; the button comes to it.
    Rt(button->gameObject())->SetAnchoredPosition({-300, 100});
    EXPECT_TRUE(events->IsPointerOverUI(0));
    button->gameObject()->SetActive(false);
    MoveTo(Px({-300, 110}));
    EXPECT_FALSE(events->IsPointerOverUI(0));
    Release(Px({-300, 110}));
    EXPECT_EQ(clicks, "");
}

// The stick keeps its finger wherever it goes: a button the finger slides onto is neither pressed
// nor clicked, and the stick steers on.
TEST_F(UiEventRoutingTest, AStickKeepsItsPointerOverOtherWidgets) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* go = CreateUIObject("Movement", canvas->transform());
    Rt(go)->SetSizeDelta({400, 400});
    go->AddComponent<Image>();
    auto* stick = go->AddComponent<Joystick>();
    Button* over = MakeButton("Over", canvas, {300, 0});
    Press(Px());
    MoveTo(Px({300, 0}));
    EXPECT_TRUE(stick->isHeld());
    EXPECT_GT(stick->Horizontal(), 0.99f);
    EXPECT_FALSE(over->isPressed());
    EXPECT_TRUE(events->IsPointerOverUI(0));
    Release(Px({300, 0}));
    EXPECT_FALSE(stick->isHeld());
    EXPECT_EQ(clicks, "");
}

}  // namespace
