// Where nothing reads where cosmetic bodies are (headless), their poses stay in the bodies: a
// transform catches up when its body stops flying free, unless game code moved it meanwhile, and a
// body with something hanging from it is written back every step all the same.
#include "engine/PhysicsScene.h"

#include <functional>

namespace physics_test {
namespace {

class PhysicsCosmetic : public PhysicsScene {
protected:
    void SetUp() override { world->SetCosmeticPosesRead(false); }
    // A burst fragment: no collider, thrown forward from `at`.
    static Rigidbody* Fragment(const char* name, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetMass(0.3f);
        rb->SetVelocity({0, 5, 20});
        return rb;
    }
};

// When the transform has the body's pose: at once, at the next step, or (back in Bullet's world)
// one step further on.
enum class CatchUp { Now, NextStep, StepFurther };

struct StopCase {
    const char* name;
    std::function<void(Rigidbody*)> stop;
    CatchUp when;
};
void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsCosmeticStop : public PhysicsCosmetic, public ::testing::WithParamInterface<StopCase> {};

TEST_P(PhysicsCosmeticStop, TransformCatchesUpWhenTheBodyStopsFlyingFree) {
    Rigidbody* rb = Fragment("Fragment", {0, 10, 0});
    Steps(10);
    EXPECT_EQ(rb->transform()->position(), Vector3(0, 10, 0)) << "not written while flying";
    const Vector3 at = rb->position();
    EXPECT_GT(at.z, 3.f);
    GetParam().stop(rb);
    if (GetParam().when == CatchUp::Now) EXPECT_EQ(rb->transform()->position(), at);
    Steps(1);
    if (GetParam().when == CatchUp::StepFurther) {
        EXPECT_NEAR(Vector3::Distance(rb->transform()->position(), at), 0.f, 1.f);
        EXPECT_GT(rb->transform()->position().z, at.z);
    } else {
        EXPECT_EQ(rb->transform()->position(), at);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsCosmeticStop,
    ::testing::Values(
        StopCase{"disabled", [](Rigidbody* rb) { rb->SetEnabled(false); }, CatchUp::Now},
        StopCase{"deactivated", [](Rigidbody* rb) { rb->gameObject()->SetActive(false); }, CatchUp::Now},
        StopCase{"made_kinematic", [](Rigidbody* rb) { rb->SetIsKinematic(true); }, CatchUp::NextStep},
        StopCase{"given_a_collider",
                 [](Rigidbody* rb) { rb->gameObject()->AddComponent<SphereCollider>()->SetRadius(0.2f); },
                 CatchUp::StepFurther}),
    [](const auto& info) { return std::string(info.param.name); });

// Put somewhere by game code, the body flies on from there; stopped then, it stays where it was put.
TEST_F(PhysicsCosmetic, GameCodeMovesWinOverTheKeptPose) {
    Rigidbody* rb = Fragment("Fragment", {0, 10, 0});
    Steps(5);
    rb->Teleport({4, 4, 4});
    Steps(1);
    EXPECT_NEAR(Vector3::Distance(rb->position(), {4, 4, 4}), 0.f, 0.5f);
    EXPECT_EQ(rb->transform()->position(), Vector3(4, 4, 4));
    Steps(3);
    rb->transform()->SetPosition({-3, 2, 1});
    rb->SetEnabled(false);
    EXPECT_EQ(rb->transform()->position(), Vector3(-3, 2, 1));
}

struct WrittenCase {
    const char* name;
    bool read;
    std::function<void(GameObject*)> hang;
};
void PrintTo(const WrittenCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsCosmeticWritten : public PhysicsCosmetic, public ::testing::WithParamInterface<WrittenCase> {};

TEST_P(PhysicsCosmeticWritten, TransformFollowsEveryStep) {
    world->SetCosmeticPosesRead(GetParam().read);
    Rigidbody* rb = Fragment("Fragment", {0, 10, 0});
    GetParam().hang(rb->gameObject());
    for (int step = 1; step <= 20; ++step) {
        Steps(1);
        ASSERT_EQ(rb->transform()->position(), rb->position()) << "step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsCosmeticWritten,
    ::testing::Values(WrittenCase{"read_by_a_renderer", true, [](GameObject*) {}},
                      WrittenCase{"with_a_child", false,
                                  [](GameObject* go) { GameObject::Create("Spark", go->transform()); }},
                      WrittenCase{
                          "with_a_trigger", false,
                          [](GameObject* go) { go->AddComponent<SphereCollider>()->SetIsTrigger(true); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physics_test
