/*
 * Checks that objects may be created, changed and destroyed from inside lifecycle hooks, and that
 * none outlive the engine. The stress test fills scenes with Chaos components whose hooks pick a
 * random action on a random object from g_made, a list of handles that may have gone empty. A
 * table of cases then has DestroysNow call DestroyImmediate from one chosen hook, reached by
 * different routes. The shutdown test has objects create replacements while the engine is being
 * torn down. Two of the tests compare ObjectRegistry::LiveCount before and after the engine's
 * life.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"

using namespace engine;

namespace {

// Hooks that create, destroy, deactivate, reparent and disable other objects at random,
// so every engine walk (behaviours, children, components, scene roots, sequences,
// delayed calls, destroy queue) sees its container edited under it.
std::vector<Handle<GameObject>> g_made;
// Spawn calls currently nested, since adding a component can run hooks that spawn again.
int g_spawnDepth = 0;
// Checked before each spawn, not after, so the count can end slightly above it.
constexpr size_t kPopulationCap = 1200;  // objects and components

// Returns null when the list is empty or when the chosen handle's object is gone, so callers must
// cope with null.
GameObject* Pick() {
    if (g_made.empty()) return nullptr;
    return g_made[size_t(Random::Range(0, int(g_made.size())))].Get();
}

// Declared early because Chaos spawns from its hooks, while Spawn needs the full Chaos type to add
// it.
GameObject* Spawn(GameObject* parent);

// Scene loads and unloads at most every tenth frame, or the run is all scene building.
int g_lastSceneRequest = -100;
// A true answer also uses up the allowance for ten frames, so call it last in a condition. The
// starting value of -100 lets a request through at frame 0.
bool SceneRequestAllowed() {
    if (Time::frameCount - g_lastSceneRequest < 10) return false;
    g_lastSceneRequest = Time::frameCount;
    return true;
}

class Chaos : public Component {
public:
    void Awake() override {
        if (Random::Range(0, 4) == 0) Spawn(gameObject());
    }
    void OnEnable() override { Act(); }
    void Start() override {
        StartCoroutine(Routine());
        // The delayed calls capture nothing and run the static Act, so they never touch this
        // component's members.
        if (Random::Range(0, 2) == 0) Invoke([] { Act(); }, Random::Range(0.f, 0.1f));
        if (Random::Range(0, 3) == 0) InvokeRepeating([] { Act(); }, 0.f, 0.05f);
        Act();
    }
    void Update() override { Act(); }
    void LateUpdate() override { Act(); }
    void FixedUpdate() override { Act(); }
    // Teardown acts half the time, so spawning from teardown dies out as it would in a game.
    void OnDisable() override {
        if (Random::Range(0, 2)) Act();
    }
    void OnDestroy() override {
        if (Random::Range(0, 2)) Act();
    }

    // The action is always the last thing a hook does: it may take this component with it.
    static void Act() {
        switch (Random::Range(0, 12)) {
            case 0:
            case 1:
                // A null parent makes a root object; that also happens when Pick finds an empty
                // handle.
                Spawn(Random::Range(0, 2) ? Pick() : nullptr);
                break;
            case 2:
                // Pick can be null here and below, so both destroy calls are also exercised with
                // null.
                Object::Destroy(Pick());
                break;
            case 3:
                Object::DestroyImmediate(Pick());
                break;
            case 4:
                if (GameObject* g = Pick()) g->SetActive(!g->activeSelf());
                break;
            case 5:
                // The two picks are independent: the new parent may be the object itself or one of
                // its own descendants, so the engine is also asked for loops. Without a parent the
                // object moves to the root.
                if (GameObject* g = Pick()) {
                    GameObject* p = Pick();
                    g->transform()->SetParent(p ? p->transform() : nullptr, Random::Range(0, 2) == 0);
                }
                break;
            case 6:
                if (GameObject* g = Pick())
                    if (auto* c = g->GetComponent<Chaos>()) c->SetEnabled(!c->enabled());
                break;
            case 7:
                if (GameObject* g = Pick())
                    if (auto* c = g->GetComponent<Chaos>()) Object::Destroy(c);
                break;
            case 8:
                // The delay of up to 0.2 s spans about 12 frames, so the object may already be
                // gone by another route when it comes due.
                if (GameObject* g = Pick()) Object::Destroy(g, Random::Range(0.f, 0.2f));
                break;
            case 9:
                if (GameObject* g = Pick())
                    if (auto* c = g->GetComponent<Chaos>(); c && c->isActiveAndEnabled())
                        c->StopAllCoroutines();
                break;
            case 10:
                if (SceneRequestAllowed())
                    SceneManager::LoadSceneAsync(Random::Range(0, 2), Random::Range(0, 3)
                                                                          ? LoadSceneMode::Additive
                                                                          : LoadSceneMode::Single);
                break;
            case 11:
                // Only asks when more than one scene is there, and tests that first so a refused
                // unload does not use up the allowance.
                if (SceneManager::sceneCount() > 1 && SceneRequestAllowed())
                    SceneManager::UnloadSceneAsync(SceneManager::GetSceneAt(0));
                break;
        }
    }

private:
    // Never finishes by itself. Act may stop coroutines or destroy this very component, so the
    // engine can be asked to end a coroutine while its body is running. Nothing after Act uses a
    // member.
    Coroutine Routine() {
        for (;;) {
            if (Random::Range(0, 2))
                co_await NextFrame{};
            else
                co_await WaitForSeconds{Random::Range(0.f, 0.05f)};
            Act();
        }
    }
};

GameObject* Spawn(GameObject* parent) {
    // Depths 0 to 3 pass, so at most four calls nest. Callers get null when the spawn is refused.
    if (ObjectRegistry::LiveCount() >= kPopulationCap || g_spawnDepth > 3) return nullptr;
    ++g_spawnDepth;
    GameObject* g = GameObject::Create("chaos", parent ? parent->transform() : nullptr);
    g_made.push_back(g);
    Handle<GameObject> h = g;
    g->AddComponent<Chaos>();
    // The hooks that just ran may have destroyed it.
    if (GameObject* still = h.Get(); still && Random::Range(0, 3) == 0) still->AddComponent<Chaos>();
    // There is no return between the increment and this line; one would leave the depth raised and
    // in time block all spawning.
    --g_spawnDepth;
    return h.Get();
}

TEST(LifecycleStressTest, HooksEditingTheWorldMidWalkDoNotCrash) {
    const size_t liveBefore = ObjectRegistry::LiveCount();
    // Fixed seeds repeat the same random choices on each run, and the trace names the seed that
    // failed.
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        // Handles and the last request's frame number belong to the previous seed's engine. An old
        // frame number could hold back scene requests in this run.
        g_made.clear();
        g_lastSceneRequest = -100;
        {
            // Lives in an inner block so that its destructor has run before the counts and handles
            // are checked.
            Engine engine;
            for (int i = 0; i < 2; ++i)
                SceneManager::RegisterScene(i, "Chaos" + std::to_string(i), [](Scene&) {
                    for (int k = 0; k < 10; ++k)
                        Spawn(nullptr);
                });
            SceneManager::LoadScene(0);
            for (int frame = 0; frame < 300; ++frame) {
                engine.Tick(1.f / 60.f);
                // Drops empty handles every 30 frames. Otherwise they pile up and Pick returns
                // null more and more often, leaving the hooks with little to act on.
                if (frame % 30 == 0) std::erase_if(g_made, [](const auto& h) { return !h; });
            }

            // Whatever survived is consistent: live handles point at objects in loaded scenes.
            for (const auto& h : g_made)
                if (GameObject* g = h.Get()) {
                    ASSERT_NE(g->scene(), nullptr);
                    EXPECT_TRUE(g->scene()->isLoaded);
                }
        }
        // The engine took every object it made down with it.
        EXPECT_EQ(ObjectRegistry::LiveCount(), liveBefore);
        // These handles have outlived the engine itself and must still be readable, as empty.
        for (const auto& h : g_made)
            EXPECT_FALSE(h);
    }
}

}  // namespace

// ---------------------------------------------------------------- destroying now from a hook

enum class Hook { Awake, OnEnable, Start, Update, LateUpdate, OnDisable, OnDestroy };
// How the test brings the hook about: by adding the component, by a step after the first tick, or
// by loading a scene.
enum class Via { Create, Activate, SceneLoad, Deactivate, Destroy, DestroyOther };

// Destroys its own object (or that object's parent) at once from one hook, once.
class DestroysNow : public Component {
public:
    DestroysNow(Hook hook, bool parent) : hook_(hook), parent_(parent) {}
    void Awake() override { Fire(Hook::Awake); }
    void OnEnable() override { Fire(Hook::OnEnable); }
    void Start() override { Fire(Hook::Start); }
    void Update() override { Fire(Hook::Update); }
    void LateUpdate() override { Fire(Hook::LateUpdate); }
    void OnDisable() override { Fire(Hook::OnDisable); }
    void OnDestroy() override { Fire(Hook::OnDestroy); }

private:
    // fired_ is set before the destroy, because destroying can run this component's hooks again
    // from inside the call. Nothing follows the destroy, as this object may no longer exist by
    // then.
    void Fire(Hook h) {
        if (h != hook_ || fired_) return;
        fired_ = true;
        GameObject* target = parent_ ? gameObject()->parent() : gameObject();
        Object::DestroyImmediate(target);
    }
    Hook hook_;
    bool parent_;
    bool fired_ = false;
};

// A second behaviour after it on the same object, so the engine has more to walk.
class Bystander : public Component {};

struct NowCase {
    // Becomes part of the test's name, so it must be unique and use only letters, digits and
    // underscores.
    std::string name;
    Hook hook;
    bool parent;
    Via via;
};
// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const NowCase& c, std::ostream* os) {
    *os << c.name;
}

class DestroyNowFromHookTest : public ::testing::TestWithParam<NowCase> {};

TEST_P(DestroyNowFromHookTest, TargetIsGoneByTheEndOfTheFrameWithoutACrash) {
    const NowCase& c = GetParam();
    Engine engine;
    // Capture starts before anything is built, since in the Create cases the hook can fire inside
    // build.
    Debug::StartCapture();
    Handle<GameObject> parent, child;
    // Makes p, its child k and a grandchild. The component goes on k, so parent cases destroy the
    // object above it. The handles are set before the component is added, because its hooks may
    // already ask for a destroy.
    auto build = [&] {
        GameObject* p = GameObject::Create("p");
        GameObject* k = GameObject::Create("k", p->transform());
        GameObject::Create("grandchild", k->transform());
        parent = p;
        child = k;
        // Switched off before the component is added, so that Awake and OnEnable are left for the
        // later SetActive(true).
        if (c.via == Via::Activate) p->SetActive(false);
        k->AddComponent<DestroysNow>(c.hook, c.parent);
        if (GameObject* still = child.Get()) still->AddComponent<Bystander>();
    };
    if (c.via == Via::SceneLoad) {
        SceneManager::RegisterScene(0, "Level", [&](Scene&) { build(); });
        SceneManager::LoadScene(0);
    } else {
        build();
    }
    engine.Tick(1.f / 60.f);
    switch (c.via) {
        case Via::Activate:
            if (GameObject* p = parent.Get()) p->SetActive(true);
            break;
        case Via::Deactivate:
            if (GameObject* p = parent.Get()) p->SetActive(false);
            break;
        case Via::Destroy:
            if (GameObject* k = child.Get()) Object::Destroy(k);
            break;
        case Via::DestroyOther:
            // Destroys the component alone. k would stay, but the hook then destroys its parent,
            // which takes k along.
            if (GameObject* k = child.Get()) Object::Destroy(k->GetComponent<DestroysNow>());
            break;
        default:
            break;
    }
    // Two frames leave room for a queued destroy whose OnDestroy asks for another one that is
    // itself put off.
    engine.Tick(1.f / 60.f);
    engine.Tick(1.f / 60.f);
    // Mid-activation or mid-destruction the engine defers the call and says so; elsewhere it is immediate.
    const bool deferred = c.hook == Hook::Awake || c.hook == Hook::OnEnable || c.hook == Hook::OnDisable ||
                          c.hook == Hook::OnDestroy;
    // Checks both directions: the message must appear for the four deferred hooks and must not
    // appear for Start, Update and LateUpdate.
    EXPECT_EQ(Debug::CapturedContains("DestroyImmediate is not allowed"), deferred);
    Debug::StopCapture();
    // Holds for every case, since k is either the target itself or a child of it.
    EXPECT_FALSE(child);
    if (c.parent) {
        EXPECT_FALSE(parent);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DestroyNowFromHookTest,
    ::testing::Values(NowCase{"AwakeSelf", Hook::Awake, false, Via::Create},
                      NowCase{"AwakeParent", Hook::Awake, true, Via::Create},
                      NowCase{"OnEnableSelf", Hook::OnEnable, false, Via::Create},
                      NowCase{"OnEnableParentOnActivate", Hook::OnEnable, true, Via::Activate},
                      NowCase{"AwakeSelfOnActivate", Hook::Awake, false, Via::Activate},
                      NowCase{"AwakeParentOnSceneLoad", Hook::Awake, true, Via::SceneLoad},
                      NowCase{"OnEnableSelfOnSceneLoad", Hook::OnEnable, false, Via::SceneLoad},
                      NowCase{"StartSelf", Hook::Start, false, Via::Create},
                      NowCase{"UpdateParent", Hook::Update, true, Via::Create},
                      NowCase{"LateUpdateSelf", Hook::LateUpdate, false, Via::Create},
                      NowCase{"OnDisableParentOnDeactivate", Hook::OnDisable, true, Via::Deactivate},
                      NowCase{"OnDisableSelfOnDeactivate", Hook::OnDisable, false, Via::Deactivate},
                      NowCase{"OnDestroyParentWhenDestroyed", Hook::OnDestroy, true, Via::Destroy},
                      NowCase{"OnDestroyParentWhenComponentDestroyed", Hook::OnDestroy, true,
                              Via::DestroyOther}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------- shutdown

// Spawns a replacement when it goes, as a pooled effect or a respawner might.
class Respawns : public Component {
public:
    // The count is shared by all instances, so the chain ends. With two components at the start,
    // the first two destroys spawn replacements (counts 1 and 2), and destroying those brings it
    // to 3 and 4 with no further spawn.
    void OnDestroy() override {
        if (++spawned_ < 3) GameObject::Create("again")->AddComponent<Respawns>();
    }
    static inline int spawned_ = 0;
};

TEST(LifecycleShutdownTest, ObjectsSpawnedWhileTheEngineShutsDownGoWithIt) {
    const size_t liveBefore = ObjectRegistry::LiveCount();
    // The static count outlives a test, so it is cleared for repeated runs in one process.
    Respawns::spawned_ = 0;
    {
        Engine engine;
        GameObject* kept = GameObject::Create("kept");
        kept->AddComponent<Respawns>();
        // One object is marked to survive scene loads and one is not, so shutdown has to clear
        // both kinds.
        Object::DontDestroyOnLoad(kept);
        GameObject::Create("plain")->AddComponent<Respawns>();
        engine.Tick(1.f / 60.f);
    }
    // Two objects were made here, so a count of 3 means that at least one replacement was itself
    // destroyed.
    EXPECT_GE(Respawns::spawned_, 3);
    EXPECT_EQ(ObjectRegistry::LiveCount(), liveBefore);
}
