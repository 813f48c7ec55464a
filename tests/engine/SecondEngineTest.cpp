// A second engine in the same process starts as the first did: warnings given once per run are
// given again, and the clock starts at zero.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/FirstTime.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

int CountWarnings(const std::vector<engine::LogEntry>& log, const char* text) {
    int n = 0;
    for (const engine::LogEntry& e : log)
        n += e.type == engine::LogType::Warning && e.message.find(text) != std::string::npos;
    return n;
}

TEST(SecondEngineTest, StartsCleanAfterTheFirst) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first engine" : "second engine");
        auto engine = std::make_unique<engine::Engine>();
        EXPECT_EQ(engine::Time::frameCount, 0);
        EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.f);
        engine::Debug::StartCapture();
        EXPECT_EQ(engine::PhysicsWorld::Find(), nullptr);  // no physics module installed
        EXPECT_EQ(engine::PhysicsWorld::Find(), nullptr);
        EXPECT_EQ(CountWarnings(engine::Debug::StopCapture(), "No PhysicsWorld module"), 1);
        engine->Tick(1.f / 60.f);
        engine::Time::timeScale = 0.5f;
    }
}

}  // namespace
