// Dynamic bodies: force modes, gravity and drag, explosion falloff, and a heavy body thrown through
// passable blocks into the first solid one.
#include "engine/PhysicsScene.h"

namespace physics_test {
namespace {

constexpr float kDt = 0.02f;

struct ForceCase {
    const char* name;
    ForceMode mode;
    float force;
    float mass;
    float drag;
    float velocity;  // along x after one step, and every step after
};
void PrintTo(const ForceCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsForce : public PhysicsScene, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(PhysicsForce, OnePushChangesVelocityOnce) {
    const ForceCase& c = GetParam();
    GameObject* go = GameObject::Create("Body");
    go->AddComponent<BoxCollider>();
    Rigidbody* rb = MakeDynamic(go, c.mass);
    rb->SetDrag(c.drag);
    Steps(1);
    rb->AddForce({c.force, 0, 0}, c.mode);
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, c.velocity, 1e-3f);
    if (c.drag == 0.f) {
        Steps(10);
        EXPECT_NEAR(rb->velocity().x, c.velocity, 1e-3f);
        EXPECT_NEAR(go->transform()->position().x, c.velocity * kDt * 11, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsForce,
    ::testing::Values(ForceCase{"force", ForceMode::Force, 100.f, 2.f, 0.f, 100.f * kDt / 2.f},
                      ForceCase{"acceleration", ForceMode::Acceleration, 100.f, 2.f, 0.f, 100.f * kDt},
                      ForceCase{"impulse", ForceMode::Impulse, 10.f, 2.f, 0.f, 5.f},
                      ForceCase{"velocity_change", ForceMode::VelocityChange, 3.f, 7.f, 0.f, 3.f},
                      ForceCase{"impulse_with_drag", ForceMode::Impulse, 10.f, 1.f, 5.f,
                                10.f / (1.f + 5.f * kDt)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsScene, GravityPullsBodiesThatUseIt) {
    struct Case {
        bool useGravity;
        Vector3 gravity;
        float vy;
    };
    for (const Case& c : {Case{true, {0, -9.81f, 0}, -9.81f}, Case{false, {0, -9.81f, 0}, 0.f},
                          Case{true, {0, -20.f, 0}, -20.f}}) {
        world->SetGravity(c.gravity);
        GameObject* go = GameObject::Create("Body");
        go->AddComponent<SphereCollider>();
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetUseGravity(c.useGravity);
        Steps(50);
        EXPECT_NEAR(rb->velocity().y, c.vy, 1e-3f) << c.useGravity << " " << c.gravity.y;
        EXPECT_NEAR(go->transform()->position().y, rb->position().y, 1e-5f);
        Object::DestroyImmediate(go);
    }
}

// ---------------------------------------------------------------- explosion

struct ExplosionCase {
    const char* name;
    Vector3 position;  // of the body; the explosion is at the origin, force 1000, radius 10
    float upwards;
    float speed;  // after one step, mass 1
    Vector3 direction;
};
void PrintTo(const ExplosionCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsExplosion : public PhysicsScene, public ::testing::WithParamInterface<ExplosionCase> {};

// Wall fragments are kinematic until the block breaks: made dynamic and pushed in the same frame.
TEST_P(PhysicsExplosion, PushesAwayFallingOffLinearly) {
    const ExplosionCase& c = GetParam();
    GameObject* go = GameObject::Create("Fragment");
    go->transform()->SetPosition(c.position);
    go->AddComponent<BoxCollider>(Vector3{0.2f, 0.2f, 0.2f});
    Rigidbody* rb = MakeKinematic(go);
    rb->SetUseGravity(false);
    Steps(1);
    rb->SetIsKinematic(false);
    rb->AddExplosionForce(1000.f, Vector3::zero(), 10.f, c.upwards);
    Steps(1);
    const Vector3 v = rb->velocity();
    EXPECT_NEAR(v.magnitude(), c.speed, 1e-3f);
    if (c.speed > 0.f) {
        EXPECT_GT(Vector3::Dot(v.normalized(), c.direction.normalized()), 0.9999f);
    }
}

const float kFull = 1000.f * kDt;  // at the centre, mass 1, one step
INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsExplosion,
    ::testing::Values(ExplosionCase{"near_centre", {0.01f, 0, 0}, 0.f, kFull * 0.999f, {1, 0, 0}},
                      ExplosionCase{"half_radius", {3, 4, 0}, 0.f, kFull * 0.5f, {3, 4, 0}},
                      ExplosionCase{"near_edge", {0, 0, -9}, 0.f, kFull * 0.1f, {0, 0, -1}},
                      ExplosionCase{"at_radius", {0, 10, 0}, 0.f, 0.f, {}},
                      ExplosionCase{"beyond_radius", {12, 0, 0}, 0.f, 0.f, {}},
                      ExplosionCase{"lifted_by_upwards_modifier", {5, 0, 0}, 5.f, kFull * 0.5f, {1, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- thrown through a wall

class PhysicsThrow : public PhysicsScene, public ::testing::WithParamInterface<float> {};

// Blocks 1 thick at z = 5, 10, 15, 20, made passable after creation except from the third on. A
// 50-kg body given one step of force passes the passable ones (they report) and stops at the third.
TEST_P(PhysicsThrow, PassesTriggersAndStopsAtTheFirstSolidBlock) {
    const float speed = GetParam();
    std::vector<GameObject*> blocks;
    for (int i = 0; i < 4; ++i)
        blocks.push_back(Box("B" + std::to_string(i), {0, 0, 5.f * (i + 1)}, {3, 3, 1}, false));
    GameObject* body = Box("Boss", {0, 0, 0}, {1, 1, 1}, false);
    Rigidbody* rb = MakeDynamic(body, 50.f);
    Steps(1);
    blocks[0]->GetComponent<Collider>()->SetIsTrigger(true);
    blocks[1]->GetComponent<Collider>()->SetIsTrigger(true);

    rb->AddForce({0, 0, speed * 50.f / kDt});
    Run(2.f);

    const float z = body->transform()->position().z;
    EXPECT_GT(z, 11.f);
    EXPECT_LT(z + 0.5f, 14.5f + 0.06f) << "went into the solid block";
    EXPECT_NEAR(rb->velocity().z, 0.f, 0.05f);
    EXPECT_EQ(logs["Boss"], (Log{"enter B0", "exit B0", "enter B1", "exit B1"}));
    EXPECT_EQ(logs["B0"], (Log{"enter Boss", "exit Boss"}));
    EXPECT_TRUE(logs["B2"].empty());
}

// 20 u/s moves 0.4 per step; 200 u/s moves 4, more than the body plus a block.
INSTANTIATE_TEST_SUITE_P(Physics, PhysicsThrow, ::testing::Values(20.f, 200.f),
                         ::testing::PrintToStringParamName());

// A body switched to kinematic stops and then follows its transform.
TEST_F(PhysicsScene, KinematicBodyFollowsItsTransform) {
    GameObject* go = Box("Body", {0, 0, 0}, {1, 1, 1}, false);
    Rigidbody* rb = MakeDynamic(go, 1.f);
    rb->SetVelocity({0, 0, 10});
    Steps(5);
    EXPECT_NEAR(go->transform()->position().z, 1.f, 1e-3f);
    rb->SetIsKinematic(true);
    Steps(5);
    EXPECT_NEAR(go->transform()->position().z, 1.f, 1e-3f);
    Box("Trigger", {0, 0, 5}, {1, 1, 1}, true);
    rb->MovePosition({0, 0, 5});
    Steps(1);
    EXPECT_EQ(logs["Body"], (Log{"enter Trigger"}));
    EXPECT_EQ(rb->position(), (Vector3{0, 0, 5}));
}

}  // namespace
}  // namespace physics_test
