// A second engine in the same process starts as the first did. The first engine leaves every piece
// of process-wide state dirty; after the reset between runs (as the app and the fixtures do it) the
// second finds each one clean: warnings given once per run are given again, the clock starts at
// zero, objects and colliders are numbered from the start, no canvas is left over, and the log
// switches, lighting, random sequence and application facts are a fresh process's.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/net/Application.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

namespace {

int CountWarnings(const std::vector<engine::LogEntry>& log, const char* text) {
    int n = 0;
    for (const engine::LogEntry& e : log)
        n += e.type == engine::LogType::Warning && e.message.find(text) != std::string::npos;
    return n;
}

// What a run sees at its start; the second run must see what the first saw.
struct Start {
    uint32_t firstObjectId = 0;
    int firstRandom = 0;
};

TEST(SecondEngineTest, StartsCleanAfterTheFirst) {
    using engine::Application;
    Start first;
    engine::ResetProcessState();  // whatever tests ran before in this process
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first engine" : "second engine");
        auto engine = std::make_unique<engine::Engine>();
        EXPECT_EQ(engine::Time::frameCount, 0);
        EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.f);
        EXPECT_TRUE(engine::Debug::IsLogEnabled());
        EXPECT_FALSE(engine::Debug::IsVerbose());
        EXPECT_FALSE(engine::RenderSettings::fog);
        EXPECT_FLOAT_EQ(engine::RenderSettings::fogEndDistance, 300.f);
        EXPECT_FALSE(Application::quitRequested());
        EXPECT_FALSE(Application::forcedOffline());
        EXPECT_TRUE(Application::isFocused);
        EXPECT_TRUE(Application::persistentDataPath.empty());
        EXPECT_TRUE(Application::identifier.empty());
        EXPECT_TRUE(engine::Canvas::SortedLayers().empty());

        engine::Debug::StartCapture();
        EXPECT_EQ(engine::PhysicsWorld::Find(), nullptr);  // no physics module installed
        EXPECT_EQ(engine::PhysicsWorld::Find(), nullptr);
        engine::Tweens::Float(nullptr, 0.f, 1.f, 1.f, [](float) {});  // no tween manager either
        engine::Tweens::Float(nullptr, 0.f, 1.f, 1.f, [](float) {});
        const std::vector<engine::LogEntry> log = engine::Debug::StopCapture();
        EXPECT_EQ(CountWarnings(log, "No PhysicsWorld module"), 1);
        EXPECT_EQ(CountWarnings(log, "no TweenManager"), 1);

        engine::GameObject* go = engine::GameObject::Create("First");
        const Start seen{go->GetInstanceID(), engine::Random::Range(0, 1 << 30)};
        if (run == 0) first = seen;
        EXPECT_EQ(seen.firstObjectId, first.firstObjectId);
        EXPECT_EQ(seen.firstRandom, first.firstRandom);
        EXPECT_EQ(go->AddComponent<engine::BoxCollider>()->born(), 0u);
        go->AddComponent<engine::Canvas>();
        EXPECT_EQ(engine::Canvas::SortedLayers().size(), 1u);

        // Dirty everything a run can touch; freed slots out of order as a real run leaves them.
        for (int i = 0; i < 5; ++i)
            engine::GameObject::Create("More");
        engine::Object::DestroyImmediate(engine::GameObject::Create("Gone"));
        engine->Tick(1.f / 60.f);
        engine::Time::timeScale = 0.5f;
        engine::Debug::SetLogEnabled(false);
        engine::Debug::SetVerbose(true);
        engine::RenderSettings::fog = true;
        engine::RenderSettings::fogEndDistance = 40.f;
        Application::Quit();
        Application::SetForcedOffline(true);
        Application::isFocused = false;
        Application::persistentDataPath = "/tmp/elsewhere";
        Application::SetIdentifier("com.example.left");
        engine::Random::Range(0, 10);
        engine.reset();
        engine::ResetProcessState();
    }
}

}  // namespace
