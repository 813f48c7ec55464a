#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"

namespace tween_test {

constexpr float kFrame = 1.f / 60.f;

// A fresh engine with the tween module for every test; time moves in 60 Hz frames.
class TweenTest : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::TweenManager* manager = engine.AddModule<engine::TweenManager>();

    void Run(float seconds) {
        const long frames = std::lround(seconds / kFrame);
        for (long i = 0; i < frames; ++i)
            engine.Tick(kFrame);
    }
    engine::Transform* NewTransform(engine::Vector3 position = {}, const char* name = "Tweened") {
        engine::Transform* t = engine::GameObject::Create(name)->transform();
        t->SetPosition(position);
        return t;
    }
};

// A plain component to hold values for generic tweens.
class Probe : public engine::Component {
public:
    float number = 0.f;
    engine::Vector2 v2;
    engine::Vector3 v3;
    engine::Color color = engine::Color::black();
    engine::Quaternion startRotation;
};

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

}  // namespace tween_test
