/*
 * Checks transform arithmetic, the hierarchy and the caching of world poses. The early tests
 * compare positions, angles and directions with values worked out by hand, using a parent that is
 * moved, turned and scaled. Others cover child order, refused parents and changes attempted during
 * destruction. The cache tests read a pose or change stamp, alter something above it, and read
 * again to see that no old value survives. Probe components record the pose seen inside activation
 * hooks, which run in the middle of a reparenting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"

using namespace engine;

namespace {

// Allows for float rounding in positions and directions; angles in degrees are compared with
// looser bounds.
constexpr float kTol = 1e-4f;

// Evaluates each argument once and checks the three components separately, so a failure names the
// expression and the axis. The do/while makes it one statement. A braced vector passed directly
// needs its own parentheses, or the preprocessor splits it at the commas.
#define EXPECT_VEC_NEAR(actual, expected)             \
    do {                                              \
        const Vector3 a_ = (actual), e_ = (expected); \
        EXPECT_NEAR(a_.x, e_.x, kTol) << #actual;     \
        EXPECT_NEAR(a_.y, e_.y, kTol) << #actual;     \
        EXPECT_NEAR(a_.z, e_.z, kTol) << #actual;     \
    } while (0)

class TransformTest : public ::testing::Test {
protected:
    Engine engine;

    // With no parent given, the object becomes a root of its scene.
    Transform* Make(const std::string& name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->transform();
    }
    // Parent at (10, 0, 0), turned 90° right (yaw), scaled 2.
    Transform* MakeParent() {
        Transform* p = Make("parent");
        p->SetPosition({10.f, 0.f, 0.f});
        p->SetEulerAngles({0.f, 90.f, 0.f});
        p->SetLocalScale({2.f, 2.f, 2.f});
        return p;
    }
};

TEST_F(TransformTest, ChildWorldPoseComposesParentTranslationRotationAndScale) {
    Transform* p = MakeParent();
    Transform* c = Make("child", p);
    c->SetLocalPosition({1.f, 0.f, 0.f});
    // Yawed 90°, the parent's +x points to world -z; scale 2 doubles the offset.
    EXPECT_VEC_NEAR(c->position(), Vector3(10.f, 0.f, -2.f));
    // The child's own scale is still 1, so its world scale is the parent's.
    EXPECT_VEC_NEAR(c->lossyScale(), Vector3(2.f, 2.f, 2.f));

    // The target lies 4 along world +x from the parent, which is the parent's +z after the yaw.
    // Halved by the scale of 2, that gives a local position of (0, 0, 2).
    c->SetPosition({14.f, 0.f, 0.f});
    EXPECT_VEC_NEAR(c->localPosition(), Vector3(0.f, 0.f, 2.f));
    EXPECT_VEC_NEAR(c->position(), Vector3(14.f, 0.f, 0.f));
    EXPECT_VEC_NEAR(c->InverseTransformPoint(c->TransformPoint({1.f, 2.f, 3.f})), Vector3(1.f, 2.f, 3.f));

    c->SetLocalEulerAngles({0.f, 90.f, 0.f});
    // The yaws add, 90 + 90 = 180, so forward turns from +z to -z.
    EXPECT_NEAR(c->eulerAngles().y, 180.f, 1e-3f);
    EXPECT_VEC_NEAR(c->forward(), Vector3(0.f, 0.f, -1.f));

    c->SetLocalScale({1.f, 3.f, 1.f});
    EXPECT_VEC_NEAR(c->lossyScale(), Vector3(2.f, 6.f, 2.f));

    // Moving the parent carries the child and changes its stamp.
    const uint64_t stamp = c->changeStamp();
    // The child's local position is untouched; its world y rises from 0 to 5 through the parent
    // alone, and the stamp must show that too.
    p->Translate({0.f, 5.f, 0.f}, Space::World);
    EXPECT_NE(c->changeStamp(), stamp);
    EXPECT_VEC_NEAR(c->position(), Vector3(14.f, 5.f, 0.f));
}

// The expected pose after moving an object at (1, 2, 3) with yaw 30 under the parent from
// MakeParent. Scale is uniform here, so one number stands for the three axes.
struct ReparentCase {
    std::string name;
    bool worldPositionStays;
    Vector3 position, localPosition;
    float yaw, localYaw;
    float lossyScale;
};
void PrintTo(const ReparentCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the fixture's engine and helpers to a test parameter; WithParamInterface is used because
// TransformTest already derives from Test.
class TransformReparentTest : public TransformTest, public ::testing::WithParamInterface<ReparentCase> {};

TEST_P(TransformReparentTest, SetParent) {
    const ReparentCase& c = GetParam();
    Transform* p = MakeParent();
    Transform* o = Make("object");
    o->SetPosition({1.f, 2.f, 3.f});
    o->SetEulerAngles({0.f, 30.f, 0.f});

    o->SetParent(p, c.worldPositionStays);
    ASSERT_EQ(o->parent(), p);
    EXPECT_VEC_NEAR(o->position(), c.position);
    EXPECT_VEC_NEAR(o->localPosition(), c.localPosition);
    EXPECT_NEAR(o->eulerAngles().y, c.yaw, 1e-3f);
    EXPECT_NEAR(o->localEulerAngles().y, c.localYaw, 1e-3f);
    EXPECT_NEAR(o->lossyScale().x, c.lossyScale, kTol);

    // Back to the root with the world pose kept.
    const Vector3 world = o->position();
    o->SetParent(nullptr, true);
    EXPECT_EQ(o->parent(), nullptr);
    EXPECT_VEC_NEAR(o->position(), world);
    // A root has no parent frame, so its local position must equal its world position.
    EXPECT_VEC_NEAR(o->localPosition(), world);
}

// With the world pose kept, the local yaw is 30 - 90 = -60, read back as 300, and the world scale
// stays 1. With local values kept, (1, 2, 3) doubles to (2, 4, 6), turns to (6, 4, -2) and moves
// by 10 to (16, 4, -2); the yaw is 90 + 30 = 120 and the scale 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransformReparentTest,
    ::testing::Values(ReparentCase{"WorldPositionStays",
                                   true,
                                   {1.f, 2.f, 3.f},
                                   // (-9, 2, 3) in the parent's turned, doubled frame
                                   {-1.5f, 1.f, -4.5f},
                                   30.f,
                                   300.f,
                                   1.f},
                      ReparentCase{
                          "LocalValuesKept", false, {16.f, 4.f, -2.f}, {1.f, 2.f, 3.f}, 120.f, 30.f, 2.f}),
    [](const auto& info) { return info.param.name; });

TEST_F(TransformTest, SetParentRefusesACycle) {
    Transform* a = Make("a");
    Transform* b = Make("b", a);
    Debug::StartCapture();
    // Putting a under its own child would cut both off from the root in a loop. The call must log
    // and leave both parent links as they were.
    a->SetParent(b);
    EXPECT_TRUE(Debug::CapturedContains("descendant"));
    Debug::StopCapture();
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
}

TEST_F(TransformTest, ChildOrderIsData) {
    Transform* p = Make("p");
    Transform* a = Make("a", p);
    Transform* b = Make("b", p);
    Transform* c = Make("c", p);
    Make("x", b);
    // Joins the children's one-letter names in list order, so a whole ordering can be compared as
    // one short string.
    auto order = [&] {
        std::string s;
        for (int i = 0; i < p->childCount(); ++i)
            s += p->GetChild(i)->gameObject()->name;
        return s;
    };
    EXPECT_EQ(order(), "abc");
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    // Find takes a path relative to p, with a slash between levels, and gives null when the last
    // step has no match.
    EXPECT_EQ(p->Find("b/x")->gameObject()->name, "x");
    EXPECT_EQ(p->Find("b/y"), nullptr);

    a->SetAsLastSibling();
    EXPECT_EQ(order(), "bca");
    EXPECT_EQ(a->GetSiblingIndex(), 2);
    // Moving to index 0 pushes the others back by one, turning "bca" into "abc".
    a->SetSiblingIndex(0);
    EXPECT_EQ(order(), "abc");
    // A negative index is taken as the front: c goes before a and nothing fails.
    c->SetSiblingIndex(-5);
    EXPECT_EQ(order(), "cab");

    // Reparenting removes from the old list and appends to the new one.
    Transform* q = Make("q");
    a->SetParent(q);
    EXPECT_EQ(order(), "cb");
    EXPECT_EQ(q->GetChild(0), a);
    EXPECT_EQ(a->GetSiblingIndex(), 0);

    Debug::StartCapture();
    // Two children are left after a moved away, so index 2 is the first one past the end. Both bad
    // indices give null and a log line.
    EXPECT_EQ(p->GetChild(2), nullptr);
    EXPECT_EQ(p->GetChild(-1), nullptr);
    EXPECT_TRUE(Debug::CapturedContains("out of range"));
    Debug::StopCapture();
}

TEST_F(TransformTest, RootsHaveSiblingOrderInTheirScene) {
    Transform* a = Make("a");
    Transform* b = Make("b");
    EXPECT_EQ(a->GetSiblingIndex(), 0);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    a->SetAsLastSibling();
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    // The sibling order of roots is the scene's own root list, so moving a to the end brings b to
    // the front there as well.
    EXPECT_EQ(a->gameObject()->scene()->GetRootGameObjects()[0], b->gameObject());
}

// An Euler rotation in degrees and the world directions that the three local axes must then have.
struct AxesCase {
    std::string name;
    Vector3 euler;
    Vector3 forward, right, up;
};
void PrintTo(const AxesCase& c, std::ostream* os) {
    *os << c.name;
}

class TransformAxesTest : public TransformTest, public ::testing::WithParamInterface<AxesCase> {};

// Checks the three axes together, because a wrong handedness or sign may leave one of them
// correct.
TEST_P(TransformAxesTest, DirectionsFollowRotation) {
    const AxesCase& c = GetParam();
    Transform* t = Make("t");
    t->SetEulerAngles(c.euler);
    EXPECT_VEC_NEAR(t->forward(), c.forward);
    EXPECT_VEC_NEAR(t->right(), c.right);
    EXPECT_VEC_NEAR(t->up(), c.up);
}

// Left-handed, y up: a positive yaw turns right, a positive pitch looks down.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransformAxesTest,
    ::testing::Values(AxesCase{"Identity", {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
                      AxesCase{"YawRight", {0, 90, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                      AxesCase{"YawLeft", {0, -90, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                      AxesCase{"YawAround", {0, 180, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
                      AxesCase{"PitchDown", {90, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                      AxesCase{"Roll", {0, 0, 90}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}),
    [](const auto& info) { return info.param.name; });

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    Transform* t = Make("eye");
    t->SetPosition({0.f, 0.f, 0.f});

    t->LookAt(Vector3{5.f, 0.f, 0.f});
    EXPECT_VEC_NEAR(t->forward(), Vector3(1.f, 0.f, 0.f));
    EXPECT_NEAR(t->eulerAngles().y, 90.f, 1e-3f);

    t->LookAt(Vector3{0.f, 0.f, -3.f});
    EXPECT_VEC_NEAR(t->forward(), Vector3(0.f, 0.f, -1.f));
    EXPECT_VEC_NEAR(t->up(), Vector3(0.f, 1.f, 0.f));

    // For a target up at a slant, up must keep a positive y and right must stay level, which means
    // that the view tilts without rolling.
    t->LookAt(Vector3{0.f, 4.f, 4.f});
    EXPECT_VEC_NEAR(t->forward(), Vector3(0.f, 1.f, 1.f).normalized());
    EXPECT_GT(t->up().y, 0.f);
    EXPECT_NEAR(t->right().y, 0.f, kTol);

    // Straight up: forward still reaches the target.
    t->LookAt(Vector3{0.f, 7.f, 0.f});
    // Here the direction is parallel to world up, which leaves the sideways axis undetermined, so
    // only forward is checked.
    EXPECT_VEC_NEAR(t->forward(), Vector3(0.f, 1.f, 0.f));

    // Looking at itself changes nothing.
    const Quaternion before = t->rotation();
    // The direction to its own position has zero length and cannot be normalized, so the old
    // rotation must stay exactly as it was.
    t->LookAt(t->position());
    EXPECT_EQ(t->rotation(), before);

    Transform* target = Make("target");
    target->SetPosition({-2.f, 0.f, 0.f});
    t->LookAt(target);
    EXPECT_VEC_NEAR(t->forward(), Vector3(-1.f, 0.f, 0.f));

    // From inside a turned parent, the world forward still points at the target.
    Transform* child = Make("child", MakeParent());
    // The child sits at the parent's position (10, 0, 0), so the target is straight along world
    // +z. Its local rotation has to undo the parent's yaw of 90.
    child->LookAt(Vector3{10.f, 0.f, 20.f});
    EXPECT_VEC_NEAR(child->forward(), Vector3(0.f, 0.f, 1.f));
}

TEST_F(TransformTest, TranslateAndRotateInSelfOrWorldSpace) {
    Transform* t = Make("t");
    t->SetEulerAngles({0.f, 90.f, 0.f});
    t->Translate({0.f, 0.f, 1.f});  // own forward is world +x
    EXPECT_VEC_NEAR(t->position(), Vector3(1.f, 0.f, 0.f));
    t->Translate({0.f, 0.f, 1.f}, Space::World);
    EXPECT_VEC_NEAR(t->position(), Vector3(1.f, 0.f, 1.f));

    // The yaw is already 90, so a further 90 makes 180 and forward becomes -z.
    t->Rotate({0.f, 90.f, 0.f});
    EXPECT_VEC_NEAR(t->forward(), Vector3(0.f, 0.f, -1.f));
    t->SetRotation(Quaternion::identity());
    // A positive pitch looks down, so from identity the forward axis ends at -y.
    t->Rotate({90.f, 0.f, 0.f}, Space::World);
    EXPECT_VEC_NEAR(t->forward(), Vector3(0.f, -1.f, 0.f));
}

}  // namespace

namespace {

// Tries to move itself out of its dying tree, and a live object into it, while being destroyed.
class Escapes : public Component {
public:
    // Set by the test before the destruction; OnDestroy uses it without checking for null.
    Transform* outsider = nullptr;
    void OnDestroy() override {
        // Tries both directions, out of the dying tree and into it. If the first worked, the
        // object could survive its parent's destruction; if the second did, a live object would be
        // caught in it.
        transform()->SetParent(nullptr);
        outsider->SetParent(transform());
    }
};

TEST_F(TransformTest, NoReparentingIntoOrOutOfATreeBeingDestroyed) {
    Transform* p = Make("p");
    Transform* c = Make("c", p);
    Transform* outsider = Make("outsider");
    c->gameObject()->AddComponent<Escapes>()->outsider = outsider;
    Handle<GameObject> child = c->gameObject();

    // Capture starts before Destroy, so the refusal is caught whether the hook runs in that call
    // or in the tick.
    Debug::StartCapture();
    Object::Destroy(p->gameObject());
    engine.Tick(1.f / 60.f);
    EXPECT_TRUE(Debug::CapturedContains("being destroyed"));
    Debug::StopCapture();
    EXPECT_FALSE(child);
    // Finding the object by name shows that it is still alive, which must be known before the raw
    // pointer is used on the next line.
    ASSERT_NE(GameObject::Find("outsider"), nullptr);
    EXPECT_EQ(outsider->parent(), nullptr);
}

// World poses read inside the hooks a reparenting runs, and after it, see the new parent, however often
// they were read before (world rotations and matrices are cached).
class PoseOnDisable : public Component {
public:
    Quaternion seen;
    // Reads the world rotation from inside the hook, where a cached value from the old parent
    // would show.
    void OnDisable() override { seen = transform()->rotation(); }
};

TEST(TransformCacheTest, PosesFollowEveryEditAndReparenting) {
    Engine engine;
    Transform* a = GameObject::Create("A")->transform();
    Transform* b = GameObject::Create("B")->transform();
    a->SetRotation(Quaternion::Euler(0, 90, 0));
    b->SetRotation(Quaternion::Euler(0, -30, 0));
    // B must be inactive: moving C there from the active A is what disables C and runs the probe's
    // hook.
    b->gameObject()->SetActive(false);
    Transform* c = GameObject::Create("C", a)->transform();
    Transform* d = GameObject::Create("D", c)->transform();
    c->SetLocalRotation(Quaternion::Euler(10, 0, 0));
    d->SetLocalPosition({0, 0, 1});
    auto* probe = c->gameObject()->AddComponent<PoseOnDisable>();

    // Compares rotations by the angle between them in degrees, not component by component, since a
    // quaternion and its negative stand for the same rotation.
    auto angle = [](const Quaternion& x, const Quaternion& y) { return Quaternion::Angle(x, y); };
    for (int i = 0; i < 2; ++i)  // read twice: the second read comes from the caches
        EXPECT_NEAR(angle(d->rotation(), a->rotation() * c->localRotation()), 0.f, 0.01f);
    a->Rotate({0, 45, 0});
    EXPECT_NEAR(angle(d->rotation(), a->rotation() * c->localRotation()), 0.f, 0.01f);
    // A, C and the world origin coincide, so D's position is just its local (0, 0, 1) turned by C
    // and then by A.
    EXPECT_VEC_NEAR(d->position(), a->rotation() * (c->localRotation() * Vector3{0, 0, 1}));
    // An object's own position in its own space is the origin. This fails if the cached inverse is
    // older than the cached position.
    EXPECT_VEC_NEAR(d->InverseTransformPoint(d->position()), Vector3::zero());

    // Copied before the move, so that the rotation seen in the hook can be compared with the local
    // one C had then.
    const Quaternion local = c->localRotation();
    c->SetParent(b, false);
    // In OnDisable the local pose is not yet settled: the new parent's rotation times the old local one.
    EXPECT_NEAR(angle(probe->seen, b->rotation() * local), 0.f, 0.01f);
    EXPECT_NEAR(angle(d->rotation(), b->rotation() * c->localRotation()), 0.f, 0.01f);
    EXPECT_VEC_NEAR(d->position(), b->rotation() * (c->localRotation() * Vector3{0, 0, 1}));
    EXPECT_VEC_NEAR(d->InverseTransformPoint(d->position()), Vector3::zero());
}

// The activation hooks a reparenting runs see the pose it ends with, whether the world pose stays
// or the local one does.
class PoseProbe : public Component {
public:
    // One entry for each enable or disable, in the order in which they ran, holding the world
    // position and rotation read inside the hook.
    std::vector<std::pair<Vector3, Quaternion>> seen;
    void OnEnable() override { seen.emplace_back(transform()->position(), transform()->rotation()); }
    void OnDisable() override { seen.emplace_back(transform()->position(), transform()->rotation()); }
};

TEST(TransformCacheTest, ActivationHooksOfAReparentingSeeItsFinalPose) {
    for (bool worldPositionStays : {true, false}) {
        SCOPED_TRACE(worldPositionStays ? "world pose stays" : "local pose stays");
        Engine engine;
        Transform* active = GameObject::Create("Active")->transform();
        Transform* inactive = GameObject::Create("Inactive")->transform();
        active->SetPosition({5, 0, 0});
        active->SetRotation(Quaternion::Euler(0, 90, 0));
        inactive->SetPosition({0, 0, 3});
        inactive->SetRotation(Quaternion::Euler(0, -30, 0));
        // One parent is active and the other is not, so each move between them changes C's active
        // state and runs one hook.
        inactive->gameObject()->SetActive(false);
        Transform* c = GameObject::Create("C", active)->transform();
        c->SetLocalPosition({0, 0, 1});
        c->SetLocalRotation(Quaternion::Euler(10, 0, 0));
        auto* probe = c->gameObject()->AddComponent<PoseProbe>();
        // Adding the component to an active object has already run OnEnable; dropping that entry
        // makes the later indices match the moves.
        probe->seen.clear();
        (void)c->position();  // cached before the move

        c->SetParent(inactive, worldPositionStays);  // OnDisable
        c->SetParent(active, worldPositionStays);    // OnEnable
        // Entry 0 is from the first move and entry 1 from the second. C now stands where the
        // second move left it, so entry 1 is the one that can be compared with its current pose.
        ASSERT_EQ(probe->seen.size(), 2u);
        EXPECT_VEC_NEAR(probe->seen[1].first, c->position());
        EXPECT_NEAR(Quaternion::Angle(probe->seen[1].second, c->rotation()), 0.f, 0.01f);
        // Moves back once more so that an OnDisable entry, index 2, can also be compared with the
        // pose the move ended with.
        c->SetParent(inactive, worldPositionStays);
        ASSERT_EQ(probe->seen.size(), 3u);
        EXPECT_VEC_NEAR(probe->seen[2].first, c->position());
        EXPECT_NEAR(Quaternion::Angle(probe->seen[2].second, c->rotation()), 0.f, 0.01f);
    }
}

// A change stamps only what was read since its last stamp; whatever is read afterwards still sees every
// change above it, however deep and whether it was read in between or not.
TEST(TransformCacheTest, StampsAndPosesSeeEveryChangeAbove) {
    Engine engine;
    Transform* root = GameObject::Create("R")->transform();
    Transform* mid = GameObject::Create("M", root)->transform();
    Transform* watched = GameObject::Create("W", mid)->transform();
    // Left unread until several changes have been made above it, to show that the first read is
    // right without an earlier one.
    Transform* unread = GameObject::Create("U", mid)->transform();
    Transform* other = GameObject::Create("O")->transform();
    Transform* otherChild = GameObject::Create("OC", other)->transform();
    watched->SetLocalPosition({0, 0, 1});
    unread->SetLocalPosition({0, 0, 2});

    // Reading the stamp is what makes the next change above count as new for this transform, so it
    // is read again after each move.
    uint64_t seen = watched->changeStamp();
    for (float x : {1.f, 2.f, 3.f}) {
        root->SetPosition({x, 0, 0});
        EXPECT_NE(watched->changeStamp(), seen) << x;
        seen = watched->changeStamp();
        EXPECT_VEC_NEAR(watched->position(), (Vector3{x, 0, 1}));
    }
    // Moved twice between reads, then once more after one.
    root->SetPosition({5, 0, 0});
    // Follows the root's move with no read in between; both changes must show in the stamp and the
    // pose.
    mid->SetLocalPosition({0, 1, 0});
    EXPECT_NE(watched->changeStamp(), seen);
    seen = watched->changeStamp();
    root->SetPosition({6, 0, 0});
    EXPECT_NE(watched->changeStamp(), seen);
    // The offsets add up: x 6 from the root, y 1 from the middle and z 1 of its own. The unread
    // sibling differs in its z of 2.
    EXPECT_VEC_NEAR(watched->position(), (Vector3{6, 1, 1}));
    EXPECT_VEC_NEAR(unread->position(), (Vector3{6, 1, 2}));

    // A watched subtree taken under an unread parent still follows that parent's ancestors.
    otherChild->SetLocalPosition({0, 10, 0});
    // Keeps mid's local (0, 1, 0) under a parent at (0, 10, 0), so y becomes 11. Moving the top by
    // 100 in z then gives the watched child z 101 and the unread one 102.
    mid->SetParent(otherChild, false);
    seen = watched->changeStamp();
    other->SetPosition({0, 0, 100});
    EXPECT_NE(watched->changeStamp(), seen);
    EXPECT_VEC_NEAR(watched->position(), (Vector3{0, 11, 101}));
    EXPECT_VEC_NEAR(unread->position(), (Vector3{0, 11, 102}));
}

// A world position read once is kept; every change above it, or a move to another parent, must
// still show in the next read.
TEST(TransformCacheTest, ACachedWorldPositionGoesStaleWithEveryChangeAbove) {
    // The child hangs under parent and grand, while other is a separate root that serves as the
    // new parent.
    struct Tree {
        Transform *grand, *parent, *child, *other;
    };
    struct Case {
        const char* name;
        // A plain function pointer: the changes need no captures, because they reach the
        // transforms through the tree they are given.
        void (*change)(const Tree&);
        // The child's expected world position after the change, starting from (1, 0, 1).
        Vector3 after;
    };
    // The first row changes nothing and so checks the cached read itself. The others follow by
    // adding offsets: with the parent under other, (0, 5, 0) + (1, 0, 0) + (0, 0, 1) gives (1, 5,
    // 1).
    const Case cases[] = {
        {"nothing", [](const Tree&) {}, {1, 0, 1}},
        {"parent moved",
         [](const Tree& t) {
             t.parent->SetLocalPosition({2, 0, 0});
         },
         {2, 0, 1}},
        {"grandparent moved",
         [](const Tree& t) {
             t.grand->SetPosition({0, 0, 10});
         },
         {1, 0, 11}},
        {"grandparent scaled",
         [](const Tree& t) {
             // Scaling by 2 about the grandparent at the origin doubles the child's whole offset,
             // from (1, 0, 1) to (2, 0, 2).
             t.grand->SetLocalScale({2, 2, 2});
         },
         {2, 0, 2}},
        {"grandparent moved twice",
         [](const Tree& t) {
             // Nothing is read between the two moves, so the second must count although the pose
             // was already stale. The result is 20 + 1 = 21.
             t.grand->SetPosition({0, 0, 10});
             t.grand->SetPosition({0, 0, 20});
         },
         {1, 0, 21}},
        {"reparented, local pose kept", [](const Tree& t) { t.child->SetParent(t.other, false); }, {0, 5, 1}},
        {"parent reparented", [](const Tree& t) { t.parent->SetParent(t.other, false); }, {1, 5, 1}},
        {"reparented, then the new parent moved",
         [](const Tree& t) {
             // Keeping the world pose gives the child a local (1, -5, 1) under other at (0, 5, 0).
             // Raising other to y 6 then brings the child's y to 1.
             t.child->SetParent(t.other, true);
             t.other->SetPosition({0, 6, 0});
         },
         {1, 1, 1}},
        {"reparented to the root", [](const Tree& t) { t.child->SetParent(nullptr, false); }, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each row, so that no object or cached pose carries over from the row
        // before.
        Engine engine;
        Tree t;
        t.grand = GameObject::Create("G")->transform();
        t.parent = GameObject::Create("P", t.grand)->transform();
        t.child = GameObject::Create("C", t.parent)->transform();
        t.other = GameObject::Create("O")->transform();
        t.parent->SetLocalPosition({1, 0, 0});
        t.child->SetLocalPosition({0, 0, 1});
        t.other->SetPosition({0, 5, 0});
        // These reads check the starting pose and also fill the caches of child and parent.
        // Without them the change would have nothing to make stale.
        ASSERT_EQ(t.child->position(), (Vector3{1, 0, 1}));
        ASSERT_EQ(t.parent->position(), (Vector3{1, 0, 0}));
        c.change(t);
        EXPECT_VEC_NEAR(t.child->position(), c.after);
        // Carries the local origin through the full transform and compares it with position(), so
        // the two ways of reaching the same point cannot drift apart.
        EXPECT_VEC_NEAR(t.child->position(), t.child->TransformPoint(Vector3::zero()));
    }
}

}  // namespace
