// Trigger detection does not depend on speed: a runner shaped as the game's (a trigger on a child of
// its body) meets every thin trigger of a track, once and in order, at every speed the game reaches,
// moved by game code or by its velocity, in steady or slow frames, and while it grows back from a
// transformation (a new scale every frame rebuilds its shapes), or standing still between dashes.
#include "engine/PhysicsScene.h"

namespace physics_test {
namespace {

struct SpeedCase {
    const char* name;
    float speed;          // units per second
    bool dynamic;         // moved by its velocity, else by game code every frame
    float frame;          // seconds per frame
    bool grows;           // scaled up from a tenth every half second
    bool dashes = false;  // by game code: stands for a tenth of a second between dashes of a tenth
};
void PrintTo(const SpeedCase& c, std::ostream* os) {
    *os << c.name;
}

// Grows its object from a tenth of its size to full size, again every half second.
class Grower : public Component {
public:
    void Update() override {
        age_ = std::fmod(age_ + Time::deltaTime, 0.5f);
        transform()->SetLocalScale(Vector3::one() * (0.1f + 0.9f * age_ / 0.5f));
    }

private:
    float age_ = 0.f;
};

// Moves its object along +z for a tenth of a second, then stands for a tenth, and so on.
class Dasher : public Component {
public:
    explicit Dasher(float speed) : speed_(speed) {}
    void Update() override {
        age_ = std::fmod(age_ + Time::deltaTime, 0.2f);
        if (age_ < 0.1f)
            transform()->Translate(Vector3::forward() * (speed_ * Time::deltaTime), Space::World);
    }

private:
    float speed_;
    float age_ = 0.f;
};

class PhysicsSpeed : public PhysicsScene, public ::testing::WithParamInterface<SpeedCase> {
protected:
    // The runner: a body whose trigger sits on a child, 1.2 deep and raised by half its height.
    GameObject* Runner(bool dynamic) {
        GameObject* go = GameObject::Create("Body");
        if (dynamic) {
            go->AddComponent<BoxCollider>(Vector3{0.6f, 0.6f, 0.6f});
            MakeDynamic(go, 1.f);
        } else {
            MakeKinematic(go);
        }
        GameObject* trigger = GameObject::Create("Runner", go->transform());
        auto* box = trigger->AddComponent<BoxCollider>(Vector3{1.2f, 2.f, 1.2f});
        box->SetCenter({0.f, 1.f, 0.f});
        box->SetIsTrigger(true);
        trigger->AddComponent<TriggerLog>(&logs["Runner"]);
        return go;
    }
};

// Gates 1 unit deep (the track's marks and trap triggers) 7 apart, the last one a tenth as deep.
TEST_P(PhysicsSpeed, EveryGateIsMetOnceInOrder) {
    const SpeedCase& c = GetParam();
    const float gates[] = {10.f, 17.f, 24.f, 31.f};
    Log expected;
    for (size_t i = 0; i < std::size(gates); ++i) {
        const std::string name = "G" + std::to_string(i);
        Box(name, {0, 0, gates[i]}, {8, 10, i == 3 ? 0.1f : 1.f}, true);
        expected.push_back("enter " + name);
        expected.push_back("exit " + name);
    }
    GameObject* runner = Runner(c.dynamic);
    if (c.dynamic)
        runner->GetComponent<Rigidbody>()->SetVelocity({0, 0, c.speed});
    else if (c.dashes)
        runner->AddComponent<Dasher>(c.speed);
    else
        runner->AddComponent<Walker>(c.speed);
    if (c.grows) runner->AddComponent<Grower>();

    const float seconds = 40.f / c.speed * (c.dashes ? 2.f : 1.f);
    for (int i = 0, n = int(std::ceil(seconds / c.frame)); i < n; ++i)
        engine.Tick(c.frame);
    Steps(1);  // the last frame's move meets the world at the next step

    ASSERT_GT(runner->transform()->position().z, 35.f);
    EXPECT_EQ(logs["Runner"], expected);
    // A dynamic body's own solid box meets the gates too; the runner's trigger is what counts here.
    for (size_t i = 0; i < std::size(gates); ++i) {
        Log met;
        for (const std::string& line : logs["G" + std::to_string(i)])
            if (line.ends_with(" Runner")) met.push_back(line);
        EXPECT_EQ(met, (Log{"enter Runner", "exit Runner"})) << "G" << i;
    }
}

constexpr float k60Hz = 1.f / 60.f;
constexpr float kSlow = 0.1f;  // a slow frame: five fixed steps, then one move of the whole frame

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsSpeed,
                         ::testing::Values(SpeedCase{"kinematic_20", 20.f, false, k60Hz, false},
                                           SpeedCase{"kinematic_60", 60.f, false, k60Hz, false},
                                           SpeedCase{"kinematic_120", 120.f, false, k60Hz, false},
                                           SpeedCase{"kinematic_240", 240.f, false, k60Hz, false},
                                           SpeedCase{"dynamic_20", 20.f, true, k60Hz, false},
                                           SpeedCase{"dynamic_60", 60.f, true, k60Hz, false},
                                           SpeedCase{"dynamic_120", 120.f, true, k60Hz, false},
                                           SpeedCase{"dynamic_240", 240.f, true, k60Hz, false},
                                           SpeedCase{"kinematic_20_growing", 20.f, false, k60Hz, true},
                                           SpeedCase{"kinematic_60_growing", 60.f, false, k60Hz, true},
                                           SpeedCase{"kinematic_120_growing", 120.f, false, k60Hz, true},
                                           SpeedCase{"kinematic_240_growing", 240.f, false, k60Hz, true},
                                           SpeedCase{"dynamic_60_growing", 60.f, true, k60Hz, true},
                                           SpeedCase{"dynamic_240_growing", 240.f, true, k60Hz, true},
                                           SpeedCase{"kinematic_240_slow_frames", 240.f, false, kSlow, false},
                                           SpeedCase{"dynamic_240_slow_frames", 240.f, true, kSlow, false},
                                           SpeedCase{"kinematic_60_dashing", 60.f, false, k60Hz, false, true},
                                           SpeedCase{"kinematic_240_dashing", 240.f, false, k60Hz, false,
                                                     true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physics_test
