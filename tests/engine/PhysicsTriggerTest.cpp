// Trigger enter/exit: passes at walking speed and far beyond one collider per step, leaving the world
// silently, which pairs report at all, moved and reshaped statics, and callbacks that destroy.
#include <functional>
#include <limits>

#include "engine/PhysicsScene.h"
#include "engine/ui/RectTransform.h"

namespace physics_test {
namespace {

// One side of a meeting is the trigger and the other is solid: the test gives the boxes
// !runnerTrigger and the runner runnerTrigger, so either value makes pairs that can report.
struct TrackCase {
    const char* name;
    float speed;         // units per second
    bool runnerTrigger;  // the runner's collider, else the track boxes, is the trigger
};
// GoogleTest finds this by argument-dependent lookup and prints the case by name instead of as raw
// bytes. It has to stay in the namespace of TrackCase for that.
void PrintTo(const TrackCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsTrack : public PhysicsScene, public ::testing::WithParamInterface<TrackCase> {};

// Three 1-unit-thick boxes 10 apart; at 100 u/s the runner moves up to 3.3 units between steps, more
// than its own length plus a box's thickness.
TEST_P(PhysicsTrack, EachBoxEntersOnceAndExitsOnceInOrder) {
    const TrackCase& c = GetParam();
    for (int i = 0; i < 3; ++i)
        Box("T" + std::to_string(i), {0, 0, 10.f * (i + 1)}, {2, 2, 1}, !c.runnerTrigger);
    GameObject* runner = Box("Runner", {0, 0, 0}, {1, 1, 1}, c.runnerTrigger);
    MakeKinematic(runner);
    runner->AddComponent<Walker>(c.speed);

    Run(36.f / c.speed);

    // Past 35 the runner's back face is beyond 34.5, well clear of T2's far face at 30.5. Without
    // this guard a run cut short would look like a missing exit.
    ASSERT_GT(runner->transform()->position().z, 35.f);
    EXPECT_EQ(logs["Runner"], (Log{"enter T0", "exit T0", "enter T1", "exit T1", "enter T2", "exit T2"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(logs["T" + std::to_string(i)], (Log{"enter Runner", "exit Runner"})) << "T" << i;
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsTrack,
                         ::testing::Values(TrackCase{"walk_through_triggers", 5.f, false},
                                           TrackCase{"fast_through_triggers", 100.f, false},
                                           TrackCase{"fast_trigger_runner_through_solids", 100.f, true},
                                           TrackCase{"walk_trigger_runner_through_solids", 5.f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// One step's move of a kinematic body is swept however long; a teleport is not, nor a move past a
// sweep limit the game has set.
TEST_F(PhysicsScene, MovesAreSweptJumpsAreNot) {
    struct Case {
        const char* name;
        float to;
        bool teleport;
        float limit;
        Log expected;
    };
    constexpr float kNoLimit = std::numeric_limits<float>::infinity();
    // The gate spans z 3.9 to 4.1 and the runner's half length is 0.5, so the runner overlaps it
    // neither at 0 nor at 8, 30 or 300. Enter and exit can therefore come from the sweep alone.
    // The last case moves 30 units against a limit of 10 and so goes unreported.
    for (const Case& c :
         {Case{"move", 8.f, false, kNoLimit, {"enter Gate", "exit Gate"}},
          Case{"long_move", 300.f, false, kNoLimit, {"enter Gate", "exit Gate"}},
          Case{"teleport", 8.f, true, kNoLimit, {}}, Case{"move_past_limit", 30.f, false, 10.f, {}}}) {
        // Set anew for every case, since the loop shares one world, which would otherwise keep the
        // previous limit.
        world->SetMaxSweepDistance(c.limit);
        GameObject* gate = Box("Gate", {0, 0, 4}, {2, 2, 0.2f}, true);
        GameObject* runner = Box("Runner", {0, 0, 0}, {1, 1, 1}, false);
        Rigidbody* rb = MakeKinematic(runner);
        Steps(1);
        if (c.teleport)
            rb->Teleport({0, 0, c.to});
        else
            runner->transform()->SetPosition({0, 0, c.to});
        Steps(2);
        EXPECT_EQ(logs["Runner"], c.expected) << c.name;
        // Destroyed at once, so that the next case does not start with the old Gate and Runner.
        // The logs are cleared afterwards, since a TriggerLog is built on a pointer to its entry
        // in them.
        Object::DestroyImmediate(gate);
        Object::DestroyImmediate(runner);
        logs.clear();
    }
}

// ---------------------------------------------------------------- leaving silently

struct LeaveCase {
    const char* name;
    bool onRunner;  // act on the runner, else on the trigger
    std::function<void(GameObject*)> leave;
    std::function<void(GameObject*)> back;  // empty: it does not come back
};
void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsLeave : public PhysicsScene, public ::testing::WithParamInterface<LeaveCase> {};

// Covers a contact that ends because one side drops out of the world rather than by moving apart.
// Neither log may gain an exit, yet the pair has to be forgotten: when the object returns, still
// overlapping, a second enter is due on both sides.
TEST_P(PhysicsLeave, LeavesWithoutExitAndEntersAnewWhenBack) {
    const LeaveCase& c = GetParam();
    GameObject* trigger = Box("Trigger", {0, 0, 0}, {2, 2, 2}, true);
    GameObject* runner = Box("Runner", {0, 0, 0}, {1, 1, 1}, false);
    MakeKinematic(runner);
    Steps(3);
    ASSERT_EQ(logs["Runner"], (Log{"enter Trigger"}));

    GameObject* target = c.onRunner ? runner : trigger;
    c.leave(target);
    Steps(3);
    EXPECT_EQ(logs["Runner"], (Log{"enter Trigger"}));
    EXPECT_EQ(logs["Trigger"], (Log{"enter Runner"}));
    // A LeaveCase built with nullptr holds an empty function, which tests as false. Those are the
    // cases that destroy the target, so the pointer must not be used past this point.
    if (!c.back) return;

    c.back(target);
    Steps(3);
    EXPECT_EQ(logs["Runner"], (Log{"enter Trigger", "enter Trigger"}));
    EXPECT_EQ(logs["Trigger"], (Log{"enter Runner", "enter Runner"}));
}

void DisableCollider(GameObject* g) {
    g->GetComponent<Collider>()->SetEnabled(false);
}
void EnableCollider(GameObject* g) {
    g->GetComponent<Collider>()->SetEnabled(true);
}
void Deactivate(GameObject* g) {
    g->SetActive(false);
}
void Activate(GameObject* g) {
    g->SetActive(true);
}
void DestroyLater(GameObject* g) {
    Object::Destroy(g);
}
void DestroyNow(GameObject* g) {
    Object::DestroyImmediate(g);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsLeave,
    ::testing::Values(LeaveCase{"trigger_collider_disabled", false, DisableCollider, EnableCollider},
                      LeaveCase{"trigger_object_deactivated", false, Deactivate, Activate},
                      LeaveCase{"runner_collider_disabled", true, DisableCollider, EnableCollider},
                      LeaveCase{"runner_object_deactivated", true, Deactivate, Activate},
                      LeaveCase{"trigger_destroyed_at_frame_end", false, DestroyLater, nullptr},
                      LeaveCase{"runner_destroyed_at_once", true, DestroyNow, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- which pairs report

enum class Kind {
    StaticSolid,
    StaticTrigger,
    KinematicSolid,
    KinematicTrigger,
    DynamicSolid,
    // Valid for the second object alone: Make takes the parent from its other argument, which is
    // null while A is being made.
    ChildTriggerOfA
};

struct PairCase {
    const char* name;
    Kind a, b;
    bool reports;
};
void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsPairs : public PhysicsScene, public ::testing::WithParamInterface<PairCase> {
protected:
    // Builds one side of a pair at the origin, so that two objects made this way overlap from the
    // start. Kinds that match neither body line below get no Rigidbody of their own; other is read
    // for ChildTriggerOfA alone.
    GameObject* Make(const char* name, Kind kind, GameObject* other) {
        const bool trigger =
            kind == Kind::StaticTrigger || kind == Kind::KinematicTrigger || kind == Kind::ChildTriggerOfA;
        GameObject* go = Box(name, {0, 0, 0}, {1, 1, 1}, trigger,
                             kind == Kind::ChildTriggerOfA ? other->transform() : nullptr);
        if (kind == Kind::KinematicSolid || kind == Kind::KinematicTrigger) MakeKinematic(go);
        if (kind == Kind::DynamicSolid) MakeDynamic(go, 1.f);
        return go;
    }
};

// Checks both logs, since a pair reports to both sides or to neither. The five steps also demand
// that a reporting pair stays at one enter, without repeats or an exit.
TEST_P(PhysicsPairs, ReportOnlyWithATriggerAndABody) {
    const PairCase& c = GetParam();
    GameObject* a = Make("A", c.a, nullptr);
    Make("B", c.b, a);
    Steps(5);
    EXPECT_EQ(logs["A"], c.reports ? Log{"enter B"} : Log{});
    EXPECT_EQ(logs["B"], c.reports ? Log{"enter A"} : Log{});
}

// The first four rows lack either a trigger or a body, the next four have both in different mixes,
// and the last has both but within one body: a trigger on A's own child does not report against A.
INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsPairs,
    ::testing::Values(
        PairCase{"two_static_triggers", Kind::StaticTrigger, Kind::StaticTrigger, false},
        PairCase{"static_trigger_static_solid", Kind::StaticTrigger, Kind::StaticSolid, false},
        PairCase{"two_kinematic_solids", Kind::KinematicSolid, Kind::KinematicSolid, false},
        PairCase{"kinematic_solid_static_solid", Kind::KinematicSolid, Kind::StaticSolid, false},
        PairCase{"static_trigger_kinematic_solid", Kind::StaticTrigger, Kind::KinematicSolid, true},
        PairCase{"static_solid_kinematic_trigger", Kind::StaticSolid, Kind::KinematicTrigger, true},
        PairCase{"kinematic_trigger_kinematic_solid", Kind::KinematicTrigger, Kind::KinematicSolid, true},
        PairCase{"static_trigger_dynamic_body", Kind::StaticTrigger, Kind::DynamicSolid, true},
        PairCase{"body_with_its_own_child_trigger", Kind::KinematicSolid, Kind::ChildTriggerOfA, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A trigger on a child of a kinematic body (a punch collider) reports as that body's.
TEST_F(PhysicsScene, ChildTriggerOfABodyReportsAgainstStatics) {
    GameObject* runner = Box("Runner", {0, 0, -5}, {1, 1, 1}, true);
    MakeKinematic(runner);
    // The position is in world space despite the parent, so the hand rides 1 unit ahead of the
    // runner. With the runner at -1.5 the hand is at -0.5 and spans -0.75 to -0.25, across the
    // wall's near face at -0.5, while the runner's front stops at -1.
    Box("Hand", {0, 0, -4}, {0.5f, 0.5f, 0.5f}, true, runner->transform());
    Box("Wall", {0, 0, 0}, {2, 2, 1}, false);
    Steps(2);
    EXPECT_TRUE(logs["Wall"].empty());
    runner->transform()->SetPosition({0, 0, -1.5f});  // the hand reaches the wall, the body does not
    Steps(2);
    EXPECT_EQ(logs["Hand"], (Log{"enter Wall"}));
    EXPECT_EQ(logs["Wall"], (Log{"enter Hand"}));
    EXPECT_TRUE(logs["Runner"].empty());
}

// ---------------------------------------------------------------- statics changed after creation

struct ChangeCase {
    const char* name;
    std::function<void(GameObject* trigger, bool there)> apply;  // there: reach the runner, else go back
};
void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsStaticChange : public PhysicsScene, public ::testing::WithParamInterface<ChangeCase> {};

// The runner stands still at z = 20 and the trigger has no body, so a contact can appear only if
// the world notices the change to the static. Unlike a collider that is switched off, one that
// moves away, shrinks or turns solid does report an exit.
TEST_P(PhysicsStaticChange, ReportsWhereItIsNow) {
    GameObject* section = GameObject::Create("Section");
    GameObject* trigger = Box("Trigger", {0, 0, 0}, {1, 1, 1}, true, section->transform());
    GameObject* runner = Box("Runner", {0, 0, 20}, {1, 1, 1}, false);
    MakeKinematic(runner);
    Steps(3);
    ASSERT_TRUE(logs["Runner"].empty());

    GetParam().apply(trigger, true);
    Steps(2);
    EXPECT_EQ(logs["Runner"], (Log{"enter Trigger"}));
    GetParam().apply(trigger, false);
    Steps(2);
    EXPECT_EQ(logs["Runner"], (Log{"enter Trigger", "exit Trigger"}));
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsStaticChange,
    ::testing::Values(ChangeCase{"moved_by_transform",
                                 [](GameObject* t, bool there) {
                                     t->transform()->SetPosition({0, 0, there ? 20.f : 0.f});
                                 }},
                      // The object's transform replaced after its collider joined the world.
                      ChangeCase{"given_a_new_transform",
                                 [](GameObject* t, bool there) {
                                     // The second call finds the RectTransform already there and
                                     // must not add another.
                                     if (!dynamic_cast<RectTransform*>(t->transform()))
                                         t->AddComponent<RectTransform>();
                                     // Asks for the transform again, because AddComponent may just
                                     // have replaced the one the object had.
                                     t->transform()->SetPosition({0, 0, there ? 20.f : 0.f});
                                 }},
                      ChangeCase{"parent_moved",
                                 [](GameObject* t, bool there) {
                                     t->transform()->parent()->SetPosition({0, 0, there ? 20.f : 0.f});
                                 }},
                      ChangeCase{"center_changed",
                                 [](GameObject* t, bool there) {
                                     t->GetComponent<BoxCollider>()->SetCenter({0, 0, there ? 20.f : 0.f});
                                 }},
                      ChangeCase{"size_changed",
                                 [](GameObject* t, bool there) {
                                     // Grown around its centre at 0, a length of 41 reaches z =
                                     // 20.5 and covers the runner's 19.5 to 20.5; a length of 1
                                     // ends at 0.5, far short of it.
                                     t->GetComponent<BoxCollider>()->SetSize({1, 1, there ? 41.f : 1.f});
                                 }},
                      ChangeCase{"scaled",
                                 [](GameObject* t, bool there) {
                                     t->transform()->SetLocalScale({1, 1, there ? 41.f : 1.f});
                                 }},
                      ChangeCase{"turned_solid_and_back",
                                 [](GameObject* t, bool there) {
                                     // Starts at the runner as a solid box, so only the trigger flag decides.
                                     t->transform()->SetPosition({0, 0, 20});
                                     // On the second call the position is already 20, so the exit
                                     // comes from the flag alone while the boxes still overlap.
                                     t->GetComponent<Collider>()->SetIsTrigger(there);
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- callbacks that destroy

// Destroys what it touches, or itself, from inside the callback.
class Destroyer : public Component {
public:
    enum class What { Other, OtherLater, Self };
    explicit Destroyer(What what) : what_(what) {}
    // Uses other at most once, since what_ selects a single branch. The count goes up first and
    // Self comes last, because no member may be touched once this component's own object is
    // destroyed.
    void OnTriggerEnter(Collider* other) override {
        ++enters;
        if (what_ == What::Other) Object::DestroyImmediate(other->gameObject());
        if (what_ == What::OtherLater) Object::Destroy(other->gameObject());
        if (what_ == What::Self) Object::DestroyImmediate(gameObject());
    }
    int enters = 0;

private:
    What what_;
};

TEST_F(PhysicsScene, DestroyingFromOnTriggerEnterIsSafe) {
    // Three coins entered in the same step; the runner destroys each as it comes.
    for (const char* coin : {"C0", "C1", "C2"})
        Box(coin, {0, 0, 0}, {1, 1, 1}, false);
    // Put together by hand so that Destroyer is added before TriggerLog: by the time the log's
    // turn comes, the coin it would name has been destroyed.
    GameObject* runner = GameObject::Create("Runner");
    runner->AddComponent<BoxCollider>()->SetIsTrigger(true);
    MakeKinematic(runner);
    Handle<Destroyer> destroyer = runner->AddComponent<Destroyer>(Destroyer::What::Other);
    runner->AddComponent<TriggerLog>(&logs["Runner"]);
    Steps(3);
    // Destroying one coin must not drop the contacts still waiting in the same step.
    EXPECT_EQ(destroyer->enters, 3);
    // The log after the destroyer is never handed a dead coin; each coin heard its own enter first.
    EXPECT_TRUE(logs["Runner"].empty());
    for (const char* coin : {"C0", "C1", "C2"}) {
        EXPECT_EQ(GameObject::Find(coin), nullptr) << coin;
        EXPECT_EQ(logs[coin], (Log{"enter Runner"})) << coin;
    }
}

TEST_F(PhysicsScene, DestroyingLaterFromOnTriggerEnterLeavesSilently) {
    GameObject* coin = Box("Coin", {0, 0, 0}, {1, 1, 1}, false);
    Handle<GameObject> coinHandle = coin;
    GameObject* runner = Box("Runner", {0, 0, 0}, {1, 1, 1}, true);
    MakeKinematic(runner);
    runner->AddComponent<Destroyer>(Destroyer::What::OtherLater);
    Steps(3);
    EXPECT_FALSE(coinHandle);
    // The enter is logged, as the coin is still alive during the callbacks, and its later removal
    // adds no exit.
    EXPECT_EQ(logs["Runner"], (Log{"enter Coin"}));
}

TEST_F(PhysicsScene, DestroyingItselfFromOnTriggerEnterStopsItsCallbacks) {
    for (const char* coin : {"C0", "C1"})
        Box(coin, {0, 0, 0}, {1, 1, 1}, false);
    GameObject* runner = GameObject::Create("Runner");
    runner->AddComponent<BoxCollider>()->SetIsTrigger(true);
    MakeKinematic(runner);
    runner->AddComponent<Destroyer>(Destroyer::What::Self);
    runner->AddComponent<TriggerLog>(&logs["Runner"]);
    Handle<GameObject> runnerHandle = runner;
    Steps(3);
    EXPECT_FALSE(runnerHandle);
    EXPECT_TRUE(logs["Runner"].empty());
    // C0 heard the enter before the runner went; C1's pair went with it.
    EXPECT_EQ(logs["C0"], (Log{"enter Runner"}));
    EXPECT_TRUE(logs["C1"].empty());
}

// ---------------------------------------------------------------- ties

// Two movers side by side reach one pad in the same step at the same point of their move. The one
// made first is served first, however often either has left and rejoined the world since.
TEST_F(PhysicsScene, SimultaneousContactsGoInCreationOrder) {
    struct Case {
        const char* name;
        const char* rejoins;  // the mover whose collider leaves and comes back before the pad
    };
    for (const Case& c :
         {Case{"no_rejoin", ""}, Case{"first_rejoins", "First"}, Case{"second_rejoins", "Second"}}) {
        // Both movers are triggers with a body, so they would report each other if they touched.
        // Their x spans, -1.5 to -0.5 and 0.5 to 1.5, keep a gap of 1.
        GameObject* first = Box("First", {-1, 0, 0}, {1, 1, 1}, true);
        GameObject* second = Box("Second", {1, 0, 0}, {1, 1, 1}, true);
        GameObject* pad = Box("Pad", {0, 0, 4}, {6, 2, 0.2f}, false);
        for (GameObject* mover : {first, second}) {
            MakeKinematic(mover);
            mover->AddComponent<Walker>(5.f);
        }
        Steps(2);
        // The mover goes on walking while its collider is off, so it stays level with the other
        // and the tie at the pad is kept.
        if (GameObject* g = GameObject::Find(c.rejoins)) {
            DisableCollider(g);
            // A step has to pass without the collider, or the world might not see it leave at all.
            Steps(1);
            EnableCollider(g);
        }
        // At 5 units per second the movers go 5 units in this second. Their back faces pass the
        // pad's far side at 4.1 once they are at z = 4.6, so enters and exits both fall within the
        // run.
        Run(1.f);

        const Log& met = logs["Pad"];
        // Two enters and two exits. It has to be an ASSERT, as the next line takes the first two
        // entries; the order of the exits is left open.
        ASSERT_EQ(met.size(), 4u) << c.name;
        EXPECT_EQ(Log(met.begin(), met.begin() + 2), (Log{"enter First", "enter Second"})) << c.name;
        for (GameObject* g : {first, second, pad})
            Object::DestroyImmediate(g);
        logs.clear();
    }
}

}  // namespace
}  // namespace physics_test
