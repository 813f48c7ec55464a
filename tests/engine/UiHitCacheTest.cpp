#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/UiFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

// The hit test keeps what it collected from the UI across events and frames. A change made
// between two pointer events (an object turned off, on or moved, a layout that places what lies
// below it elsewhere, a reparenting, a plain field of a canvas or a group, a component destroyed
// and its instance slot reused by one of another type) must still be seen by the next event.
class UiHitCacheTest : public UiFixture {
protected:
    void SetUp() override {
        canvas = MakeCanvas("Canvas");
        back = MakeBackdrop("Back", canvas);
        button = MakeButton("Btn", canvas);
        // A panel whose right edge holds a button: it moves when the panel is resized.
        panel = engine::CreateUIObject("Panel", canvas->transform());
        Rt(panel)->SetSizeDelta({400.f, 400.f});
        Rt(panel)->SetAnchoredPosition({0.f, 400.f});
        engine::Button* corner = MakeButton("Corner", panel, {}, {100.f, 100.f});
        Rt(corner->gameObject())->SetAnchors({1.f, 0.5f}, {1.f, 0.5f});
        cover = MakeBackdrop("Cover", canvas)->gameObject();
        cover->SetActive(false);
        // A canvas behind the first, with a small image of its own.
        front = MakeCanvas("Front", -1);
        MakeButton("Ahead", front, {0.f, -600.f});
        Tick();
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(canvas);
        engine::Object::DestroyImmediate(front);
    }
    std::string HitName(engine::Vector2 px) {
        engine::GameObject* go = events->RaycastObject(px);
        return go ? go->name : "";
    }

    engine::GameObject* canvas = nullptr;
    engine::GameObject* front = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* cover = nullptr;
    engine::Image* back = nullptr;
    engine::Button* button = nullptr;
};

struct HitCase {
    const char* name;
    engine::Vector2 at;  // canvas units from the screen centre
    std::function<void()> change;
    const char* hitBefore;
    const char* hitAfter;
};

TEST_F(UiHitCacheTest, ChangesBetweenTwoEventsAreSeen) {
    using engine::Vector2;
    const std::vector<HitCase> cases = {
        {"nothing", {}, [] {}, "Btn", "Btn"},
        {"deactivated", {}, [this] { button->gameObject()->SetActive(false); }, "Btn", "Back"},
        {"activated", {}, [this] { cover->SetActive(true); }, "Btn", "Cover"},
        {"moved away",
         {},
         [this] {
             Rt(button->gameObject())->SetAnchoredPosition({0.f, 600.f});
         },
         "Btn",
         "Back"},
        {"graphic off",
         {},
         [this] { button->gameObject()->GetComponent<engine::Image>()->SetEnabled(false); },
         "Btn",
         "Back"},
        {"destroyed", {}, [this] { engine::Object::DestroyImmediate(button->gameObject()); }, "Btn", "Back"},
        {"reparented",
         {},
         [this] { button->transform()->SetParent(panel->transform(), false); },
         "Btn",
         "Back"},
        {"reparented here",
         {0.f, 400.f},
         [this] { button->transform()->SetParent(panel->transform(), false); },
         "Back",
         "Btn"},
        {"parent resized",
         {500.f, 400.f},
         [this] {
             Rt(panel)->SetSizeDelta({1000.f, 400.f});
         },
         "Back",
         "Corner"},
        {"parent resized, old place",
         {200.f, 400.f},
         [this] {
             Rt(panel)->SetSizeDelta({1000.f, 400.f});
         },
         "Corner",
         "Back"},
        {"group stops blocking",
         {},
         [this] { button->gameObject()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false; },
         "Btn",
         "Back"},
        {"canvas sorted in front",
         {0.f, -600.f},
         [this] { front->GetComponent<engine::Canvas>()->sortingOrder = 1; },
         "Back",
         "Ahead"},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ASSERT_EQ(HitName(Px(c.at)), c.hitBefore);
        c.change();
        EXPECT_EQ(HitName(Px(c.at)), c.hitAfter);
        // And a frame later, as the next frame's first event would see it.
        Tick();
        EXPECT_EQ(HitName(Px(c.at)), c.hitAfter);
    }
}

// A group's plain fields are read when the UI is walked: a fade to nothing lets pointers
// through, however often the hit test ran before.
TEST_F(UiHitCacheTest, AGroupFadedOutLetsPointersThrough) {
    auto* group = button->gameObject()->AddComponent<engine::CanvasGroup>();
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(HitName(Px()), "Btn");
    group->alpha = 0.f;
    EXPECT_EQ(HitName(Px()), "Back");
    group->alpha = 0.5f;
    EXPECT_EQ(HitName(Px()), "Btn");
}

TEST_F(UiHitCacheTest, AReusedSlotIsKnownAfresh) {
    ASSERT_EQ(HitName(Px()), "Btn");
    // The button's image goes; the next component made takes its slot and is a group that lets
    // pointers through the whole canvas.
    engine::Image* image = button->gameObject()->GetComponent<engine::Image>();
    const uint32_t slot = image->GetInstanceID();
    engine::Object::DestroyImmediate(image);
    auto* group = canvas->AddComponent<engine::CanvasGroup>();
    ASSERT_EQ(group->GetInstanceID(), slot);
    group->blocksRaycasts = false;
    EXPECT_EQ(HitName(Px()), "");
}

TEST_F(UiHitCacheTest, ADestroyedHandlerGetsNoEventsFromAReusedSlot) {
    Press(Px());
    engine::Object::DestroyImmediate(button->gameObject());
    MakeButton("Other", canvas, {0.f, 600.f});
    Release(Px());
    EXPECT_EQ(clicks, "");
    Tap(Px({0.f, 600.f}));
    EXPECT_EQ(clicks, "Other;");
}
