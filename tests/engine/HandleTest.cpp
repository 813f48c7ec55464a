/*
 * Checks when a Handle stops resolving: at the end of the frame after Destroy, at once after
 * DestroyImmediate, and still after its slot goes to a new object. Each test takes handles while
 * the objects are alive, destroys something, then reads the handles through Get, the boolean test
 * or comparison.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"

using namespace engine;

namespace {

class Marker : public Component {};

class HandleTest : public ::testing::Test {
protected:
    Engine engine;
    void Frame() { engine.Tick(1.f / 60.f); }
};

TEST_F(HandleTest, DeferredDestroyEmptiesHandlesAtEndOfFrameOnly) {
    GameObject* go = GameObject::Create("target");
    Marker* marker = go->AddComponent<Marker>();
    Handle<GameObject> object = go;
    Handle<Component> component = marker;
    Handle<Transform> transform = go->transform();

    Object::Destroy(go);
    // Still there for the rest of the frame: "if it still exists" holds until then.
    EXPECT_EQ(object.Get(), go);
    EXPECT_EQ(component.Get(), marker);
    EXPECT_TRUE(go->IsDestroyRequested());

    Frame();
    // Only the object was passed to Destroy; its component and transform go with it in the same
    // tick.
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_FALSE(transform);
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_EQ(GameObject::Find("target"), nullptr);
}

TEST_F(HandleTest, DestroyImmediateEmptiesHandlesAtOnce) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    Handle<GameObject> p = parent, c = child;
    Handle<Marker> m = child->AddComponent<Marker>();

    // No Frame follows: the child and its component must be gone when this call returns.
    Object::DestroyImmediate(parent);
    EXPECT_FALSE(p);
    EXPECT_FALSE(c);
    EXPECT_FALSE(m);
}

TEST_F(HandleTest, DestroyingAComponentLeavesItsObject) {
    GameObject* go = GameObject::Create("holder");
    Handle<Marker> marker = go->AddComponent<Marker>();
    Handle<GameObject> object = go;

    Object::Destroy(marker.Get());
    Frame();
    EXPECT_FALSE(marker);
    ASSERT_TRUE(object);
    EXPECT_EQ(go->GetComponent<Marker>(), nullptr);
}

TEST_F(HandleTest, RecycledSlotDoesNotReviveOldHandle) {
    GameObject* first = GameObject::Create("first");
    const uint32_t slot = first->GetInstanceID();
    Handle<GameObject> old = first;
    Object::DestroyImmediate(first);

    // The freed slot is handed to the next object made.
    GameObject* second = GameObject::Create("second");
    // The rest proves nothing unless the id really is reused. With equal ids, a handle needs more
    // than the id to tell the two objects apart.
    ASSERT_EQ(second->GetInstanceID(), slot);
    Handle<GameObject> fresh = second;

    EXPECT_FALSE(old);
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_EQ(fresh.Get(), second);
    EXPECT_FALSE(old == fresh);
}

TEST_F(HandleTest, EmptyAndConvertedHandles) {
    Handle<GameObject> none;
    Handle<GameObject> null = nullptr;
    EXPECT_FALSE(none);
    EXPECT_FALSE(null);
    EXPECT_TRUE(none == null);

    Marker* marker = GameObject::Create("m")->AddComponent<Marker>();
    Handle<Marker> typed = marker;
    Handle<Component> base = typed;
    EXPECT_EQ(base.Get(), marker);
    // Reset empties this handle alone; base was converted from it but refers to the marker by
    // itself.
    typed.Reset();
    EXPECT_FALSE(typed);
    EXPECT_TRUE(base);
}

}  // namespace
