#pragma once

// A small physics scene: an engine with a PhysicsWorld, boxes that log their trigger callbacks, and
// a walker that moves its object along z the way game code moves the runner.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

using namespace engine;

// Appends "enter <other>" / "exit <other>" to its object's log.
class TriggerLog : public Component {
public:
    explicit TriggerLog(std::vector<std::string>* log) : log_(log) {}
    void OnTriggerEnter(Collider* other) override { log_->push_back("enter " + other->name()); }
    void OnTriggerExit(Collider* other) override { log_->push_back("exit " + other->name()); }

private:
    std::vector<std::string>* log_;
};

// Moves its object along +z every frame.
class Walker : public Component {
public:
    explicit Walker(float speed) : speed_(speed) {}
    void Update() override {
        transform()->Translate(Vector3::forward() * (speed_ * Time::deltaTime), Space::World);
    }

private:
    float speed_;
};

class PhysicsScene : public ::testing::Test {
protected:
    using Log = std::vector<std::string>;

    // A box at `position` whose callbacks go to logs[name].
    GameObject* Box(const std::string& name, Vector3 position, Vector3 size, bool trigger,
                    Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetPosition(position);
        go->AddComponent<BoxCollider>(size)->SetIsTrigger(trigger);
        go->AddComponent<TriggerLog>(&logs[name]);
        return go;
    }
    static Rigidbody* MakeKinematic(GameObject* go) {
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetIsKinematic(true);
        return rb;
    }
    static Rigidbody* MakeDynamic(GameObject* go, float mass) {
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetMass(mass);
        rb->SetUseGravity(false);
        return rb;
    }
    // Frames of 1/60 s, as the headless game runs.
    void Run(float seconds) {
        for (int i = 0, n = int(std::ceil(seconds * 60.f)); i < n; ++i)
            engine.Tick(1.f / 60.f);
    }
    // Frames of exactly one fixed step each.
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            engine.Tick(Time::fixedDeltaTime);
    }

    Engine engine;
    PhysicsWorld* world = engine.AddModule<PhysicsWorld>();
    std::map<std::string, Log> logs;
};

}  // namespace physics_test
