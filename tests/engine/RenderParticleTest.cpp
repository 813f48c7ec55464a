/*
 * Tests the life of a ParticleSystem: when it plays, when it counts as stopped and how often its
 * callback fires. Make builds a system whose callback adds to a shared counter, and Run steps the
 * engine in fixed frames so that each test can look just before and just after a cycle ends.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

constexpr float kDt = 1.f / 60.f;

class ParticleTest : public ::testing::Test {
protected:
    ParticleSystem* Make(float duration, bool loop) {
        GameObject* go = GameObject::Create("Fx");
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->duration = duration;
        ps->loop = loop;
        ps->startLifetime = 0.5f;
        ps->SetStoppedCallback([this] { ++stopped; });
        return ps;
    }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so float error cannot drop one: 0.1 s gives 6
        // frames and 1.05 s gives 63.
        for (int i = 0, n = int(seconds / kDt + 0.5f); i < n; ++i)
            engine.Tick(kDt);
    }

    Engine engine;
    int stopped = 0;
};

}  // namespace

TEST_F(ParticleTest, NonLoopingSystemStopsOnceAfterItsDuration) {
    Random::InitState(1);
    ParticleSystem* ps = Make(1.f, false);
    ps->burstCount = 15;
    EXPECT_TRUE(ps->isPlaying()) << "plays on awake";
    Run(0.1f);
    EXPECT_EQ(ps->particleCount(), 15);
    // This reaches 0.9 s in total, past the particles' lifetime but short of the 1 s duration, so
    // the system plays on with nothing in flight.
    Run(0.8f);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(ps->particleCount(), 0) << "lifetimes of 0.5 s at most";
    Run(0.2f);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(stopped, 1);
    Run(2.f);
    EXPECT_EQ(stopped, 1) << "fires once";
    ps->Stop();
    EXPECT_EQ(stopped, 1) << "stopping a finished system is not another stop";
}

TEST_F(ParticleTest, DurationRunsOnScaledTime) {
    ParticleSystem* ps = Make(0.5f, false);
    Run(0.1f);
    Time::timeScale = 0.f;
    // These 2 s add nothing to the cycle. Only 0.1 s has counted so far, and the last 0.5 s takes
    // it past the duration.
    Run(2.f);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(stopped, 0);
    Time::timeScale = 1.f;
    Run(0.5f);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(stopped, 1);
}

TEST_F(ParticleTest, StopFiresOnceAndLoopingSystemsOnlyStopWhenTold) {
    ParticleSystem* ps = Make(0.25f, true);
    ps->burstCount = 4;
    ps->startLifetime = 0.1f;
    // Four full cycles of 0.25 s and 0.05 s of the fifth, so the count is read shortly after a
    // burst.
    Run(1.05f);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(stopped, 0);
    EXPECT_GT(ps->particleCount(), 0) << "each cycle throws a new burst";
    ps->Stop();
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(stopped, 1);
    EXPECT_TRUE(ps->IsAlive()) << "particles in flight finish";
    Run(0.2f);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, ReactivatingTheObjectReplaysAndTheCallbackMayRestart) {
    ParticleSystem* ps = Make(0.2f, false);
    Run(0.5f);
    ASSERT_EQ(stopped, 1);
    ps->gameObject()->SetActive(false);
    // Turning the object off and on starts the system again without a call to Play.
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    Run(0.5f);
    EXPECT_EQ(stopped, 2);

    // A callback that plays again gets a fresh cycle and fires again at its end.
    ps->SetStoppedCallback([this, ps] {
        // The counter stands at 2, so the callback restarts at 3 and 4 and lets the system rest at
        // 5. That is three cycles of 0.2 s, well within the 1.5 s run.
        if (++stopped < 5) ps->Play();
    });
    ps->Play();
    Run(1.5f);
    EXPECT_EQ(stopped, 5);
    EXPECT_FALSE(ps->isPlaying());
}
