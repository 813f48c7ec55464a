/*
 * Gives UI tests a small running engine with scripted input, an event system and a UI renderer on
 * a fixed 540 × 960 screen. Helpers build canvases, images and buttons; pointer helpers inject one
 * event and then run one frame. Clicks on buttons made here are added to one string, in order, for
 * tests to compare. The screen size is shared static state, so it is saved on construction and put
 * back on destruction.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Core.h"
#include "engine/core/Screen.h"
#include "engine/input/InputModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiRenderer.h"
#include "platform/headless/ScriptedInput.h"

// A 540 × 960 screen under the 1080 × 1920 reference: one canvas unit is half a pixel.
class UiFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.f / 60.f;

    UiFixture() {
        savedW_ = engine::Screen::width;
        savedH_ = engine::Screen::height;
        engine::Screen::width = 540;
        engine::Screen::height = 960;
        engine_.AddModule<engine::InputModule>()->SetBackend(&touches);
        events = engine_.AddModule<engine::EventSystem>();
        renderer = engine_.AddModule<engine::UiRenderer>();
    }
    ~UiFixture() override {
        engine::Screen::width = savedW_;
        engine::Screen::height = savedH_;
    }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine_.Tick(kDt);
    }

    engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        return engine::CreateCanvas(name, sortingOrder);
    }

    // Gives null if the object's transform is not a RectTransform. The helpers below use the
    // result unchecked, so pass UI objects.
    static engine::RectTransform* Rt(engine::GameObject* go) {
        return dynamic_cast<engine::RectTransform*>(go->transform());
    }

    // A full-screen image under parent.
    engine::Image* MakeBackdrop(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* go = engine::CreateUIObject(name, parent->transform());
        // Anchors on the parent's corners with a size delta of zero make the rect equal to the
        // parent's.
        Rt(go)->SetAnchors({0.f, 0.f}, {1.f, 1.f});
        Rt(go)->SetSizeDelta({0.f, 0.f});
        return go->AddComponent<engine::Image>();
    }

    // A button with an image, `size` canvas units, centred `offset` units from the parent's centre.
    engine::Button* MakeButton(const std::string& name, engine::GameObject* parent,
                               engine::Vector2 offset = {}, engine::Vector2 size = {200.f, 100.f}) {
        engine::GameObject* go = engine::CreateUIObject(name, parent->transform());
        Rt(go)->SetSizeDelta(size);
        Rt(go)->SetAnchoredPosition(offset);
        go->AddComponent<engine::Image>();
        auto* b = go->AddComponent<engine::Button>();
        // The name is captured by value because the listener runs after this call has returned.
        // Clicking "A" then "B" leaves "A;B;".
        b->onClick.AddListener([this, name] { clicks += name + ";"; });
        return b;
    }

    // Screen pixels of a point `offset` canvas units from the screen centre.
    static engine::Vector2 Px(engine::Vector2 offset = {}) {
        // (270, 480) is the centre in pixels, so {0, 600} gives (270, 780). The numbers are fixed
        // and do not follow a test that changes Screen.
        return {270.f + offset.x * 0.5f, 480.f + offset.y * 0.5f};
    }

    void Press(engine::Vector2 px, int id = 0) {
        events->InjectPointer(id, px, engine::TouchPhase::Began);
        Tick();
    }
    void MoveTo(engine::Vector2 px, int id = 0) {
        events->InjectPointer(id, px, engine::TouchPhase::Moved);
        Tick();
    }
    void Release(engine::Vector2 px, int id = 0) {
        events->InjectPointer(id, px, engine::TouchPhase::Ended);
        Tick();
    }
    void Tap(engine::Vector2 px, int id = 0) {
        Press(px, id);
        Release(px, id);
    }
    // Press, `frames` even moves, release at `to`.
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames, int id = 0) {
        // With 3 frames, a drag of -60 pixels moves to -20, -40 and -60 and releases there. Press
        // and release add a frame each, so it runs five in all.
        Press(from, id);
        for (int i = 1; i <= frames; ++i)
            MoveTo(from + (to - from) * (float(i) / float(frames)), id);
        Release(to, id);
    }

    platform::ScriptedInput touches;  // the platform's fingers; outlives the engine
    engine::Engine engine_;
    engine::EventSystem* events = nullptr;
    engine::UiRenderer* renderer = nullptr;
    std::string clicks;

private:
    int savedW_ = 0, savedH_ = 0;
};
