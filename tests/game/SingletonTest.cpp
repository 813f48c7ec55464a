/*
 * Exercises a singleton base class through three small components that differ in how they
 * configure it. Instances come from objects already in the scenes or, failing that, from a
 * registered prefab, and the tests pin which object wins, when a duplicate goes and what survives
 * a scene load. Two moments matter throughout: a duplicate noticed while waking lives until the
 * next Tick, whereas one discovered by Instance() is gone when that call returns. Handles are used
 * where an object is expected to die, because they can still be tested afterwards.
 */
#include <memory>

#include "GameTestSupport.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "game/common/Resources.h"
#include "game/common/Singleton.h"

namespace game_test {
namespace {

// Declares no Attribute(), so it runs on the base class's defaults. It republishes the base's
// isDestroy flag and counts OnAwake calls for the tests to read.
class PlacedSingleton : public game::Singleton<PlacedSingleton> {
public:
    void OnAwake() override { ++awakened; }
    bool destroyedItself() const { return isDestroy; }
    int awakened = 0;
};

class LoadedSingleton : public game::Singleton<LoadedSingleton> {
public:
    static game::SingletonAttribute Attribute() {
        return game::SingletonAttribute("LoadedSingletonTemplate", true);
    }
};

class UnnamedSingleton : public game::Singleton<UnnamedSingleton> {
public:
    static game::SingletonAttribute Attribute() { return game::SingletonAttribute(""); }
};

using SingletonTest = GameTest;

TEST_F(SingletonTest, TheInstanceIsTheObjectFoundInTheScenes) {
    auto* placed = engine::GameObject::Create("Placed")->AddComponent<PlacedSingleton>();
    EXPECT_EQ(PlacedSingleton::Instance(), placed);
    EXPECT_TRUE(PlacedSingleton::Instantiated());
    EXPECT_EQ(placed->awakened, 1);
    EXPECT_FALSE(placed->destroyedItself());
}

TEST_F(SingletonTest, ASecondObjectDestroysItselfWhenCreated) {
    engine::Handle<PlacedSingleton> first =
        engine::GameObject::Create("First")->AddComponent<PlacedSingleton>();
    engine::Handle<PlacedSingleton> second =
        engine::GameObject::Create("Second")->AddComponent<PlacedSingleton>();
    // The duplicate is only marked at this point, so it can still be dereferenced until the Tick
    // below removes it.
    EXPECT_TRUE(second->destroyedItself());
    EXPECT_EQ(second->awakened, 1);  // OnAwake still runs
    Tick();
    EXPECT_FALSE(second);
    EXPECT_EQ(PlacedSingleton::Instance(), first.Get());
}

// The duplicate's end is not the instance's: the live one still reads as found.
TEST_F(SingletonTest, ADuplicateThatDestroysItselfLeavesTheInstanceFound) {
    auto* first = engine::GameObject::Create("First")->AddComponent<PlacedSingleton>();
    // Resolves the instance before the duplicate exists, so the later checks concern an instance
    // that was already found.
    ASSERT_EQ(PlacedSingleton::Instance(), first);
    engine::GameObject::Create("Second")->AddComponent<PlacedSingleton>();
    Tick();
    EXPECT_TRUE(PlacedSingleton::Instantiated());
    EXPECT_EQ(PlacedSingleton::Instance(), first);

    // Destroying the real instance does clear Instantiated(), and at once, with no Tick in
    // between.
    engine::Object::DestroyImmediate(first->gameObject());
    EXPECT_FALSE(PlacedSingleton::Instantiated());
}

TEST_F(SingletonTest, OfTwoCreatedTogetherExactlyOneSurvives) {
    // Built inside one scene, both wake together and see each other.
    engine::SceneManager::RegisterScene(0, "Two", [](engine::Scene&) {
        engine::GameObject::Create("A")->AddComponent<PlacedSingleton>();
        engine::GameObject::Create("B")->AddComponent<PlacedSingleton>();
    });
    engine::SceneManager::LoadScene(0);
    Tick();
    // Which of the two survives is left open; the test requires a single survivor and that
    // Instance() returns that one.
    auto all = engine::FindObjectsOfType<PlacedSingleton>();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(PlacedSingleton::Instance(), all[0]);
}

TEST_F(SingletonTest, DuplicatesFoundOnFirstUseAreDestroyedAtOnce) {
    // The first is inactive while the second wakes, so neither sees the other at creation.
    engine::GameObject* a = engine::GameObject::Create("A");
    a->AddComponent<PlacedSingleton>();
    // Must come before B is created. Waking A again afterwards does not repeat the duplicate
    // check, which is why two components are still alive below.
    a->SetActive(false);
    engine::Handle<PlacedSingleton> b = engine::GameObject::Create("B")->AddComponent<PlacedSingleton>();
    a->SetActive(true);
    ASSERT_EQ(engine::FindObjectsOfType<PlacedSingleton>().size(), 2u);

    // This first call does the clean-up: it keeps A, the earlier object, and destroys B.
    PlacedSingleton* instance = PlacedSingleton::Instance();
    EXPECT_EQ(instance->gameObject(), a);
    EXPECT_FALSE(b);  // immediately, not at the end of the frame
}

TEST_F(SingletonTest, WithNoneInTheScenesTheNamedResourceIsCreated) {
    // The failed lookup must not be remembered, since the same call has to succeed once the prefab
    // is registered.
    EXPECT_EQ(LoadedSingleton::Instance(), nullptr);  // no resource registered yet
    EXPECT_FALSE(LoadedSingleton::Instantiated());

    game::Resources::Register("LoadedSingletonTemplate",
                              std::make_shared<game::Prefab>("Template", [](engine::GameObject& root) {
                                  root.AddComponent<LoadedSingleton>();
                              }));
    LoadedSingleton* created = LoadedSingleton::Instance();
    ASSERT_NE(created, nullptr);
    // The new object is named after the class, not after the prefab's own name "Template".
    EXPECT_EQ(created->gameObject()->name, "LoadedSingleton");
    EXPECT_EQ(LoadedSingleton::Instance(), created);
    EXPECT_EQ(engine::FindObjectsOfType<LoadedSingleton>().size(), 1u);
}

TEST_F(SingletonTest, AFoundInstanceWithTheDontDestroyFlagSurvivesSceneLoads) {
    engine::SceneManager::RegisterScene(0, "First", [](engine::Scene&) {
        engine::GameObject::Create("Kept")->AddComponent<LoadedSingleton>();
        engine::GameObject::Create("Placed")->AddComponent<PlacedSingleton>();
    });
    engine::SceneManager::RegisterScene(1, "Second", [](engine::Scene&) {});
    engine::SceneManager::LoadScene(0);
    // Both instances are resolved before the second load, so the difference in their fate comes
    // from the true flag in LoadedSingleton's attribute.
    engine::Handle<LoadedSingleton> kept = LoadedSingleton::Instance();
    engine::Handle<PlacedSingleton> placed = PlacedSingleton::Instance();

    engine::SceneManager::LoadScene(1);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(placed);
    EXPECT_EQ(PlacedSingleton::Instance(), nullptr);
}

TEST_F(SingletonTest, WithoutANamedResourceNothingIsRememberedAndTheNextUseSearchesAgain) {
    EXPECT_EQ(UnnamedSingleton::Instance(), nullptr);
    // The earlier null result does not stick: an object added later is found by the next call.
    auto* later = engine::GameObject::Create("Later")->AddComponent<UnnamedSingleton>();
    EXPECT_EQ(UnnamedSingleton::Instance(), later);

    engine::Object::DestroyImmediate(later->gameObject());
    EXPECT_FALSE(UnnamedSingleton::Instantiated());
    EXPECT_EQ(UnnamedSingleton::Instance(), nullptr);
}

}  // namespace
}  // namespace game_test
