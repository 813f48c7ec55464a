/*
 * Tests how SimplePool makes, parks and reuses objects built from a prefab, and how AutoDestructor
 * sends them back after a delay. A spawn runs the prefab's builder when nothing is parked; a
 * despawn switches the object off and adds it to the prefab's stack, where the next spawn finds
 * it. The fixture counts builder runs, which tells a new object from a reused one. Destroying is
 * finished on a later tick, so tests that expect it hold a Handle and tick first.
 */
#include <memory>

#include "GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/common/AutoDestructor.h"
#include "game/common/PrefabStorage.h"
#include "game/common/SimplePool.h"

namespace game_test {
namespace {

using game::SimplePool;

// Put on every object the fixture's prefab builds, so the templated Spawn has a component to find
// and return.
struct Marker : engine::Component {
    int built = 0;
};

class PoolTest : public GameTest {
protected:
    // The storage object must exist before the first spawn, because spawned objects are expected
    // to hang under its transform.
    void SetUp() override {
        GameTest::SetUp();
        storage_ = engine::GameObject::Create("PrefabStorage")->AddComponent<game::PrefabStorage>();
        prefab_ = std::make_shared<game::Prefab>("Spark", [this](engine::GameObject& root) {
            ++built_;
            root.AddComponent<Marker>();
        });
    }

    game::PrefabStorage* storage_ = nullptr;
    game::PrefabRef prefab_;
    // Goes up once for each object really made; it stays the same when a parked one is reused.
    int built_ = 0;
};

TEST_F(PoolTest, SpawningCreatesUntilADespawnedObjectCanBeReused) {
    engine::GameObject* a = SimplePool::Spawn(prefab_, {1.f, 2.f, 3.f}, engine::Quaternion::identity());
    engine::GameObject* b = SimplePool::Spawn(prefab_, true);
    EXPECT_NE(a, b);
    EXPECT_EQ(built_, 2);
    EXPECT_EQ(a->transform()->parent(), storage_->transform());
    EXPECT_EQ(a->transform()->position(), (engine::Vector3{1.f, 2.f, 3.f}));
    ASSERT_NE(a->GetComponent<SimplePool::PoolMember>(), nullptr);

    SimplePool::Despawn(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(SimplePool::GetStackCount(prefab_), 1);
    SimplePool::Despawn(a);  // already parked: not queued twice
    EXPECT_EQ(SimplePool::GetStackCount(prefab_), 1);

    // This form returns the component instead of the object. The reused object is switched on
    // again and moved to the new position, and does not keep the one it was parked at.
    Marker* again = SimplePool::Spawn<Marker>(prefab_, {0.f, 5.f, 0.f}, engine::Quaternion::identity(), true);
    EXPECT_EQ(again->gameObject(), a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform()->position(), (engine::Vector3{0.f, 5.f, 0.f}));
    EXPECT_EQ(built_, 2);
    EXPECT_EQ(SimplePool::GetStackCount(prefab_), 0);
}

TEST_F(PoolTest, AnObjectDestroyedWhileParkedIsSkipped) {
    engine::GameObject* a = SimplePool::Spawn(prefab_);
    engine::GameObject* b = SimplePool::Spawn(prefab_);
    SimplePool::Despawn(a);
    SimplePool::Despawn(b);
    engine::Object::DestroyImmediate(a);
    // Two were parked and one was destroyed, so the count covers living objects rather than
    // entries ever pushed.
    EXPECT_EQ(SimplePool::GetStackCount(prefab_), 1);

    EXPECT_EQ(SimplePool::Spawn(prefab_), b);
    engine::GameObject* fresh = SimplePool::Spawn(prefab_);
    EXPECT_NE(fresh, b);
    // Two objects were made at the start. The first spawn after that takes b, and the next finds
    // nothing alive and builds the third.
    EXPECT_EQ(built_, 3);
}

TEST_F(PoolTest, PreloadParksTheObjectsInactive) {
    auto objects = SimplePool::Preload(prefab_, 4);
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_EQ(SimplePool::GetStackCount(prefab_), 4);
    for (engine::GameObject* go : objects)
        EXPECT_FALSE(go->activeSelf());
    // Parked objects are taken before new ones are made.
    SimplePool::Preload(prefab_, 5);
    // The second preload takes the 4 parked objects and builds 1 more, so there are 5 in all, not
    // 9.
    EXPECT_EQ(SimplePool::GetStackCount(prefab_), 5);
    EXPECT_EQ(built_, 5);
}

TEST_F(PoolTest, DespawningAnObjectThePoolDidNotMakeDestroysIt) {
    engine::Handle<engine::GameObject> placed = engine::GameObject::Create("Placed");
    SimplePool::Despawn(placed.Get());
    // The destruction is not immediate; the handle turns empty after a tick. Despawning null
    // afterwards must simply do nothing.
    Tick();
    EXPECT_FALSE(placed);
    SimplePool::Despawn(nullptr);
}

// The log depends on what exists: two lines with no pool table, none when the prefab has a pool,
// and one when the table exists but this prefab was never spawned. The first clear must therefore
// come before any spawn.
TEST_F(PoolTest, ClearingPoolsLogsItsTwoLinesAndDestroysOnlyParkedObjects) {
    engine::Debug::StartCapture();
    SimplePool::ClearAllPoolType(prefab_);  // no pool table yet
    auto logged = engine::Debug::StopCapture();
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0].message, "pool null");
    EXPECT_EQ(logged[1].message, "not ct,eturn");

