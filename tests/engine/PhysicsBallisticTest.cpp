// Dynamic bodies without a solid collider of their own (burst wall fragments): stepped by the engine
// outside Bullet's world, they must move exactly as a lone body in it would, and move in and out of
// it as colliders come and go.
#include "engine/PhysicsScene.h"

namespace physics_test {
namespace {

struct FlightCase {
    const char* name;
    bool useGravity;
    float drag;
    float angularDrag;
    Vector3 velocity;
    Vector3 angularVelocity;
    RigidbodyConstraints constraints;
    bool asleepAtEnd = false;
};
void PrintTo(const FlightCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsBallistic : public PhysicsScene, public ::testing::WithParamInterface<FlightCase> {
protected:
    Rigidbody* Launch(const char* name, Vector3 at, bool withCollider) {
        const FlightCase& c = GetParam();
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        if (withCollider) go->AddComponent<SphereCollider>()->SetRadius(0.5f);
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetMass(0.3f);
        rb->SetUseGravity(c.useGravity);
        rb->SetDrag(c.drag);
        rb->SetAngularDrag(c.angularDrag);
        rb->SetConstraints(c.constraints);
        rb->SetVelocity(c.velocity);
        rb->SetAngularVelocity(c.angularVelocity);
        return rb;
    }
};

// From the same place: the one without a collider touches nothing, so the one in Bullet's world is alone.
TEST_P(PhysicsBallistic, FliesAsALoneBodyInTheWorld) {
    Rigidbody* free = Launch("free", {0, 100, 0}, false);
    Rigidbody* lone = Launch("lone", {0, 100, 0}, true);
    const Vector3 offset;
    for (int step = 1; step <= 180; ++step) {
        Steps(1);
        const Vector3 p = free->transform()->position();
        ASSERT_NEAR(Vector3::Distance(p + offset, lone->transform()->position()), 0.f, 1e-3f)
            << "step " << step;
        ASSERT_NEAR(Vector3::Distance(free->velocity(), lone->velocity()), 0.f, 1e-4f) << "step " << step;
        ASSERT_NEAR(Quaternion::Angle(free->rotation(), lone->rotation()), 0.f, 0.05f) << "step " << step;
        ASSERT_EQ(free->IsSleeping(), lone->IsSleeping()) << "step " << step;
    }
    EXPECT_EQ(free->position(), free->transform()->position());
    EXPECT_EQ(free->IsSleeping(), GetParam().asleepAtEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsBallistic,
    ::testing::Values(
        // A burst fragment: thrown up and out, then falling.
        FlightCase{"burst_and_fall", true, 0.f, 0.05f, {3, 20, 40}, {}, RigidbodyConstraints::None},
        FlightCase{"drag", true, 2.f, 0.05f, {0, 0, 30}, {}, RigidbodyConstraints::None},
        FlightCase{"spinning", false, 0.f, 0.5f, {0, 0, 1}, {0, 3, 1}, RigidbodyConstraints::None},
        FlightCase{"no_gravity_coasts", false, 0.f, 0.05f, {5, 0, 0}, {}, RigidbodyConstraints::None},
        FlightCase{"frozen_height", true, 0.f, 0.05f, {5, 0, 0}, {}, RigidbodyConstraints::FreezePositionY},
        // At rest without gravity: falls asleep as Bullet's bodies do.
        FlightCase{"at_rest_sleeps", false, 0.f, 0.05f, {}, {}, RigidbodyConstraints::None, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A fragment falls away; moved by game code it flies on from where it was put.
TEST_F(PhysicsScene, ColliderlessBodyFallsAndCanBeTeleported) {
    GameObject* go = GameObject::Create("Fragment");
    go->transform()->SetPosition({0, 10, 0});
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetMass(0.3f);
    const float dt = Time::fixedDeltaTime;
    Steps(50);
    EXPECT_NEAR(rb->velocity().y, -9.81f * 50 * dt, 1e-3f);
    EXPECT_NEAR(go->transform()->position().y, 10.f - 9.81f * dt * dt * (50 * 51 / 2), 1e-3f);
    const float vy = rb->velocity().y;
    rb->Teleport({0, 50, 0});
    Steps(1);
    EXPECT_NEAR(go->transform()->position().y, 50.f + (vy - 9.81f * dt) * dt, 1e-3f);
    EXPECT_FALSE(rb->IsSleeping());
}

// Gaining a solid collider puts the body into the world with its velocity: it lands on the floor. Losing it
// takes the body out again: it falls through.
TEST_F(PhysicsScene, BodyMovesInAndOutOfTheWorldWithItsCollider) {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20}, false);
    GameObject* go = GameObject::Create("Fragment");
    go->transform()->SetPosition({0, 3, 0});
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetVelocity({0, -1, 0});
    Steps(5);
    EXPECT_LT(rb->velocity().y, -1.5f);
    auto* box = go->AddComponent<BoxCollider>(Vector3{1, 1, 1});
    Run(3.f);
    EXPECT_NEAR(go->transform()->position().y, 0.5f, 0.05f) << "rests on the floor";
    Object::DestroyImmediate(box);
    Run(1.f);
    EXPECT_LT(go->transform()->position().y, -2.f) << "nothing to stop it";
}

}  // namespace
}  // namespace physics_test
