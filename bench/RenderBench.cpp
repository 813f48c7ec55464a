// A frame of the run in the window front end: offscreen, 540 × 960, software GL here. The
// scene stands in for level 1's track (about 300 lit primitives, most of them ahead of the
// camera and many behind it, culled) with the run's HUD on top. Goal: p99 ≤ 16.7 ms on two
// cores (taskset -c 0,1, LP_NUM_THREADS=2).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitive.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiRenderer.h"
#include "platform/sdl/WindowSession.h"

namespace {

using namespace engine;

GameObject* Shape(PrimitiveType type, Vector3 at, Vector3 scale, const MaterialPtr& material) {
    GameObject* go = CreatePrimitive(type, "Piece");
    go->transform()->SetPosition(at);
    go->transform()->SetLocalScale(scale);
    go->GetComponent<MeshRenderer>()->sharedMaterial = material;
    return go;
}

// Ten sections of 30 m: floor tiles, side rails, a row of loot pads, coins and a trap wall.
int BuildTrack() {
    auto floor = Material::Create("Floor", {0.85f, 0.78f, 0.62f, 1.f});
    auto rail = Material::Create("Rail", {0.45f, 0.35f, 0.3f, 1.f});
    auto pad = Material::Create("Pad", {0.3f, 0.7f, 1.f, 1.f});
    auto coin = Material::Create("Coin", {1.f, 0.85f, 0.1f, 1.f});
    auto wall = Material::Create("Wall", {0.7f, 0.3f, 0.25f, 1.f});
    int count = 0;
    for (int s = 0; s < 10; ++s) {
        float z0 = float(s) * 30.f;
        for (int t = 0; t < 6; ++t, ++count)
            Shape(PrimitiveType::Cube, {0.f, -0.5f, z0 + 2.5f + 5.f * t}, {8.f, 1.f, 5.f}, floor);
        for (int t = 0; t < 6; ++t, count += 2) {
            Shape(PrimitiveType::Cube, {-4.5f, 0.25f, z0 + 2.5f + 5.f * t}, {1.f, 1.5f, 5.f}, rail);
            Shape(PrimitiveType::Cube, {4.5f, 0.25f, z0 + 2.5f + 5.f * t}, {1.f, 1.5f, 5.f}, rail);
        }
        for (int p = 0; p < 3; ++p, ++count)
            Shape(PrimitiveType::Cube, {-2.5f + 2.5f * p, 0.05f, z0 + 20.f}, {2.f, 0.1f, 2.f}, pad);
        for (int c = 0; c < 8; ++c, ++count)
            Shape(PrimitiveType::Cylinder, {0.f, 0.6f, z0 + 4.f + 1.5f * c}, {0.5f, 0.05f, 0.5f}, coin)
                ->transform()
                ->SetEulerAngles({90.f, 0.f, 0.f});
        for (int b = 0; b < 4; ++b, ++count)
            Shape(PrimitiveType::Cube, {-3.f + 2.f * b, 1.f, z0 + 28.f}, {1.9f, 2.f, 1.f}, wall);
    }
    return count;
}

// The run's HUD: a level label, a coin counter, a progress bar and a few buttons.
void BuildHud() {
    GameObject* canvas = CreateCanvas("HUD");
    auto place = [&](Vector2 pos, Vector2 size) {
        GameObject* go = CreateUIObject("Item", canvas->transform());
        auto* rt = dynamic_cast<RectTransform*>(go->transform());
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return go;
    };
    place({0.f, 820.f}, {700.f, 60.f})->AddComponent<Image>()->color = {0.f, 0.f, 0.f, 0.4f};
    auto* bar = place({0.f, 820.f}, {680.f, 44.f})->AddComponent<Image>();
    bar->color = {0.3f, 0.9f, 0.3f, 1.f};
    bar->type = Image::Type::Filled;
    bar->SetFillAmount(0.35f);
    for (int i = 0; i < 3; ++i)
        place({-400.f + 400.f * i, -800.f}, {220.f, 120.f})->AddComponent<Image>();
    auto* level = place({0.f, 720.f}, {600.f, 100.f})->AddComponent<Text>();
    level->text = "LEVEL 1";
    level->fontSize = 64;
    level->alignment = TextAnchor::MiddleCenter;
    auto* coins = place({380.f, 900.f}, {260.f, 80.f})->AddComponent<Text>();
    coins->text = "125";
    coins->fontSize = 56;
}

void BM_RenderFrameRun(benchmark::State& state) {
    Engine engine;
    RenderSettings::Reset();
    RenderSettings::fog = true;
    RenderSettings::fogColor = {0.75f, 0.85f, 0.95f, 1.f};
    RenderSettings::fogStartDistance = 40.f;
    RenderSettings::fogEndDistance = 120.f;
    engine.AddModule<RenderWorld>();
    engine.AddModule<InputModule>();
    engine.AddModule<UiRenderer>();
    platform::WindowSession session(engine);
    platform::SessionOptions options;
    options.window.offscreen = true;
    options.window.paceFrames = false;
    options.audio = false;
    if (!session.Open(options)) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->backgroundColor = RenderSettings::fogColor;
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50.f, -30.f, 0.f});
    sun->AddComponent<Light>();
    const int pieces = BuildTrack();
    BuildHud();

    std::vector<double> ms;
    float z = 0.f;
    for (auto _ : state) {
        // The chase camera moves down the track as the runner does.
        z = z > 150.f ? 0.f : z + 0.15f;
        cam->transform()->SetPosition({0.f, 6.f, z - 7.f});
        cam->transform()->SetEulerAngles({25.f, 0.f, 0.f});
        auto start = std::chrono::steady_clock::now();
        session.PumpEvents();
        session.Tick(1.f / 60.f);
        glFinish();  // count the rasterising too, not just queuing it
        session.Present();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p99_ms"] = ms[std::min(ms.size() - 1, size_t(double(ms.size()) * 0.99))];
    }
    state.counters["pieces"] = pieces;
    state.counters["drawn"] = session.renderer().stats().scene.meshesDrawn;
    state.counters["draw_calls"] =
        session.renderer().stats().scene.drawCalls + session.renderer().stats().ui.drawCalls;
}

BENCHMARK(BM_RenderFrameRun)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