    engine::Handle<engine::GameObject> parked = SimplePool::Spawn(prefab_);
    engine::Handle<engine::GameObject> inUse = SimplePool::Spawn(prefab_);
    SimplePool::Despawn(parked.Get());
    engine::Debug::StartCapture();
    SimplePool::ClearAllPoolType(prefab_);
    EXPECT_TRUE(engine::Debug::StopCapture().empty());
    Tick();
    EXPECT_FALSE(parked);
    ASSERT_TRUE(inUse);
    // The object in use survives the clear but is not counted, since its prefab no longer has a
    // pool.
    EXPECT_EQ(SimplePool::GetStackCount(prefab_), 0);

    // The object in use parks in its removed pool, which no later spawn reaches.
    SimplePool::Despawn(inUse.Get());
    EXPECT_FALSE(inUse->activeSelf());
    EXPECT_NE(SimplePool::Spawn(prefab_), inUse.Get());

    engine::Debug::StartCapture();
    // The null builder is fine here because this prefab is never spawned.
    SimplePool::ClearAllPoolType(std::make_shared<game::Prefab>("Never", nullptr));
    logged = engine::Debug::StopCapture();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].message, "not ct,eturn");
}

TEST_F(PoolTest, AutoDestructorDespawnsAfterItsTimeUnlessDisabledFirst) {
    auto timed = std::make_shared<game::Prefab>(
        "Timed", [](engine::GameObject& root) { root.AddComponent<game::AutoDestructor>(); });
    engine::GameObject* fx = SimplePool::Spawn(timed);
    TickSeconds(1.4f);
    EXPECT_TRUE(fx->activeSelf());
    // 1.4 + 0.15 = 1.55 s, just past the 1.5 s delay. The count of 1 then shows that the object
    // was parked and not destroyed.
    TickSeconds(0.15f);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(SimplePool::GetStackCount(timed), 1);

    // Disabling cancels; enabling again starts a new 1.5 s.
    fx = SimplePool::Spawn(timed);
    TickSeconds(1.f);
    fx->GetComponent<game::AutoDestructor>()->SetEnabled(false);
    TickSeconds(1.f);
    EXPECT_TRUE(fx->activeSelf());
    fx->GetComponent<game::AutoDestructor>()->SetEnabled(true);
    // Had the timer carried on from the 1 s already spent, it would have run out within this
    // second. The object is still on, and goes off after the next 0.6 s, at 1.6 s from enabling.
    TickSeconds(1.f);
    EXPECT_TRUE(fx->activeSelf());
    TickSeconds(0.6f);
    EXPECT_FALSE(fx->activeSelf());

    // Without the pool flag it follows its type: destroyed.
    auto* plain = engine::GameObject::Create("Plain")->AddComponent<game::AutoDestructor>();
    plain->isPutToPool = false;
    plain->typeDestroy = game::AutoDestructor::TypeDestroy::Destroy;
    // Switching it off and on restarts the delay once both fields have been set.
    plain->SetEnabled(false);
    plain->SetEnabled(true);
    engine::Handle<engine::GameObject> plainObject = plain->gameObject();
    TickSeconds(1.6f);
    EXPECT_FALSE(plainObject);
}

}  // namespace
}  // namespace game_test
