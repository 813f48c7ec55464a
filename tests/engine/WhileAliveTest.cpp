// An asynchronous callback bound to its owner runs while the owner lives and never after it is
// destroyed, whichever kind of source calls it back: a timer, a web answer, a tween's end, or an
// owner kept in a shared_ptr rather than the scene.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/WhileAlive.h"
#include "engine/net/WebRequests.h"
#include "engine/seq/Timer.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::WhileAlive;

class Owner : public engine::Component {};

struct Case {
    const char* name;
    // Arms the source with a callback bound to the owner; `drop` destroys the owner.
    std::function<void(Owner* owner, std::function<void()> call)> arm;
};

const Case kCases[] = {
    {"timer",
     [](Owner* owner, std::function<void()> call) {
         engine::Timer::After(0.1f, WhileAlive(owner, [call] { call(); }));
     }},
    {"web answer",  // refused at once, answered at the next poll
     [](Owner* owner, std::function<void()> call) {
         engine::Engine::Current().Module<engine::WebRequests>()->Get(
             "ftp://example.invalid/x", WhileAlive(owner, [call](const engine::WebResponse&) { call(); }));
     }},
    {"tween end",
     [](Owner* owner, std::function<void()> call) {
         engine::Tweens::Float(nullptr, 0.f, 1.f, 0.1f, [](float) {
         }).OnComplete(WhileAlive(owner, [call] { call(); }));
     }},
};

class WhileAliveTest : public ::testing::TestWithParam<Case> {};

TEST_P(WhileAliveTest, RunsWhileTheOwnerLivesAndNeverAfterItIsDestroyed) {
    for (bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "owner destroyed" : "owner alive");
        engine::Engine engine;
        engine.AddModule<engine::WebRequests>();
        engine::Tweens::Init();
        Owner* owner = engine::GameObject::Create("Owner")->AddComponent<Owner>();
        int calls = 0;
        GetParam().arm(owner, [&calls] { ++calls; });
        if (destroyed) engine::Object::DestroyImmediate(owner->gameObject());
        for (int frame = 0; frame < 30; ++frame)
            engine.Tick(1.f / 60.f);
        EXPECT_EQ(calls, destroyed ? 0 : 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, WhileAliveTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
});

TEST(WhileAliveShared, AnOwnerInASharedPtrIsHeldForTheCallAndGoneAfterwards) {
    auto owner = std::make_shared<int>(1);
    int calls = 0;
    std::function<void(int)> bound = WhileAlive(owner, [&calls](int n) { calls += n; });
    bound(2);
    owner.reset();
    bound(5);
    EXPECT_EQ(calls, 2);
}

}  // namespace
