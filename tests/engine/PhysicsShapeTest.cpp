// Shapes, scale and centre, read through rays; bodies made of several colliders; no world installed.
#include <functional>

#include "engine/PhysicsScene.h"

namespace physics_test {
namespace {

// One shape, built at the origin, and how far a ray from z = -10 travels to its near surface: a
// surface at z = -1 gives 9.
struct ShapeCase {
    const char* name;
    // Returns the collider the ray must report; it may sit on a child, as in the turned parent
    // case.
    std::function<Collider*(GameObject*)> make;  // on an object at the origin
    float distance;                              // of the hit along +z from (0, 0, -10)
};
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsShape : public PhysicsScene, public ::testing::WithParamInterface<ShapeCase> {};

// No step runs between building the shape and casting, so the query itself must already see the
// new collider with its scale and pose.
TEST_P(PhysicsShape, RayHitsItsSurface) {
    const ShapeCase& c = GetParam();
    Collider* collider = c.make(GameObject::Create("Shape"));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, 50.f, hit));
    // Bullet's ray against rounded shapes is good to a few millimetres.
    EXPECT_NEAR(hit.distance, c.distance, 4e-3f);
    EXPECT_NEAR(hit.point.z, c.distance - 10.f, 4e-3f);
    EXPECT_NEAR(hit.normal.z, -1.f, 1e-3f);
    EXPECT_EQ(hit.collider, collider);
    EXPECT_EQ(hit.transform(), collider->transform());
    // No case adds a Rigidbody, so a hit on a bare collider must report a null body.
    EXPECT_EQ(hit.rigidbody(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsShape,
    ::testing::Values(ShapeCase{"box",
                                [](GameObject* g) {
                                    return g->AddComponent<BoxCollider>(Vector3{2, 2, 2});
                                },
                                9.f},
                      ShapeCase{"box_scaled",
                                [](GameObject* g) {
                                    // Scale multiplies the size: 2 * 2 is 4 deep, so the near face
                                    // is at z = -2.
                                    g->transform()->SetLocalScale({2, 2, 2});
                                    return g->AddComponent<BoxCollider>(Vector3{2, 2, 2});
                                },
                                8.f},
                      ShapeCase{"box_scaled_centre",
                                [](GameObject* g) {
                                    // The centre is scaled along with the size: it moves to z = 2
                                    // with half depth 2, which puts the near face at 0. An
                                    // unscaled centre would give 9.
                                    g->transform()->SetLocalScale({1, 1, 2});
                                    return g->AddComponent<BoxCollider>(Vector3{2, 2, 2}, Vector3{0, 0, 1});
                                },
                                10.f},
                      ShapeCase{"thin_box",
                                [](GameObject* g) {
                                    // Half the depth is 0.01. A collision margin added around the
                                    // box would bring the hit nearer than the tolerance allows.
                                    return g->AddComponent<BoxCollider>(Vector3{2, 2, 0.02f});
                                },
                                9.99f},
                      ShapeCase{"sphere_scaled",
                                [](GameObject* g) {
                                    // The ray runs along z, where the scale is 1, yet the expected
                                    // radius is 0.5 * 3 = 1.5: a sphere stays round and takes its
                                    // largest axis.
                                    g->transform()->SetLocalScale({3, 1, 1});
                                    return g->AddComponent<SphereCollider>(0.5f);
                                },
                                8.5f},
                      ShapeCase{"capsule_along_z",
                                [](GameObject* g) { return g->AddComponent<CapsuleCollider>(0.5f, 4.f, 2); },
                                8.f},
                      ShapeCase{"capsule_along_y",
                                [](GameObject* g) { return g->AddComponent<CapsuleCollider>(0.5f, 4.f, 1); },
                                9.5f},
                      ShapeCase{"capsule_along_x_scaled",
                                [](GameObject* g) {
                                    // Scale across the capsule's axis widens its radius, here from
                                    // 0.5 to 1.
                                    g->transform()->SetLocalScale({1, 1, 2});
                                    return g->AddComponent<CapsuleCollider>(0.5f, 4.f, 0);
                                },
                                9.f},
                      ShapeCase{"box_under_a_turned_parent",
                                [](GameObject* g) {
                                    GameObject* child = GameObject::Create("Child", g->transform());
                                    // Turned after the child exists, so the child's box must
                                    // follow its parent. The ray meets an upright edge, half the
                                    // diagonal of a 2 by 2 square from the centre.
                                    g->transform()->SetEulerAngles({0, 45, 0});
                                    return child->AddComponent<BoxCollider>(Vector3{2, 2, 2});
                                },
                                10.f - std::sqrt(2.f)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsScene, RayCanSkipTriggersAndHonoursItsLength) {
    Box("Trigger", {0, 0, 0}, {2, 2, 2}, true);
    GameObject* wall = Box("Wall", {0, 0, 5}, {2, 2, 2}, false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, 50.f, hit));
    EXPECT_EQ(hit.transform()->gameObject()->name, "Trigger");
    ASSERT_TRUE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, 50.f, hit, false));
    EXPECT_EQ(hit.transform()->gameObject(), wall);
    // A length of 5 ends at z = -5, well before the wall's near face at z = 4.
    EXPECT_FALSE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, 5.f, hit, false));
    // A zero direction counts as a miss.
    EXPECT_FALSE(Physics::Raycast({0, 0, -10}, {0, 0, 0}, 50.f, hit));
}

