/*
 * Runs small scripted scenes through a real engine and compares the complete order of component
 * hooks with a list written by hand. A scenario builds its objects through World, their Probe
 * components append to g_journal as the engine calls them, and the parameterised test compares the
 * journal for exact equality, so an extra, missing or misplaced hook fails. The journal is shared
 * state, so the tests that use it clear it before building an engine and again afterwards. Later
 * tests check which frame hooks a component type is walked for, both at compile time and in a
 * tick, and how an engine looks up its modules.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"

using namespace engine;

namespace {

// Every hook of every probe lands here as "<Hook> <object name>", interleaved with the
// driver's own marks ("tick" before each frame), so one list shows the whole order.
std::vector<std::string> g_journal;

// Callbacks run after the hook has been noted, so whatever a callback causes appears in the
// journal behind the hook that caused it. FixedUpdate is not overridden, so fixed steps leave no
// trace in the scenarios.
class Probe : public Component {
public:
    std::function<void(Probe&)> onStart;
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onDestroy;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        // Invoking an empty std::function throws, so a probe without a callback needs this test.
        if (onStart) onStart(*this);
    }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override {
        // The note reads the name through gameObject(), so the object must still be reachable from
        // its component while OnDestroy runs.
        Note("OnDestroy");
        if (onDestroy) onDestroy(*this);
    }

    // Notes every frame it is resumed, to show whether it keeps running.
    Coroutine Ticker() {
        // The wait comes before the note, so a coroutine started between frames writes its first
        // "step" inside the next frame. The loop has no exit of its own.
        for (;;) {
            co_await NextFrame{};
            Note("step");
        }
    }

private:
    void Note(const char* hook) { g_journal.push_back(std::string(hook) + " " + gameObject()->name); }
};

// Callbacks may capture the World by reference and stay in the engine after the scenario returns.
// The test destroys the World before the Engine, so a hook that runs during engine teardown must
// not use a captured World.
struct World {
    Engine& engine;

    // Under an active parent, or none, the probe is awoken inside AddComponent, so "Awake" and
    // "OnEnable" are in the journal before this returns. Under an inactive parent neither is noted
    // until activation, and inside a scene builder both wait for the builder to finish.
    Probe* Make(const std::string& name, GameObject* parent = nullptr) {
        auto* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
        return go->AddComponent<Probe>();
    }
    GameObject* Plain(const std::string& name, GameObject* parent = nullptr) {
        return GameObject::Create(name, parent ? parent->transform() : nullptr);
    }
    // The mark goes in first, so hooks listed after a "tick" belong to that frame up to the next
    // mark. Scenarios also count on Time::frameCount being 1 during the first tick of a new
    // engine.
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Mark("tick");
            engine.Tick(1.f / 60.f);
        }
    }
    void Mark(const std::string& text) { g_journal.push_back(text); }
    // Never awoken until activated.
    Probe* MakeInactive(const std::string& name) {
        GameObject* go = Plain(name);
        // Deactivating has to come before AddComponent. The other way round, the probe would note
        // Awake and OnEnable at once and then OnDisable.
        go->SetActive(false);
        return go->AddComponent<Probe>();
    }
    // Scene 1: one active probe "s" and one inactive probe "off", with marks around the build.
    void RegisterLevel() {
        // Registering only stores the builder, and the marks appear when a load runs it. It
        // captures this, so the World must still exist at that time.
        SceneManager::RegisterScene(1, "Level", [this](Scene&) {
            Mark("build begin");
            Make("s");
            // Creating the object active and then switching it off leaves no hooks here, because
            // awakening waits until the builder has returned. By then "off" is inactive, so "s"
            // alone is awoken.
            Make("off")->gameObject()->SetActive(false);
            Mark("build end");
        });
    }
};

// The name also becomes the test's name, so it must be unique and hold only letters, digits or
// underscores, as GoogleTest requires.
struct Scenario {
    std::string name;
    std::function<void(World&)> run;
    std::vector<std::string> expected;
};
// GoogleTest finds this through argument-dependent lookup. Without it, a failing test would print
// its parameter as raw bytes.
void PrintTo(const Scenario& s, std::ostream* os) {
    *os << s.name;
}

const std::vector<Scenario> kScenarios = {
    {"ActiveObject",
     [](World& w) {
         w.Make("a");
         w.Tick(3);
     },
     {"Awake a", "OnEnable a",                        //
      "tick", "Start a", "Update a", "LateUpdate a",  //
      "tick", "Update a", "LateUpdate a",             //
      "tick", "Update a", "LateUpdate a"}},

    {"CreatedUnderInactiveParent",
     [](World& w) {
         GameObject* p = w.Plain("p");
         // The child's own active flag stays on, and the inactive parent alone holds back its
         // Awake. Activating the parent runs Awake and OnEnable inside the SetActive call, before
         // the next "tick", while Start still waits for the frame.
         p->SetActive(false);
         w.Make("c", p);
         w.Tick();
         w.Mark("activate");
         p->SetActive(true);
         w.Tick();
     },
     {"tick",                               //
      "activate", "Awake c", "OnEnable c",  //
      "tick", "Start c", "Update c", "LateUpdate c"}},

    {"DeactivateParentStopsChildrenToo",
     [](World& w) {
         Probe* p = w.Make("p");
         w.Make("c", p->gameObject());
         w.Tick();
         w.Mark("deactivate");
         // Both OnDisable hooks run inside this call, parent first, and the two following frames
         // add nothing but their marks.
         p->gameObject()->SetActive(false);
         w.Tick(2);
     },
     {"Awake p", "OnEnable p", "Awake c", "OnEnable c",                                      //
      "tick", "Start p", "Start c", "Update p", "Update c", "LateUpdate p", "LateUpdate c",  //
      "deactivate", "OnDisable p", "OnDisable c",                                            //
      "tick", "tick"}},

    {"ReactivateRunsOnEnableOnly",
     [](World& w) {
         Probe* a = w.Make("a");
         w.Tick();
         a->gameObject()->SetActive(false);
         w.Tick();
         w.Mark("reactivate");
         // Awake and Start happen once in a component's life. Coming back adds one OnEnable, and
         // the next frame goes straight to Update with no second Start.
         a->gameObject()->SetActive(true);
         w.Tick();
     },
     {"Awake a", "OnEnable a",                        //
      "tick", "Start a", "Update a", "LateUpdate a",  //
      "OnDisable a", "tick",                          //
      "reactivate", "OnEnable a",                     //
      "tick", "Update a", "LateUpdate a"}},

    {"ComponentDisableKeepsCoroutines",
     [](World& w) {
         Probe* a = w.Make("a");
         // The coroutine resumes between Update and LateUpdate. Switching off the component
         // removes those two hooks from the second frame, yet "step a" is still there, so resuming
         // must not depend on the enabled flag.
         a->StartCoroutine(a->Ticker());
         w.Tick();
         w.Mark("disable");
         a->SetEnabled(false);
         w.Tick();
         w.Mark("enable");
         a->SetEnabled(true);
         w.Tick();
     },
     {"Awake a", "OnEnable a",                                  //
      "tick", "Start a", "Update a", "step a", "LateUpdate a",  //
      "disable", "OnDisable a",                                 //
      "tick", "step a",                                         //
      "enable", "OnEnable a",                                   //
      "tick", "Update a", "step a", "LateUpdate a"}},

    {"DestroyWaitsForEndOfFrame",
     [](World& w) {
         Probe* a = w.Make("a");
         Probe* b = w.Make("b");
         Handle<GameObject> target = a->gameObject();
         // The request comes from b in frame 2, after a has already had its Update. Object a still
         // gets its LateUpdate, and its OnDisable and OnDestroy follow the last LateUpdate of that
         // frame. The frame test also keeps the callback from touching the destroyed target in
         // frame 3.
         b->onUpdate = [target](Probe&) {
             if (Time::frameCount == 2) Object::Destroy(target.Get());
         };
         w.Tick(3);
     },
     {"Awake a",      "OnEnable a",   "Awake b",      "OnEnable b",  //
      "tick",         "Start a",      "Start b",      "Update a",
      "Update b",     "LateUpdate a", "LateUpdate b",  //
      "tick",         "Update a",     "Update b",     "LateUpdate a",
      "LateUpdate b", "OnDisable a",  "OnDestroy a",  //
      "tick",         "Update b",     "LateUpdate b"}},

    {"DestroyImmediateRunsAtOnce",
     [](World& w) {
         Probe* a = w.Make("a");
         w.Tick();
         w.Mark("destroy");
         // Unlike Destroy, this runs OnDisable and OnDestroy before it returns, which is why both
         // stand between the two marks.
         Object::DestroyImmediate(a->gameObject());
         w.Mark("returned");
         w.Tick();
     },
     {"Awake a", "OnEnable a",                        //
      "tick", "Start a", "Update a", "LateUpdate a",  //
      "destroy", "OnDisable a", "OnDestroy a", "returned", "tick"}},

    {"DestroyingParentDestroysChildren",
     [](World& w) {
         Probe* p = w.Make("p");
         w.Make("c", p->gameObject());
         w.Tick();
         w.Mark("destroy");
         // Called between frames, Destroy still leaves parent and child one whole frame of Update
         // and LateUpdate before they go. Teardown then runs in two passes, OnDisable for p and c,
         // followed by OnDestroy for p and c, rather than finishing one object before the next.
         Object::Destroy(p->gameObject());
         w.Tick(2);
     },
     {"Awake p",      "OnEnable p",   "Awake c",     "OnEnable c",  //
      "tick",         "Start p",      "Start c",     "Update p",     "Update c",
      "LateUpdate p", "LateUpdate c",                                                 //
      "destroy",                                                                      //
      "tick",         "Update p",     "Update c",    "LateUpdate p", "LateUpdate c",  //
      "OnDisable p",  "OnDisable c",  "OnDestroy p", "OnDestroy c",                   //
      "tick"}},

    {"SceneLoadAwakensAfterBuilder",
     [](World& w) {
         w.RegisterLevel();
         Probe* a = w.Make("a");
         a->onUpdate = [](Probe&) {
             // The request is made in frame 1 and carried out at the beginning of frame 2, ahead
             // of the Start pass. That is why "s" is built, awoken, started and updated in one
             // frame. The frame test stops a from asking for the scene again in frame 2.
             if (Time::frameCount == 1) SceneManager::LoadSceneAsync(1, LoadSceneMode::Additive);
         };
         w.Tick(2);
     },
     {"Awake a", "OnEnable a",                                      //
      "tick", "Start a", "Update a", "LateUpdate a",                //
      "tick", "build begin", "build end", "Awake s", "OnEnable s",  //
      "Start s", "Update a", "Update s", "LateUpdate a", "LateUpdate s"}},

    {"SceneUnloadDestroysItsObjects",
     [](World& w) {
         w.RegisterLevel();
         // LoadScene builds and awakens the scene before it returns, so its hooks come before the
         // first "tick". UnloadSceneAsync waits for the next frame but acts before the Update
         // walk, so "s" gets no Update in the frame that removes it.
         SceneManager::LoadScene(1, LoadSceneMode::Single);
         w.Tick();
         w.Mark("unload");
         SceneManager::UnloadSceneAsync(1);
         w.Tick(2);
     },
     {"build begin", "build end", "Awake s", "OnEnable s",  //
      "tick", "Start s", "Update s", "LateUpdate s",        //
      "unload",                                             //
      "tick", "OnDisable s", "OnDestroy s",                 //
      "tick"}},

    {"DontDestroyOnLoadSurvivesSingleLoad",
     [](World& w) {
         w.RegisterLevel();
         Probe* kept = w.Make("k");
         // The Single load removes x before the builder runs and leaves k alone. Neither had
         // started when the load was requested, so x goes without a Start, while k starts in the
         // same frame as "s" and ahead of it, having been created first.
         Object::DontDestroyOnLoad(kept->gameObject());
         w.Make("x");
         w.Mark("load");
         SceneManager::LoadSceneAsync(1, LoadSceneMode::Single);
         w.Tick();
     },
     {"Awake k", "OnEnable k", "Awake x", "OnEnable x",     //
      "load",                                               //
      "tick", "OnDisable x", "OnDestroy x",                 //
      "build begin", "build end", "Awake s", "OnEnable s",  //
      "Start k", "Start s", "Update k", "Update s", "LateUpdate k", "LateUpdate s"}},

    {"CreatedInUpdateStartsNextFrame",
     [](World& w) {
         Probe* a = w.Make("a");
         a->onUpdate = [&w](Probe&) {
             // The new probe is awoken in the middle of a's Update, but it gets no LateUpdate in
             // that frame because it has not started. Its Start leads the next frame, followed by
             // its first Update and LateUpdate.
             if (Time::frameCount == 1) w.Make("n");
         };
         w.Tick(2);
     },
     {"Awake a", "OnEnable a",                                                 //
      "tick", "Start a", "Update a", "Awake n", "OnEnable n", "LateUpdate a",  //
      "tick", "Start n", "Update a", "Update n", "LateUpdate a", "LateUpdate n"}},

    {"DestroyedInAnothersUpdateGetsNoMoreHooks",
     [](World& w) {
         Probe* a = w.Make("a");
         Probe* b = w.Make("b");
         Handle<GameObject> target = b->gameObject();
         a->onUpdate = [target](Probe&) {
             // Here b disappears while the Update walk has yet to reach it, so the walk must cope
             // with a component removed ahead of it. In frame 2 b gets OnDisable and OnDestroy in
             // place of Update and LateUpdate.
             if (Time::frameCount == 2) Object::DestroyImmediate(target.Get());
         };
         w.Tick(3);
     },
     {"Awake a", "OnEnable a", "Awake b", "OnEnable b",                                      //
      "tick", "Start a", "Start b", "Update a", "Update b", "LateUpdate a", "LateUpdate b",  //
      "tick", "Update a", "OnDisable b", "OnDestroy b", "LateUpdate a",                      //
      "tick", "Update a", "LateUpdate a"}},

    {"DisabledInAnEarlierUpdateIsSkippedThisFrame",
     [](World& w) {
         Probe* a = w.Make("a");
         Probe* b = w.Make("b");
         Probe* c = w.Make("c");
         Handle<Probe> hb = b, hc = c;
         a->onUpdate = [hb, hc](Probe&) {
             if (Time::frameCount != 2) return;
             // Disabling the component and deactivating the object are two routes to one result:
             // OnDisable at once, then no Update or LateUpdate in this frame, though both
             // components were due for them when the frame began.
             hb->SetEnabled(false);
             hc->gameObject()->SetActive(false);
         };
         w.Tick(2);
     },
     {"Awake a",  "OnEnable a",   "Awake b",      "OnEnable b",   "Awake c",     "OnEnable c",  //
      "tick",     "Start a",      "Start b",      "Start c",      "Update a",    "Update b",
      "Update c", "LateUpdate a", "LateUpdate b", "LateUpdate c",  //
      "tick",     "Update a",     "OnDisable b",  "OnDisable c",  "LateUpdate a"}},

    // Starts go in creation order, whatever order the components became due in.
    {"StartsFollowCreationOrder",
     [](World& w) {
         Probe* old = w.MakeInactive("old");
         Probe* a = w.Make("a");
         Handle<GameObject> hold = old->gameObject();
         // In frame 1 "new" becomes due before "old", yet frame 2 starts "old" first. Update and
         // LateUpdate keep the same order, old, a, new, because "old" holds its place from the
         // moment it was created, even while inactive.
         a->onUpdate = [&w, hold](Probe&) {
             if (Time::frameCount != 1) return;
             w.Make("new");
             hold->SetActive(true);
         };
         w.Tick(2);
     },
     {"Awake a", "OnEnable a",                                                                  //
      "tick", "Start a", "Update a", "Awake new", "OnEnable new", "Awake old", "OnEnable old",  //
      "LateUpdate a",                                                                           //
      "tick", "Start old", "Start new", "Update old", "Update a", "Update new", "LateUpdate old",
      "LateUpdate a", "LateUpdate new"}},

    // Within the Start pass: what a Start makes due after itself starts in the same pass, what it makes
    // due before itself waits for the next frame.
    {"StartMakesOthersDue",
     [](World& w) {
         Probe* early = w.MakeInactive("early");
         Probe* a = w.Make("a");
         Probe* late = w.MakeInactive("late");
         Handle<GameObject> he = early->gameObject(), hl = late->gameObject();
         // Creation order is early, a, late, made. While a is starting, early lies behind the pass
         // and late and made lie ahead, so those two start in frame 1 and early starts in frame 2.
         // Although already enabled, early also gets no Update or LateUpdate in frame 1, since
         // both need a finished Start.
         a->onStart = [&w, he, hl](Probe&) {
             he->SetActive(true);
             hl->SetActive(true);
             w.Make("made");
         };
         w.Tick(2);
     },
     {"Awake a",
      "OnEnable a",  //
      "tick",
      "Start a",
      "Awake early",
      "OnEnable early",
      "Awake late",
      "OnEnable late",
      "Awake made",
      "OnEnable made",
      "Start late",
      "Start made",
      "Update a",
      "Update late",
      "Update made",
      "LateUpdate a",
      "LateUpdate late",
      "LateUpdate made",  //
      "tick",
      "Start early",
      "Update early",
      "Update a",
      "Update late",
      "Update made",
      "LateUpdate early",
      "LateUpdate a",
      "LateUpdate late",
      "LateUpdate made"}},

    {"DisabledBeforeItsStartStartsOnceEnabled",
     [](World& w) {
         Probe* a = w.Make("a");
         // Disabling before the first frame postpones the Start without losing it. Frame 1 is
         // empty, enabling notes a second OnEnable, and Start arrives with the next frame.
         a->SetEnabled(false);
         w.Tick();
         w.Mark("enable");
         a->SetEnabled(true);
         w.Tick();
     },
     {"Awake a", "OnEnable a", "OnDisable a",  //
      "tick",                                  //
      "enable", "OnEnable a",                  //
      "tick", "Start a", "Update a", "LateUpdate a"}},

    // A component waiting for its Start, destroyed meanwhile: never started, and nothing is left behind.
    {"DestroyedWhileDueNeverStarts",
     [](World& w) {
         Probe* early = w.MakeInactive("early");
         Probe* a = w.Make("a");
         Probe* b = w.Make("b");
         Probe* gone = w.Make("gone");
         Handle<GameObject> he = early->gameObject(), hg = gone->gameObject();
         a->onStart = [he](Probe&) { he->SetActive(true); };
         // The two victims are waiting in different places: early lies behind the pass and is due
         // next frame, while gone is still ahead in the running pass. Both must be dropped, so
         // frame 2 holds hooks of a and b alone.
         b->onStart = [he, hg](Probe&) {
             Object::DestroyImmediate(he.Get());
             Object::DestroyImmediate(hg.Get());
         };
         w.Tick(2);
     },
     {"Awake a",        "OnEnable a",      "Awake b",         "OnEnable b",
      "Awake gone",     "OnEnable gone",  //
      "tick",           "Start a",         "Awake early",     "OnEnable early",
      "Start b",        "OnDisable early", "OnDestroy early", "OnDisable gone",
      "OnDestroy gone", "Update a",        "Update b",        "LateUpdate a",
      "LateUpdate b",  //
      "tick",           "Update a",        "Update b",        "LateUpdate a",
      "LateUpdate b"}},

    // Enabled from another's Update: one still ahead of the walk runs this frame, one behind waits.
    {"EnabledDuringTheWalkRunsOnlyIfAhead",
     [](World& w) {
         Probe* a = w.Make("a");
         Probe* b = w.Make("b");
         Probe* c = w.Make("c");
         w.Tick();
         a->SetEnabled(false);
         c->SetEnabled(false);
         // The done flag lives in the copy of the lambda held by onUpdate, so it lasts from one
         // frame to the next. In frame 2 the walk has passed a, which misses Update but still gets
         // LateUpdate, as that walk begins after both were enabled. The raw pointers hold because
         // nothing is destroyed in this scenario.
         b->onUpdate = [a, c, done = false](Probe&) mutable {
             if (done) return;
             done = true;
             a->SetEnabled(true);
             c->SetEnabled(true);
         };
         w.Tick(2);
     },
     {"Awake a",      "OnEnable a",   "Awake b",      "OnEnable b",   "Awake c",      "OnEnable c",  //
      "tick",         "Start a",      "Start b",      "Start c",      "Update a",     "Update b",
      "Update c",     "LateUpdate a", "LateUpdate b", "LateUpdate c", "OnDisable a",  "OnDisable c",  //
      "tick",         "Update b",     "OnEnable a",   "OnEnable c",   "Update c",     "LateUpdate a",
      "LateUpdate b", "LateUpdate c",  //
      "tick",         "Update a",     "Update b",     "Update c",     "LateUpdate a", "LateUpdate b",
      "LateUpdate c"}},
};

class LifecycleTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(LifecycleTest, HooksRunInOrder) {
    g_journal.clear();
    {
        Engine engine;
        World world{engine};
        GetParam().run(world);
        // The comparison stands inside the engine's scope, so hooks caused by tearing the engine
        // down cannot reach it. The clear after the scope drops whatever they may have added.
        EXPECT_EQ(g_journal, GetParam().expected);
    }
    g_journal.clear();
}

// The name generator labels each test with its scenario's name. Without it GoogleTest would number
// them by index.
INSTANTIATE_TEST_SUITE_P(Scenarios, LifecycleTest, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return info.param.name; });

// Each frame hook walks only the components whose class overrides it, read from the concrete type.
class Noter : public Component {
protected:
    void Note(const char* hook) { g_journal.push_back(std::string(hook) + " " + gameObject()->name); }
};
class LateOnly : public Noter {
public:
    void LateUpdate() override { Note("LateUpdate"); }
};
class FixedOnly : public Noter {
public:
    void FixedUpdate() override { Note("FixedUpdate"); }
};
class UpdatesInBase : public Noter {
public:
    void Update() override { Note("Update"); }
};
// Declares nothing itself, so it shows that an override inherited from a class between it and
// Component counts too.
class InheritsUpdate : public UpdatesInBase {};
// The override is protected, so outside code cannot name it through this class. Such a type must
// be counted as overriding, or its Update would silently never be called.
class HidesItsUpdate : public Noter {
protected:
    void Update() override { Note("Update"); }
};
class NoHooks : public Component {};

static_assert(FrameHooksOf<NoHooks>() == 0);
static_assert(FrameHooksOf<LateOnly>() == frame_hooks::kLateUpdate);
static_assert(FrameHooksOf<FixedOnly>() == frame_hooks::kFixedUpdate);
static_assert(FrameHooksOf<InheritsUpdate>() == frame_hooks::kUpdate);
static_assert(FrameHooksOf<HidesItsUpdate>() == frame_hooks::kUpdate);  // unreachable: walked anyway
// Probe also overrides Awake, Start and others, but only hooks that are walked every frame have a
// bit here.
static_assert(FrameHooksOf<Probe>() == (frame_hooks::kUpdate | frame_hooks::kLateUpdate));

TEST(FrameHookTest, EachHookReachesItsOverridersInCreationOrder) {
    g_journal.clear();
    {
        Engine engine;
        GameObject::Create("l")->AddComponent<LateOnly>();
        GameObject::Create("n")->AddComponent<NoHooks>();
        GameObject::Create("f")->AddComponent<FixedOnly>();
        GameObject::Create("i")->AddComponent<InheritsUpdate>();
        GameObject::Create("h")->AddComponent<HidesItsUpdate>();
        // One step of exactly fixedDeltaTime yields a single FixedUpdate. The late component was
        // created first yet comes last, because creation order applies within one hook's walk and
        // not across hooks.
        engine.Tick(Time::fixedDeltaTime);
        EXPECT_EQ(g_journal,
                  (std::vector<std::string>{"FixedUpdate f", "Update i", "Update h", "LateUpdate l"}));
    }
    g_journal.clear();
}

// Module look-ups are remembered per type; a module added later is found, and each engine has its own.
struct CountingModule : EngineModule {};
struct OtherModule : EngineModule {};
struct OwnedCounter {
    int value = 0;
};

TEST(EngineModuleTest, LookUpsFollowAddedModulesAndStayPerEngine) {
    {
        Engine engine;
        // A failed look-up must not be remembered as final. CountingModule is asked for twice
        // before it is added, and the third request has to find it.
        EXPECT_EQ(engine.Module<CountingModule>(), nullptr);
        auto* other = engine.AddModule<OtherModule>();
        EXPECT_EQ(engine.Module<CountingModule>(), nullptr);
        auto* counting = engine.AddModule<CountingModule>();
        EXPECT_EQ(engine.Module<CountingModule>(), counting);
        EXPECT_EQ(engine.Module<OtherModule>(), other);
        EXPECT_EQ(engine.Module<EngineModule>(), other);  // the first that is one
        // Owned needs no earlier registration, and a later call gives back the same object, so the
        // 7 is still there.
        engine.Owned<OwnedCounter>().value = 7;
        EXPECT_EQ(engine.Owned<OwnedCounter>().value, 7);
    }
    // This engine is created after the first one is gone. A look-up remembered outside the engine,
    // for instance in a static per type, would hand out the dead engine's module here.
    Engine next;
    EXPECT_EQ(next.Module<CountingModule>(), nullptr);
    EXPECT_EQ(next.Owned<OwnedCounter>().value, 0);
}

}  // namespace
