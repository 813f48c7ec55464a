// The engine's Bullet world skips the bounds and kinematic saves of objects that stayed put; side by
// side with Bullet's own world on the same script of moves, it must simulate the same to the bit.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/BulletWorld.h"

namespace {

// One world and its objects: a floor, a crate on it, a kinematic paddle and a static post.
struct Scene {
    explicit Scene(bool engineWorld)
        : dispatcher(&config),
          world(engineWorld
                    ? std::unique_ptr<btDiscreteDynamicsWorld>(
                          std::make_unique<engine::BulletWorld>(&dispatcher, &broadphase, &solver, &config))
                    : std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, &solver, &config)),
          floorShape(btVector3(20, 0.5f, 20)),
          crateShape(btVector3(0.5f, 0.5f, 0.5f)),
          paddleShape(btVector3(0.25f, 1, 2)),
          crate(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, &crateShape, Inertia(crateShape, 1))),
          paddle(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &paddleShape)) {
        world->setGravity(btVector3(0, -9.81f, 0));
        world->setForceUpdateAllAabbs(false);
        floor.setCollisionShape(&floorShape);
        floor.setWorldTransform(At(0, -0.5f, 0));
        floor.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        world->addCollisionObject(&floor);
        post.setCollisionShape(&crateShape);
        post.setWorldTransform(At(-5, 0.5f, 0));
        post.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        world->addCollisionObject(&post);
        crate.setWorldTransform(At(0, 0.5f, 0));
        world->addRigidBody(&crate);
        paddle.setCollisionFlags((paddle.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                 btCollisionObject::CF_KINEMATIC_OBJECT);
        paddle.setActivationState(DISABLE_DEACTIVATION);
        paddle.setWorldTransform(At(-3, 1, 0));
        paddle.setInterpolationWorldTransform(At(-3, 1, 0));
        world->addRigidBody(&paddle);
    }
    ~Scene() {
        world->removeRigidBody(&paddle);
        world->removeRigidBody(&crate);
        world->removeCollisionObject(&post);
        world->removeCollisionObject(&floor);
    }
    static btTransform At(float x, float y, float z) {
        return btTransform(btQuaternion::getIdentity(), btVector3(x, y, z));
    }
    static btVector3 Inertia(const btCollisionShape& s, float mass) {
        btVector3 i;
        s.calculateLocalInertia(mass, i);
        return i;
    }

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    btBoxShape floorShape, crateShape, paddleShape;
    btCollisionObject floor, post;
    btRigidBody crate, paddle;
};

// To the bit, x, y and z (Bullet leaves the fourth lane of its vectors unspecified).
bool Same(const btVector3& a, const btVector3& b) {
    return std::memcmp(&a, &b, 3 * sizeof(btScalar)) == 0;
}
bool Same(const btTransform& a, const btTransform& b) {
    return Same(a.getOrigin(), b.getOrigin()) && Same(a.getBasis()[0], b.getBasis()[0]) &&
           Same(a.getBasis()[1], b.getBasis()[1]) && Same(a.getBasis()[2], b.getBasis()[2]);
}

// The paddle sweeps the crate along, stops, is put back elsewhere, turns, and leaves and rejoins the
// world (in place, then elsewhere); the post is moved once (as game code moves a static).
void Script(Scene& s, int step) {
    if (step < 40) {
        s.paddle.setWorldTransform(Scene::At(-3 + 0.1f * float(step), 1, 0));
    } else if (step == 70) {
        s.paddle.setWorldTransform(Scene::At(3, 1, 1));
    } else if (step >= 90 && step < 100) {
        s.paddle.setWorldTransform(
            btTransform(btQuaternion(btVector3(0, 1, 0), 0.1f * float(step - 89)), btVector3(3, 1, 1)));
    } else if (step == 120) {
        s.world->removeRigidBody(&s.paddle);  // and back where it stood
        s.world->addRigidBody(&s.paddle);
    } else if (step == 140) {
        s.world->removeRigidBody(&s.paddle);
        s.paddle.setWorldTransform(Scene::At(1, 1, -1));
        s.world->addRigidBody(&s.paddle);
    }
    if (step == 60) {
        s.post.setWorldTransform(Scene::At(4, 0.5f, 0));
        s.post.setActivationState(ACTIVE_TAG);
        s.world->updateSingleAabb(&s.post);
    } else if (step == 61) {
        s.post.setActivationState(ISLAND_SLEEPING);
    }
}

TEST(BulletWorld, SimulatesAsBulletsOwnWorld) {
    Scene bullet(false), ours(true);
    for (int step = 0; step < 200; ++step) {
        Script(bullet, step);
        Script(ours, step);
        bullet.world->stepSimulation(0.02f, 0);
        ours.world->stepSimulation(0.02f, 0);
        ASSERT_TRUE(Same(bullet.crate.getWorldTransform(), ours.crate.getWorldTransform()))
            << "step " << step;
        ASSERT_TRUE(Same(bullet.crate.getLinearVelocity(), ours.crate.getLinearVelocity()))
            << "step " << step;
        ASSERT_TRUE(Same(bullet.paddle.getLinearVelocity(), ours.paddle.getLinearVelocity()))
            << "step " << step;
        ASSERT_TRUE(Same(bullet.paddle.getAngularVelocity(), ours.paddle.getAngularVelocity()))
            << "step " << step;
        const std::pair<const btCollisionObject*, const btCollisionObject*> twins[] = {
            {&bullet.paddle, &ours.paddle}, {&bullet.post, &ours.post}, {&bullet.crate, &ours.crate}};
        for (const auto& [theirs, mine] : twins) {
            ASSERT_TRUE(
                Same(theirs->getBroadphaseHandle()->m_aabbMin, mine->getBroadphaseHandle()->m_aabbMin))
                << "step " << step;
            ASSERT_TRUE(
                Same(theirs->getBroadphaseHandle()->m_aabbMax, mine->getBroadphaseHandle()->m_aabbMax))
                << "step " << step;
        }
        ASSERT_EQ(bullet.world->getPairCache()->getNumOverlappingPairs(),
                  ours.world->getPairCache()->getNumOverlappingPairs())
            << "step " << step;
    }
    EXPECT_GT(ours.crate.getWorldTransform().getOrigin().x(), 0.5f) << "the paddle pushed the crate";
}

// Stopped after a move, a kinematic body stands still at the very next step, not only once saved again.
TEST(BulletWorld, KinematicBodyStopsWithItsTransform) {
    Scene s(true);
    s.paddle.setWorldTransform(Scene::At(-2, 1, 0));
    s.world->stepSimulation(0.02f, 0);
    EXPECT_NEAR(s.paddle.getLinearVelocity().x(), 50.f, 1e-3f);
    s.world->stepSimulation(0.02f, 0);
    EXPECT_EQ(s.paddle.getLinearVelocity(), btVector3(0, 0, 0));
    s.world->stepSimulation(0.02f, 0);
    EXPECT_EQ(s.paddle.getLinearVelocity(), btVector3(0, 0, 0));
}

}  // namespace