// Remembers the collider its last enter named.
class LastOther : public Component {
public:
    void OnTriggerEnter(Collider* other) override { last = other; }
    // Stays null until a first enter, so a gate that was never met fails the comparison with the
    // front box.
    Collider* last = nullptr;
};

// A body's solid colliders form one shape; a ray or a trigger names the part it met.
TEST_F(PhysicsScene, BodyOfSeveralCollidersNamesThePartMet) {
    GameObject* go = GameObject::Create("Body");
    auto* back = go->AddComponent<BoxCollider>(Vector3{1, 1, 1}, Vector3{0, 0, -3});
    auto* front = go->AddComponent<BoxCollider>(Vector3{1, 1, 1}, Vector3{0, 0, 3});
    Rigidbody* rb = MakeDynamic(go, 2.f);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 10}, {0, 0, -1}, 50.f, hit));
    EXPECT_EQ(hit.collider, front);
    EXPECT_EQ(hit.rigidbody(), rb);
    ASSERT_TRUE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, 50.f, hit));
    EXPECT_EQ(hit.collider, back);
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);

    // The gate starts at z = 5.5 and the front box ends at 3.5. In 25 steps of 0.02 s at speed 5
    // the body moves 2.5, so the front box then spans 5 to 6 and the back one -1 to 0.
    auto* gate = Box("Gate", {0, 0, 6}, {2, 2, 1}, true)->AddComponent<LastOther>();
    rb->SetVelocity({0, 0, 5});
    Steps(25);  // the front box is in the gate, the back one far behind
    // One enter for the whole body, and no exit since the front box is still inside.
    EXPECT_EQ(logs["Gate"], (Log{"enter Body"}));
    EXPECT_EQ(gate->last, front);
}

// Until a world is installed; then the objects already there join it.
TEST(PhysicsWithoutWorld, CollidersAndBodiesDoNothingUntilAWorldComes) {
    Engine engine;
    GameObject* go = GameObject::Create("Body");
    go->AddComponent<BoxCollider>()->SetIsTrigger(true);
    auto* rb = go->AddComponent<Rigidbody>();
    // Without a world the push is dropped, not stored: the velocity is still zero after the ticks,
    // and the last check would show any leftover as extra distance.
    rb->AddForce({0, 0, 100}, ForceMode::Impulse);
    for (int i = 0; i < 5; ++i)
        engine.Tick(0.02f);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, 50.f, hit));
    EXPECT_EQ(go->transform()->position(), Vector3::zero());
    EXPECT_EQ(rb->velocity(), Vector3::zero());

    // Added after the collider and body exist, so the world has to pick up what is already there.
    engine.AddModule<PhysicsWorld>();
    rb->SetUseGravity(false);
    rb->SetVelocity({0, 0, 1});
    engine.Tick(0.02f);
    EXPECT_TRUE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, 50.f, hit));
    // One step at speed 1 moves it 1 * 0.02.
    EXPECT_NEAR(go->transform()->position().z, 0.02f, 1e-4f);
}

}  // namespace
}  // namespace physics_test
