/*
 * Checks how scenes are loaded, unloaded and replaced by driving a live engine one frame at a
 * time. The fixture registers three build indices whose builders create one named root, so a test
 * can tell from object names which builders have run. Synchronous loads take effect at once, while
 * asynchronous requests return an operation that finishes in a later Frame(). The tests therefore
 * check the scene list before and after a tick. Handles taken before an unload show afterwards
 * whether the objects were really destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"

using namespace engine;

namespace {

// Three scenes, each building one root named after itself.
class SceneManagerTest : public ::testing::Test {
protected:
    // Built with the fixture and so before SetUp, which means an engine exists by the time the
    // scenes are registered.
    Engine engine;

    // The builder lambda owns its name as a std::string and appends "Root" when the scene is
    // built, so loading index 1 creates "MenuRoot".
    void SetUp() override {
        for (auto [index, name] : {std::pair{0, "Boot"}, std::pair{1, "Menu"}, std::pair{2, "Level"}})
            SceneManager::RegisterScene(index, name,
                                        [n = std::string(name)](Scene&) { GameObject::Create(n + "Root"); });
    }
    void Frame() { engine.Tick(1.f / 60.f); }

    // Names come back in GetSceneAt order, so comparing with a vector checks the order of the
    // scenes as well as which are loaded.
    std::vector<std::string> Loaded() const {
        std::vector<std::string> names;
        for (int i = 0; i < SceneManager::sceneCount(); ++i)
            names.push_back(SceneManager::GetSceneAt(i)->name);
        return names;
    }
};

TEST_F(SceneManagerTest, BuildSettingsCountAndRegisteredNames) {
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
    // A synchronous load has already run its builder on return, so the root can be inspected
    // without a Frame().
    Scene* s = SceneManager::LoadScene(2);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->name, "Level");
    EXPECT_EQ(s->buildIndex, 2);
    EXPECT_TRUE(s->isLoaded);
    ASSERT_EQ(s->rootCount(), 1);
    EXPECT_EQ(s->GetRootGameObjects()[0]->name, "LevelRoot");
    EXPECT_EQ(s->GetRootGameObjects()[0]->scene(), s);
}

TEST_F(SceneManagerTest, AdditiveLoadCompletesOnALaterFrame) {
    SceneManager::LoadScene(0);
    auto op = SceneManager::LoadSceneAsync(1, LoadSceneMode::Additive);
    ASSERT_NE(op, nullptr);
    EXPECT_FALSE(op->isDone);
    // A pending load is neither listed nor built: the count stays at one scene and MenuRoot does
    // not exist until the tick.
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Boot"}));
    EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr);

    bool completed = false;
    // The callback copies the operation's own isDone, so completed becomes true only if the flag
    // was set before the callback ran.
    op->OnCompleted([&](AsyncOperation& o) { completed = o.isDone; });
    Frame();
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(completed);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Boot", "Menu"}));
    EXPECT_NE(GameObject::Find("BootRoot"), nullptr);
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
    // The first scene stays the active one.
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "Boot");
}

TEST_F(SceneManagerTest, LoadRequestedInsideAFrameWaitsForTheNext) {
    SceneManager::LoadScene(0);
    std::shared_ptr<AsyncOperation> op;
    // A zero-delay timer fires inside the first Frame(), so the request is made in mid-frame. That
    // same frame must leave it pending, and the second one completes it.
    Timer::After(0.f, [&] { op = SceneManager::LoadSceneAsync(1, LoadSceneMode::Additive); });
    Frame();
    ASSERT_NE(op, nullptr);
    EXPECT_FALSE(op->isDone);
    Frame();
    EXPECT_TRUE(op->isDone);
}

TEST_F(SceneManagerTest, UnloadRemovesTheSceneAndItsObjects) {
    SceneManager::LoadScene(0);
    SceneManager::LoadScene(1, LoadSceneMode::Additive);
    SceneManager::LoadScene(2, LoadSceneMode::Additive);
    Scene* menu = SceneManager::GetSceneAt(1);
    // A handle tests false once its object is destroyed, so it can be checked after the unload
    // where a raw pointer could not.
    Handle<GameObject> menuRoot = GameObject::Find("MenuRoot");
    ASSERT_TRUE(menuRoot);

    auto op = SceneManager::UnloadSceneAsync(menu);
    ASSERT_NE(op, nullptr);
    EXPECT_FALSE(op->isDone);
    // The request alone removes nothing: the scene still counts until the next tick.
    EXPECT_EQ(SceneManager::sceneCount(), 3);
    Frame();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Boot", "Level"}));
    EXPECT_FALSE(menuRoot);
    // The record outlives the unload.
    EXPECT_FALSE(menu->isLoaded);
    EXPECT_EQ(SceneManager::GetSceneByBuildIndex(1), nullptr);

    // Here 2 is a build index, not a place in the list: Level now stands at position 1, after
    // Boot.
    auto byIndex = SceneManager::UnloadSceneAsync(2);
    Frame();
    ASSERT_NE(byIndex, nullptr);
    EXPECT_TRUE(byIndex->isDone);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Boot"}));
}

TEST_F(SceneManagerTest, SingleLoadReplacesEveryOtherScene) {
    SceneManager::LoadScene(0);
    SceneManager::LoadScene(1, LoadSceneMode::Additive);
    GameObject* kept = GameObject::Create("Kept");
    Object::DontDestroyOnLoad(kept);
    Handle<GameObject> bootRoot = GameObject::Find("BootRoot");

    auto op = SceneManager::LoadSceneAsync(2, LoadSceneMode::Single);
    // Both old scenes remain until the tick, and the scene holding the kept object is not included
    // in the count.
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    Frame();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Level"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "Level");
    EXPECT_FALSE(bootRoot);
    EXPECT_EQ(GameObject::Find("Kept"), kept);
    EXPECT_EQ(kept->scene()->name, "DontDestroyOnLoad");
}

TEST_F(SceneManagerTest, ObjectsMadeWithoutASceneJoinTheFirstLoad) {
    GameObject* early = GameObject::Create("Early");
    // Creating an object with no scene loaded brings a scene into being to hold it. The single
    // load then replaces that scene, which is why the early object dies.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    Handle<GameObject> h = early;
    SceneManager::LoadSceneAsync(0, LoadSceneMode::Single);
    Frame();
    EXPECT_FALSE(h);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Boot"}));
}

TEST_F(SceneManagerTest, BadRequestsLogAndChangeNothing) {
    SceneManager::LoadScene(0);
    Debug::StartCapture();
    EXPECT_EQ(SceneManager::LoadSceneAsync(7), nullptr);
    EXPECT_TRUE(Debug::CapturedContains("build index 7"));
    EXPECT_EQ(SceneManager::LoadScene(-1), nullptr);
    // Build index 2 is registered but not loaded, so this is refused for a different reason from
    // index 7, which is not registered.
    EXPECT_EQ(SceneManager::UnloadSceneAsync(2), nullptr);
    EXPECT_TRUE(Debug::CapturedContains("not loaded"));
    EXPECT_EQ(SceneManager::GetSceneAt(5), nullptr);
    EXPECT_TRUE(Debug::CapturedContains("GetSceneAt(5)"));
    Debug::StopCapture();
    // A tick follows the refusals so that a request queued by mistake would show up in the scene
    // list.
    Frame();
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Boot"}));
}

// A teardown hook that spawns (an effect, a sound) must not leave the object in a scene
// that is gone, where it would go on updating unseen.
class SpawnOnDestroy : public Component {
public:
    void OnDestroy() override { GameObject::Create("Debris")->AddComponent<Counter>(); }
    class Counter : public Component {
    public:
        void Update() override { ++updates; }
        // Static, so it outlasts the component and the engine; the test sets it to zero before
        // use.
        static inline int updates = 0;
    };
};

TEST_F(SceneManagerTest, ObjectSpawnedDuringUnloadDoesNotOutliveTheScene) {
    SceneManager::LoadScene(0);
    GameObject::Create("Spawner")->AddComponent<SpawnOnDestroy>();
    SpawnOnDestroy::Counter::updates = 0;
    SceneManager::LoadSceneAsync(1, LoadSceneMode::Single);
    // The first frame swaps the scenes and runs OnDestroy; the second would give surviving debris
    // a chance to update.
    Frame();
    Frame();
    GameObject* debris = GameObject::Find("Debris");
    if (debris) {
        // Kept only if it lives in a loaded scene like any other object.
        EXPECT_TRUE(debris->scene()->isLoaded);
    } else {
        EXPECT_EQ(SpawnOnDestroy::Counter::updates, 0);
    }
    const size_t live = ObjectRegistry::LiveCount();
    size_t reachable = 0;
    // Counts each visited object as one plus its components and compares the sum with the
    // registry. An object still registered but no longer reached by the walk would make live the
    // larger number.
    engine.ForEachGameObject([&](GameObject* g) { reachable += g->components().size() + 1; }, true);
    EXPECT_EQ(live, reachable);
}

}  // namespace
