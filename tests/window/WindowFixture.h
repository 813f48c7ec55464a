/*
 * Runs a small engine in an offscreen window so that tests can compare real rendered pixels with
 * computed colours. The constructor adds the modules, SetUp opens the session, and a test then
 * builds its scene with the Make helpers and calls `Frame` to pump events, tick and read the
 * picture back. The colour helpers work on single pixels of that picture, and `Row` turns a screen
 * height into an image row. The scene helpers need the engine set up by the constructor, and the
 * pixel checks rely on the fixed window size.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/core/Screen.h"
#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitive.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiRenderer.h"
#include "platform/sdl/WindowSession.h"

// An engine with the render, input and UI modules, drawn into a 540 × 960 offscreen window.
class WindowFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.f / 60.f;
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    WindowFixture() : session(engine) {
        // Render settings are static and outlive a test, so they are reset before each one;
        // otherwise an ambient light set earlier would change the expected colours.
        engine::RenderSettings::Reset();
        world = engine.AddModule<engine::RenderWorld>();
        engine.AddModule<engine::InputModule>();
        engine.AddModule<engine::EventSystem>();
        engine.AddModule<engine::UiRenderer>();
    }

    void SetUp() override {
        platform::SessionOptions options;
        options.window.offscreen = true;
        options.window.paceFrames = false;
        options.audio = false;
        ASSERT_TRUE(session.Open(options)) << "no offscreen GL context";
        // No size is passed in the options, so the session's default must match these constants:
        // `Row` and the tests' pixel positions are computed from them. A fatal failure here skips
        // the test body.
        ASSERT_EQ(engine::Screen::width, kWidth);
        ASSERT_EQ(engine::Screen::height, kHeight);
    }

    // Ticks `frames` frames and returns the last one's picture.
    platform::FrameImage Frame(int frames = 1) {
        platform::FrameImage image;
        // With `frames` at 0 nothing runs and the empty image is returned.
        for (int i = 0; i < frames; ++i) {
            session.PumpEvents();
            session.Tick(kDt);
            // Read before Present, because OpenGL does not promise the back buffer's contents
            // after a swap.
            image = session.ReadFrame();
            // The file is named after the test alone, so later frames overwrite earlier ones and
            // the last picture stays.
            if (const char* dump = std::getenv("MORPHLET_TEST_DUMP"))
                platform::Screenshot::SavePng(
                    image, std::string(dump) + "/" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
            session.Present();
        }
        return image;
    }

    engine::Camera* MakeCamera(engine::Vector3 at, engine::Vector3 lookAt, engine::Color background) {
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform()->SetPosition(at);
        // The position must be set first, since the rotation towards `lookAt` depends on it.
        go->transform()->LookAt(lookAt);
        auto* cam = go->AddComponent<engine::Camera>();
        cam->backgroundColor = background;
        return cam;
    }

    engine::Light* MakeLight(engine::Vector3 direction, engine::Color color = engine::Color::white(),
                             float intensity = 1.f) {
        engine::GameObject* go = engine::GameObject::Create("Sun");
        // `direction` is the way the light travels, not where it comes from; `Lit` negates it for
        // the same reason.
        go->transform()->SetRotation(engine::Quaternion::LookRotation(direction));
        auto* light = go->AddComponent<engine::Light>();
        light->color = color;
        light->intensity = intensity;
        return light;
    }

    engine::MeshRenderer* MakeShape(engine::PrimitiveType type, engine::Vector3 at, engine::Color color,
                                    engine::Vector3 scale = engine::Vector3::one(),
                                    engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::CreatePrimitive(type, "Shape", parent);
        go->transform()->SetPosition(at);
        go->transform()->SetLocalScale(scale);
        auto* r = go->GetComponent<engine::MeshRenderer>();
        r->sharedMaterial = engine::Material::Create("Shape", color);
        return r;
    }

    static engine::RectTransform* Rt(engine::GameObject* go) {
        // Null if the object has a plain transform, so callers that use the result directly need
        // an object made by `CreateUIObject`.
        return dynamic_cast<engine::RectTransform*>(go->transform());
    }

    // A UI element `size` canvas units big, centred `offset` units from the canvas centre.
    template <typename G>
    G* MakeWidget(engine::GameObject* canvas, engine::Vector2 offset, engine::Vector2 size) {
        engine::GameObject* go = engine::CreateUIObject("Widget", canvas->transform());
        Rt(go)->SetSizeDelta(size);
        Rt(go)->SetAnchoredPosition(offset);
        return go->AddComponent<G>();
    }

    // Lit colour of a face: base × (ambient + light × max(n · −L, 0)), as 0..255.
    static engine::Color Lit(engine::Color base, engine::Vector3 normal, engine::Vector3 lightDir,
                             engine::Color ambient = engine::RenderSettings::ambientLight) {
        // `normal` must have unit length, as only the light direction is normalised. The light
        // counts as white with intensity 1: base 0.5 with ambient 0.2, facing the light, gives 0.5
        // × 1.2 = 0.6.
        float d = std::max(0.f, engine::Vector3::Dot(normal, -lightDir.normalized()));
        return {base.r * (ambient.r + d), base.g * (ambient.g + d), base.b * (ambient.b + d), 1.f};
    }

    static float Distance255(const uint8_t* px, engine::Color c) {
        // Expected colours can exceed 1 where ambient and light add up, so they are clamped as the
        // screen would.
        auto ch = [](float v) { return std::clamp(v, 0.f, 1.f) * 255.f; };
        // The largest channel difference counts and alpha is ignored: pixel (250, 10, 0) against
        // pure red gives 10.
        return std::max({std::fabs(px[0] - ch(c.r)), std::fabs(px[1] - ch(c.g)), std::fabs(px[2] - ch(c.b))});
    }

    static float Luma(const uint8_t* px) {
        return (0.299f * px[0] + 0.587f * px[1] + 0.114f * px[2]) / 255.f;
    }

    // Screen pixels (origin bottom-left) to image rows (origin top-left).
    static int Row(float screenY) { return kHeight - 1 - int(screenY); }

    // Declared before `session`, which is built from it: members are constructed in this order and
    // destroyed in reverse, so the engine outlives the session.
    engine::Engine engine;
    engine::RenderWorld* world = nullptr;
    platform::WindowSession session;
};
