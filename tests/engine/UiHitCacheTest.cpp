#include <gtest/gtest.h>

#include <string>

#include "engine/UiFixture.h"
#include "engine/ui/CanvasGroup.h"

// The hit test remembers what each component is to the UI. A change made between two pointer
// events (an object turned off or moved, a component destroyed and its instance slot reused by one
// of another type) must still be seen by the next event.
class UiHitCacheTest : public UiFixture {
protected:
    void SetUp() override {
        canvas = MakeCanvas("Canvas");
        back = MakeBackdrop("Back", canvas);
        button = MakeButton("Btn", canvas);
        Tick();
    }
    std::string HitName(engine::Vector2 px) {
        engine::GameObject* go = events->RaycastObject(px);
        return go ? go->name : "";
    }

    engine::GameObject* canvas = nullptr;
    engine::Image* back = nullptr;
    engine::Button* button = nullptr;
};

TEST_F(UiHitCacheTest, ChangesBetweenTwoEventsAreSeen) {
    struct Case {
        const char* name;
        void (*change)(engine::Button&);
        const char* hitAfter;
    };
    const Case cases[] = {
        {"nothing", [](engine::Button&) {}, "Btn"},
        {"deactivated", [](engine::Button& b) { b.gameObject()->SetActive(false); }, "Back"},
        {"moved away",
         [](engine::Button& b) {
             UiFixture::Rt(b.gameObject())->SetAnchoredPosition({0.f, 600.f});
         },
         "Back"},
        {"graphic off",
         [](engine::Button& b) { b.gameObject()->GetComponent<engine::Image>()->SetEnabled(false); }, "Back"},
        {"destroyed", [](engine::Button& b) { engine::Object::DestroyImmediate(b.gameObject()); }, "Back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Object::DestroyImmediate(canvas);
        SetUp();
        ASSERT_EQ(HitName(Px()), "Btn");
        c.change(*button);
        EXPECT_EQ(HitName(Px()), c.hitAfter);
    }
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
