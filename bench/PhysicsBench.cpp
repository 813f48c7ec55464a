// One physics step of a level-sized track: 300 static box triggers along z and a kinematic runner
// with a trigger collider walking through them. BM_PhysicsStepTrack goes through the engine's
// PhysicsWorld (transform sync, step, manifold scan, enter/exit diff, callbacks); BM_RawBulletStepTrack
// builds the same world with Bullet directly and does the same step and scan with nothing around it.
// Goal: BM_PhysicsStepTrack <= 1.5 x BM_RawBulletStepTrack.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr int kTriggers = 300;
// A trigger is 0.5 deep and the runner 1, so they overlap only within 0.75 of a trigger's centre.
// Gaps of 3 therefore leave steps with no overlap, and both enters and exits occur.
constexpr float kSpacing = 3.f;
constexpr float kTrackLength = kTriggers * kSpacing;
constexpr float kSpeed = 10.f;  // units per second, a running pace
constexpr float kDt = 0.02f;

// Where the runner is after `step` steps, wrapping at the end of the track.
float RunnerZ(long step) {
    // One step covers 0.2 units, so a lap of 900 takes 4500 steps: step 4499 is near z = 899.8 and
    // step 4500 is back at 0.
    return float(step % long(kTrackLength / (kSpeed * kDt))) * kSpeed * kDt;
}

void BM_PhysicsStepTrack(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    engine::Engine engine;
    auto* world = engine.AddModule<engine::PhysicsWorld>();
    for (int i = 0; i < kTriggers; ++i) {
        engine::GameObject* item = engine::GameObject::Create("Item");
        item->transform()->SetPosition({0.f, 0.5f, kSpacing * float(i)});
        item->AddComponent<engine::BoxCollider>(engine::Vector3{4.f, 1.f, 0.5f})->SetIsTrigger(true);
    }
    engine::GameObject* runner = engine::GameObject::Create("Runner");
    runner->AddComponent<engine::BoxCollider>(engine::Vector3{1.f, 2.f, 1.f})->SetIsTrigger(true);
    auto* body = runner->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    // The first step with all the new objects runs here, outside the timed loop.
    world->OnFixedStep();

    long step = 0;
    for (auto _ : state) {
        const float z = RunnerZ(++step);
        // The exact comparison works because a remainder of 0 multiplies to exactly 0. This is the
        // jump back across the whole track, not a walking move.
        if (z == 0.f)
            body->Teleport({0.f, 1.f, 0.f});
        else
            runner->transform()->SetPosition({0.f, 1.f, z});
        world->OnFixedStep();
    }
}
BENCHMARK(BM_PhysicsStepTrack);

// The same objects, groups, masks, flags and world settings as PhysicsWorld uses.
void BM_RawBulletStepTrack(benchmark::State& state) {
    // Bullet pairs two objects only if each one's group is in the other's mask. Trigger and runner
    // pass (2 & 31, 8 & 8), while two triggers fail (2 & 8 is 0).
    enum : int { kStaticTrigger = 1 << 1, kKinematicTrigger = 1 << 3, kAll = 31 };
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setGravity(btVector3(0, -9.81f, 0));
    // Bullet now refreshes the bounds of active objects only, so the sleeping triggers cost
    // nothing here.
    world.setForceUpdateAllAabbs(false);

    std::vector<std::unique_ptr<btBoxShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> items;
    for (int i = 0; i < kTriggers; ++i) {
        // btBoxShape takes half extents: this is the 4 x 1 x 0.5 box of the engine's version.
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(2.f, 0.5f, 0.25f)));
        auto item = std::make_unique<btCollisionObject>();
        item->setCollisionShape(shapes.back().get());
        // Must come before the add, which computes the bounds; a sleeping item's are not refreshed
        // later.
        item->setWorldTransform(
            btTransform(btQuaternion::getIdentity(), btVector3(0, 0.5f, kSpacing * float(i))));
        item->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world.addCollisionObject(item.get(), kStaticTrigger, kKinematicTrigger);
        item->setActivationState(ISLAND_SLEEPING);
        items.push_back(std::move(item));
    }
    btBoxShape runnerShape(btVector3(0.5f, 1.f, 0.5f));
    btRigidBody runner(btRigidBody::btRigidBodyConstructionInfo(0.f, nullptr, &runnerShape));
    // A mass of 0 makes the body static, so that flag is cleared before the kinematic one is set.
    runner.setCollisionFlags((runner.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                             btCollisionObject::CF_KINEMATIC_OBJECT |
                             btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Keeps the runner active, so its bounds follow it and its pairs with sleeping triggers are
    // still tested.
    runner.setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(&runner, kKinematicTrigger, kAll);

    using Pair = std::pair<const btCollisionObject*, const btCollisionObject*>;
    std::vector<Pair> previous, current, changed;
    long step = 0;
    for (auto _ : state) {
        runner.setWorldTransform(
            btTransform(btQuaternion::getIdentity(), btVector3(0, 1.f, RunnerZ(++step))));
        // With 0 substeps Bullet makes one step of exactly kDt, without accumulating or
        // interpolating time.
        world.stepSimulation(kDt, 0);
        current.clear();
        for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            for (int j = 0; j < m->getNumContacts(); ++j) {
                // A manifold can exist with no contact, or with points still apart; one
                // penetrating point is enough to count the pair.
                if (m->getContactPoint(j).getDistance() >= 0) continue;
                // Ordering the two pointers gives a pair the same key whichever body Bullet lists
                // first.
                current.emplace_back(std::min(m->getBody0(), m->getBody1()),
                                     std::max(m->getBody0(), m->getBody1()));
                break;
            }
        }
        std::sort(current.begin(), current.end());
        changed.clear();
        // Both inputs must be sorted; previous is the last step's sorted current. From {A, B} to
        // {B, C} this yields {A, C}: one exit and one enter.
        std::set_symmetric_difference(previous.begin(), previous.end(), current.begin(), current.end(),
                                      std::back_inserter(changed));
        benchmark::DoNotOptimize(changed.data());
        previous.swap(current);
    }
    // The world holds plain pointers and outlives the runner and items, so they are removed before
    // being destroyed.
    world.removeRigidBody(&runner);
    for (auto& item : items)
        world.removeCollisionObject(item.get());
}
BENCHMARK(BM_RawBulletStepTrack);

}  // namespace
