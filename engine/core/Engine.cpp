/*
 * Runs the object world: it owns the scenes, drives each frame and calls the component hooks. Tick
 * fixes the order of a frame, from queued scene changes and Start through the update hooks to
 * deferred destruction. Components sit in one registration list, and the live ones also in sorted
 * lists per hook, which SyncLive must refresh after every change to a flag that IsLive reads.
 * Hooks may create, disable or destroy objects at almost any point, so the walks use handles,
 * version counters or copies, and immediate destruction is put off while hookDepth_ is above zero.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Check.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/ReferenceCheck.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

Engine* Engine::current_ = nullptr;

namespace {
// Marks a stretch where the engine still walks an object after calling its hooks.
struct HookScope {
    // Holds the engine's own counter by reference and counts instead of setting a flag, because
    // hooks nest: an Awake that activates another object must not end the outer stretch when the
    // inner one finishes.
    int& depth;
    explicit HookScope(int& d) : depth(d) { ++depth; }
    ~HookScope() { --depth; }
};

// The frame hooks' lists, in the order of frame_hooks' bits.
enum HookList : int { kUpdateList = 0, kLateUpdateList = 1, kFixedUpdateList = 2, kHookLists = 3 };
// SyncLive tests hooks_ with 1 << list index, so the bits and the list numbers must stay in step.
static_assert(frame_hooks::kUpdate == 1 << kUpdateList && frame_hooks::kLateUpdate == 1 << kLateUpdateList &&
              frame_hooks::kFixedUpdate == 1 << kFixedUpdateList);

// Orders the pending starts as a min-heap on registration.
constexpr auto kLaterRegistered = [](const auto& a, const auto& b) {
    // The standard heap functions keep the greatest element in front; reversing the comparison
    // brings the lowest registration there.
    return a.registration > b.registration;
};
}  // namespace

Engine::Engine() {
    ENGINE_CHECK(!current_, "only one engine at a time");
    // Set before the rest of the set-up, so code reached from here on can already find the engine
    // through Current().
    current_ = this;
    Time::Reset();
    // This scene is not put in loaded_, so scene counts and a single-mode load pass it by; walks
    // that need it add it themselves.
    ddolScene_ = NewScene(-1, "DontDestroyOnLoad");
    ddolScene_->isLoaded = true;
}

Engine::~Engine() {
    shuttingDown_ = true;
    // Quit goes out while scenes and modules are all still in place. current_ is cleared only at
    // the very end, because teardown hooks and component destructors still look the engine up.
    SendApplicationQuit();
    for (auto& m : modules_)
        m->OnShutdown();
    // Scenes in reverse load order, then the kept objects. A teardown hook that spawns
    // once every scene is gone lands in a fresh untitled one: sweep again for those.
    for (int pass = 0; pass < 4 && (!loaded_.empty() || !ddolScene_->roots_.empty()); ++pass) {
        std::vector<Scene*> order(loaded_.rbegin(), loaded_.rend());
        order.push_back(ddolScene_);
        for (Scene* s : order)
            UnloadScene(s);
        ProcessDestroyQueue();
    }
    scheduler_.Clear();
    ++modulesVersion_;  // a module's teardown that looks modules up walks them afresh
    modules_.clear();
    ++modulesVersion_;
    current_ = nullptr;
}

// Each call hands out a new number, and the atomic counter keeps two threads from getting the same
// one.
size_t Engine::NextTypeSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

Engine& Engine::Current() {
    ENGINE_CHECK(current_, "no engine");
    return *current_;
}

bool Engine::HasCurrent() {
    return current_ != nullptr;
}

Scene* Engine::NewScene(int buildIndex, std::string name) {
    auto s = std::make_unique<Scene>();
    s->buildIndex = buildIndex;
    s->name = std::move(name);
    s->handle = nextSceneHandle_++;
    // allScenes_ owns the scene, while loaded_ holds bare pointers. CloseScene removes only the
    // latter, so a queued unload can still read isLoaded on a scene that has already gone.
    allScenes_.push_back(std::move(s));
    return allScenes_.back().get();
}

void Engine::Tick(float dt) {
    // 1. time
    Time::unscaledDeltaTime = dt;
    Time::deltaTime = dt * Time::timeScale;
    Time::timeExact += Time::deltaTime;
    Time::unscaledTimeExact += dt;
    Time::time = float(Time::timeExact);
    Time::unscaledTime = float(Time::unscaledTimeExact);
    Time::realtimeSinceStartup = Time::unscaledTime;
    ++Time::frameCount;

    // 2. scene loads and unloads requested on earlier frames
    ProcessSceneOps();
    // 3. Start
    RunStarts();
    // 4. fixed steps
    fixedAccumulator_ += Time::deltaTime;
    // Whole fixed steps are taken out of the saved-up time and the rest is carried over: with a
    // step of 0.02 and 0.05 saved up, two steps run and 0.01 stays. The small tolerance keeps a
    // step from slipping to the next frame through rounding.
    int steps = 0;
    const float frameDelta = Time::deltaTime;
    while (fixedAccumulator_ >= Time::fixedDeltaTime - 1e-7 && steps < 16) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        ++steps;
        // Code run in a fixed step sees the step length as deltaTime; the frame's own value is put
        // back after each step for the phases that follow.
        Time::deltaTime = Time::fixedDeltaTime;
        RunHook(kFixedUpdateList);
        for (size_t i = 0; i < modules_.size(); ++i)
            modules_[i]->OnFixedStep();
        Time::deltaTime = frameDelta;
    }
    if (steps == 16) fixedAccumulator_ = 0.0;  // a stalled frame does not snowball
    // 5. input
    for (size_t i = 0; i < modules_.size(); ++i)
        modules_[i]->OnInput();
    // 6. Update
    RunHook(kUpdateList);
    // 7. timed sequences, delayed calls, timers
    scheduler_.Tick();
    // 8. tweens
    for (size_t i = 0; i < modules_.size(); ++i)
        modules_[i]->OnTweens();
    // 9. LateUpdate
    RunHook(kLateUpdateList);
    // 10. web requests
    for (size_t i = 0; i < modules_.size(); ++i)
        modules_[i]->OnWebPoll();
    // 11. render
    for (size_t i = 0; i < modules_.size(); ++i)
        modules_[i]->OnRender();
    // 12. deferred destruction
    ProcessDestroyQueue();
    for (size_t i = 0; i < modules_.size(); ++i)
        modules_[i]->OnEndFrame();
}

// ---------------------------------------------------------------- behaviours

void Engine::RegisterBehaviour(Component* c) {
    // Numbers only grow and are not reused, so sorting by registration means sorting by age. The
    // index lets UnregisterBehaviour find the slot without a search.
    c->registration_ = nextRegistration_++;
    c->behaviourIndex_ = behaviours_.size();
    behaviours_.push_back(c);
    SyncLive(c);
}

void Engine::SyncLive(Component* c) {
    // The index test comes first so that a component being unregistered, possibly from its
    // destructor, is not asked for IsLive, which reads its game object.
    const bool live = c->behaviourIndex_ != SIZE_MAX && c->IsLive();
    if (live == c->inHookLists_) return;
    c->inHookLists_ = live;
    // Tells a RunHook walk in progress that its position may no longer be right.
    ++hookListsVersion_;
    for (int h = 0; h < kHookLists; ++h) {
        if (!(c->hooks_ & (1 << h))) continue;
        std::vector<Component*>& list = hookLists_[h];
        // Each list is sorted by registration, so one search finds both the place to insert and
        // the entry to remove. This holds only while registration_ and hooks_ stay fixed for a
        // registered component.
        auto at = std::lower_bound(list.begin(), list.end(), c->registration_,
                                   [](const Component* a, uint64_t r) { return a->registration_ < r; });
        if (live)
            list.insert(at, c);
        else if (at != list.end() && *at == c)
            list.erase(at);
    }
}

void Engine::UnregisterBehaviour(Component* c) {
    if (c->behaviourIndex_ < behaviours_.size() && behaviours_[c->behaviourIndex_] == c) {
        // The slot is emptied, not erased, so the other components' indices stay valid and index
        // loops in progress do not skip anyone. ProcessDestroyQueue closes the gaps later.
        behaviours_[c->behaviourIndex_] = nullptr;
        behavioursHaveGaps_ = true;
    }
    c->behaviourIndex_ = SIZE_MAX;
    SyncLive(c);
    if (c->pendingStart_) {
        // Only the pointer is cleared. The entry keeps its registration number, so the heap stays
        // in order, and RunStarts drops it when it comes up.
        for (auto* queue : {&pendingStarts_, &startsNextPass_})
            for (PendingStart& p : *queue)
                if (p.component == c) p.component = nullptr;
        c->pendingStart_ = false;
    }
}

void Engine::QueueStart(Component* c) {
    // pendingStart_ keeps a component from being queued twice, however often it is enabled before
    // its Start is due.
    if (c->started_ || c->pendingStart_ || c->destroyed_ || c->behaviourIndex_ == SIZE_MAX) return;
    c->pendingStart_ = true;
    pendingStarts_.push_back({c->registration_, c});
    std::push_heap(pendingStarts_.begin(), pendingStarts_.end(), kLaterRegistered);
}

void Engine::RunStarts() {
    // In registration order, as a walk over every behaviour would go: components created by a Start
    // get theirs in the same pass; ones that become due behind the walk wait for the next pass.
    // Whatever is queued but no longer due is dropped: it is queued again when it is next awoken,
    // enabled or activated.
    uint64_t walked = 0;
    while (!pendingStarts_.empty()) {
        std::pop_heap(pendingStarts_.begin(), pendingStarts_.end(), kLaterRegistered);
        const PendingStart next = pendingStarts_.back();
        pendingStarts_.pop_back();
        Component* c = next.component;
        if (!c) continue;
        // Example: Start of component 7 enables component 4, which is then popped with 4 < 7 and
        // set aside for the next pass. Its pendingStart_ stays true, so it cannot be queued a
        // second time meanwhile.
        if (next.registration < walked) {
            startsNextPass_.push_back(next);
            continue;
        }
        walked = next.registration;
        c->pendingStart_ = false;
        if (c->started_ || !c->awoken_ || !c->enabled_ || c->destroyed_) continue;
        if (!c->gameObject()->activeInHierarchy()) continue;
        // Marked and synced before the call, so the component already counts as live inside its
        // own Start, and nothing touches c after a Start that may have destroyed it.
        c->started_ = true;
        SyncLive(c);
        c->Start();
    }
    for (const PendingStart& p : startsNextPass_) {
        pendingStarts_.push_back(p);
        std::push_heap(pendingStarts_.begin(), pendingStarts_.end(), kLaterRegistered);
    }
    startsNextPass_.clear();
}

void Engine::RunHook(int hook) {
    // In registration order over what is live when reached; components registered meanwhile wait
    // for the next pass. A hook that changes the list makes the walk find its place again.
    const std::vector<Component*>& list = hookLists_[hook];
    const uint64_t registeredBefore = nextRegistration_;
    size_t i = 0;
    while (i < list.size()) {
        Component* c = list[i];
        // Copied before the hook, because the hook may destroy c and the walk still needs to know
        // where it was.
        const uint64_t registration = c->registration_;
        if (registration >= registeredBefore) break;
        const uint64_t version = hookListsVersion_;
        switch (hook) {
            case kUpdateList:
                c->Update();
                break;
            case kLateUpdateList:
                c->LateUpdate();
                break;
            default:
                c->FixedUpdate();
                break;
        }
        // An unchanged version means the next index is right. Otherwise the walk resumes at the
        // first registration above the last one: if 5 removes itself from {3, 5, 8}, the list is
        // {3, 8} and the search lands on 8. If 4 is added instead, it is passed over until the
        // next pass.
        if (version == hookListsVersion_)
            ++i;
        else
            i = size_t(std::upper_bound(list.begin(), list.end(), registration,
                                        [](uint64_t r, const Component* a) { return r < a->registration_; }) -
                       list.begin());
    }
}

void Engine::SendApplicationPause(bool paused) {
    // The count is taken up front, so components registered by these hooks are not told; slots
    // emptied meanwhile are skipped by the null test.
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = behaviours_[i]; c && c->awoken_ && c->gameObject()->activeInHierarchy())
            c->OnApplicationPause(paused);
}

void Engine::SendApplicationFocus(bool focused) {
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = behaviours_[i]; c && c->awoken_ && c->gameObject()->activeInHierarchy())
            c->OnApplicationFocus(focused);
}

void Engine::SendApplicationQuit() {
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = behaviours_[i]; c && c->awoken_) c->OnApplicationQuit();
}

// ---------------------------------------------------------------- activation

bool Engine::IsAwakeSuspended(const GameObject* go) const {
    // While a scene's builder runs, its objects get no Awake or OnEnable, so they cannot see a
    // half-built scene; BuildScene awakens them afterwards. Objects in other scenes are not held
    // back.
    return buildingScene_ && go->scene() == buildingScene_;
}

void Engine::AttachAndAwaken(GameObject* go, Component* c) {
    if (!go->activeInHierarchy() || IsAwakeSuspended(go)) return;
    HookScope scope(hookDepth_);
    if (!c->awoken_) {
        // Set before the call, so an Awake that toggles its own component does not run a second
        // time.
        c->awoken_ = true;
        c->Awake();
    }
    // Every condition is read after Awake, which may have disabled or destroyed the component or
    // deactivated its object. enableCalled_ then pairs each OnEnable with one OnDisable.
    if (c->enabled_ && !c->enableCalled_ && !c->destroyed_ && go->activeInHierarchy()) {
        c->enableCalled_ = true;
        c->OnEnable();
    }
    QueueStart(c);
}

void Engine::PropagateActive(GameObject* root) {
    // Settle every flag first, then run hooks, so hooks see a consistent hierarchy.
    std::vector<Handle<GameObject>> changed;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        bool parentActive = !g->parent_ || g->parent_->activeInHierarchy_;
        bool now = parentActive && g->activeSelf_;
        // An object whose effective state stays the same shields its whole subtree. When a parent
        // is activated but a child has activeSelf_ off, the child remains inactive and nothing
        // below it needs a visit.
        if (now == g->activeInHierarchy_) continue;
        g->activeInHierarchy_ = now;
        ++layoutVersion_;
        for (size_t i = 0; i < g->components_.size(); ++i)
            SyncLive(g->components_[i].get());
        changed.push_back(g);
        // Pushed in reverse, so the stack gives siblings back in their own order, parents before
        // children.
        for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it)
            stack.push_back(*it);
    }
    HookScope scope(hookDepth_);
    for (const auto& h : changed) {
        // Earlier hooks may have deleted this object, in which case its handle gives null, or
        // switched it again, so the present flag decides which way to go.
        GameObject* g = h.Get();
        if (!g || g->destroyed_) continue;
        if (g->activeInHierarchy_) {
            if (IsAwakeSuspended(g)) continue;
            for (size_t i = 0; i < g->components_.size(); ++i) {
                if (!g->activeInHierarchy_) break;
                AttachAndAwaken(g, g->components_[i].get());
            }
        } else {
            DisableComponents(g);
        }
    }
}

// ---------------------------------------------------------------- hierarchy

Scene* Engine::TargetSceneForNewObject() {
    // The scene being built comes first, so a builder's objects land in its own scene even while
    // another one is active.
    if (buildingScene_) return buildingScene_;
    if (Scene* s = activeScene()) return s;
    // Objects made before any scene loaded (tests, tools) get an untitled scene.
    Scene* s = NewScene(-1, "Untitled");
    s->isLoaded = true;
    loaded_.push_back(s);
    activeScene_ = s;
    return s;
}

void Engine::AddRoot(GameObject* go, Scene* scene) {
    go->scene_ = scene;
    scene->roots_.push_back(go);
    ++hierarchyVersion_;
}

std::vector<GameObject*>& Engine::SiblingList(GameObject* go) {
    return go->parent_ ? go->parent_->children_ : go->scene_->roots_;
}

void Engine::Reparent(GameObject* go, GameObject* newParent) {
    // The old list must be fetched before parent_ changes, because SiblingList looks it up through
    // that field.
    auto& oldList = SiblingList(go);
    std::erase(oldList, go);
    // Without a new parent, the object becomes a root of the scene it is already in. Active flags
    // are not recomputed here; that is the work of PropagateActive.
    Scene* scene = newParent ? newParent->scene_ : go->scene_;
    go->parent_ = newParent;
    if (newParent)
        newParent->children_.push_back(go);
    else
        scene->roots_.push_back(go);
    if (scene != go->scene_) SetSceneOfTree(go, scene);
    ++hierarchyVersion_;
}

// Stops the object's coroutines and sends OnDisable to each component that had OnEnable.
void Engine::DisableComponents(GameObject* g) {
    scheduler_.StopAllOf(g);
    for (size_t i = 0; i < g->components_.size(); ++i) {
        Component* c = g->components_[i].get();
        // Components that had no OnEnable, or already had their OnDisable, are passed over, so
        // destroying an inactive object does not disable it again.
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            c->OnDisable();
        }
    }
}

// Only the scene_ fields change here; moving the top object between root lists is up to the
// caller.
void Engine::SetSceneOfTree(GameObject* go, Scene* scene) {
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->scene_ = scene;
        for (GameObject* c : g->children_)
            stack.push_back(c);
    }
}

void Engine::MarkDontDestroyOnLoad(Object* o) {
    GameObject* go = dynamic_cast<GameObject*>(o);
    if (auto* c = dynamic_cast<Component*>(o)) go = c->gameObject();
    if (!go) return;
    while (go->parent_)
        go = go->parent_;  // the whole root goes
    if (go->scene_ == ddolScene_) return;
    // Unloading a scene walks its root list, so taking the object out of that list is what lets it
    // survive. The subtree's scene_ follows, because SiblingList reads it for roots.
    std::erase(go->scene_->roots_, go);
    SetSceneOfTree(go, ddolScene_);
    ddolScene_->roots_.push_back(go);
    ++hierarchyVersion_;
}

void Engine::ForEachGameObject(const std::function<void(GameObject*)>& fn, bool includeInactive) const {
    std::vector<Scene*> scenes = loaded_;
    scenes.push_back(ddolScene_);
    for (Scene* s : scenes) {
        std::vector<GameObject*> stack(s->roots_.rbegin(), s->roots_.rend());
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            // Skipping an object skips everything below it as well. The stack holds plain
            // pointers, so fn must not delete objects still waiting on it; children that fn adds
            // to g are visited, since the list is read afterwards.
            if (g->destroyed_) continue;
            if (!includeInactive && !g->activeInHierarchy_) continue;
            fn(g);
            for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it)
                stack.push_back(*it);
        }
    }
}

// ---------------------------------------------------------------- destruction

void Engine::RequestDestroy(Object* o, float delay) {
    // A delayed request does not set destroyRequested_, so a later request without delay still
    // takes effect at the end of the frame.
    if (delay > 0.f) {
        scheduler_.DestroyLater(o, delay);
        return;
    }
    // A repeated request is ignored, so an object enters the queue once.
    if (o->destroyRequested_) return;
    if (dynamic_cast<Transform*>(o)) {
        Debug::LogError("Destroying a transform is not allowed; destroy its game object");
        return;
    }
    o->destroyRequested_ = true;
    ++layoutVersion_;
    destroyQueue_.push_back(o);
}

void Engine::DestroyObjectNow(Object* o) {
    if (dynamic_cast<Transform*>(o)) {
        Debug::LogError("Destroying a transform is not allowed; destroy its game object");
        return;
    }
    if (hookDepth_ > 0) {
        // The engine is still walking an object whose hook this is; deleting now would
        // pull it out from under that walk.
        Debug::LogError(
            "DestroyImmediate is not allowed while objects are being activated, deactivated or destroyed; "
            "destroying at the end of the frame instead");
        RequestDestroy(o, 0.f);
        return;
    }
    o->DestroyNow();
}

void Engine::ProcessDestroyQueue() {
    // OnDestroy may destroy more; keep going until the queue settles.
    while (!destroyQueue_.empty()) {
        // The batch is moved out first, since OnDestroy may add to destroyQueue_ during the loop.
        // If a parent and its child are both queued, the parent's teardown can take the child
        // along, and the child's handle then gives null.
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& h : queue)
            if (Object* o = h.Get()) o->DestroyNow();
    }
    if (behavioursHaveGaps_) {
        std::erase(behaviours_, nullptr);
        // Closing gaps shifts entries: {a, null, b} becomes {a, b}, and b's index goes from 2 to
        // 1. UnregisterBehaviour relies on index and slot agreeing.
        for (size_t i = 0; i < behaviours_.size(); ++i)
            behaviours_[i]->behaviourIndex_ = i;
        behavioursHaveGaps_ = false;
    }
}

void Engine::DestroyGameObject(GameObject* go) {
    if (go->destroyed_) return;
    // Teardown goes in stages over the whole tree: mark everything, send every OnDisable, then
    // every OnDestroy, and only then unlink and delete. Marking first makes a nested call on any
    // of these objects return at once, and hooks can still reach the rest of the tree because
    // nothing has been freed.
    std::vector<GameObject*> tree;
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (g->destroyed_) continue;
        g->destroyed_ = true;
        tree.push_back(g);
        for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it)
            stack.push_back(*it);
    }
    HookScope scope(hookDepth_);
    for (GameObject* g : tree) {
        DisableComponents(g);
    }
    for (GameObject* g : tree)
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            c->destroyed_ = true;
            // Leaves the hook lists before OnDestroy runs, and the scheduler drops what the
            // component had pending, so no later callback reaches it.
            SyncLive(c);
            scheduler_.StopAllOf(c);
            scheduler_.CancelInvokes(c);
            if (c->awoken_) c->OnDestroy();
        }
    // Only the top object is unlinked from outside the tree. This needs parent_ and scene_ intact,
    // so it comes before the delete.
    std::erase(SiblingList(go), go);
    ++hierarchyVersion_;
    ++layoutVersion_;
    delete go;
}

void Engine::DestroyComponent(Component* c) {
    if (c->destroyed_) return;
    c->destroyed_ = true;
    ++layoutVersion_;
    SyncLive(c);
    // Keeps an immediate destroy made inside OnDisable or OnDestroy from freeing objects this
    // function still uses.
    HookScope scope(hookDepth_);
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
    scheduler_.StopAllOf(c);
    scheduler_.CancelInvokes(c);
    if (c->awoken_) c->OnDestroy();
    GameObject* go = c->gameObject();
    auto& list = go->components_;
    // Looked up only now, because the hooks above may have added or removed components. Erasing
    // the entry gives up the component, so c must not be used after it.
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

void GameObject::DestroyNow() {
    Engine::Current().DestroyGameObject(this);
}
void Component::DestroyNow() {
    Engine::Current().DestroyComponent(this);
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    // Registering the same build index again replaces the earlier entry.
    registered_[buildIndex] = {std::move(name), std::move(builder)};
}

int Engine::sceneCountInBuildSettings() const {
    // This is the highest index plus one, not the number of entries: with scenes 0 and 5
    // registered it returns 6, so an index below the count can still be unregistered.
    return registered_.empty() ? 0 : registered_.rbegin()->first + 1;
}

int Engine::sceneCount() const {
    return int(loaded_.size());
}

Scene* Engine::GetSceneAt(int i) const {
    if (i < 0 || i >= int(loaded_.size())) {
        Debug::LogError(fmt::format("GetSceneAt({}) out of range", i));
        return nullptr;
    }
    return loaded_[size_t(i)];
}

Scene* Engine::activeScene() const {
    // When no active scene is set or it has been unloaded, the earliest loaded scene still open
    // takes its place.
    if (activeScene_ && activeScene_->isLoaded) return activeScene_;
    return loaded_.empty() ? nullptr : loaded_.front();
}

Scene* Engine::GetSceneByBuildIndex(int buildIndex) const {
    for (Scene* s : loaded_)
        if (s->buildIndex == buildIndex) return s;
    return nullptr;
}

std::shared_ptr<AsyncOperation> Engine::QueueLoad(int buildIndex, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    if (!registered_.count(buildIndex)) {
        Debug::LogError(fmt::format("Scene with build index {} is not in the build", buildIndex));
        // An unknown index yields null instead of an operation, so callers must test the result
        // before using it.
        return nullptr;
    }
    sceneOps_.push_back({true, buildIndex, mode, nullptr, Time::frameCount, op});
    return op;
}

std::shared_ptr<AsyncOperation> Engine::QueueUnload(Scene* s) {
    if (!s || !s->isLoaded) {
        Debug::LogError("UnloadSceneAsync: scene is not loaded");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    sceneOps_.push_back({false, s->buildIndex, LoadSceneMode::Additive, s, Time::frameCount, op});
    return op;
}

void Engine::ProcessSceneOps() {
    std::vector<SceneOp> due;
    std::erase_if(sceneOps_, [&](SceneOp& op) {
        // Operations wait for a later frame than the one that asked. One requested in frame 5 runs
        // in the Tick that raises the count to 6, and one queued while that runs waits for 7.
        if (op.requestedFrame >= Time::frameCount) return false;
        due.push_back(std::move(op));
        return true;
    });
    for (auto& op : due) {
        if (op.load) {
            BuildScene(op.buildIndex, op.mode);
        } else if (op.scene && op.scene->isLoaded) {
            // Checked again because the scene may have closed since the request; a second unload
            // of the same scene does nothing but still completes.
            UnloadScene(op.scene);
        }
        op.op->Complete();
    }
}

Scene* Engine::LoadNow(int buildIndex, LoadSceneMode mode) {
    if (!registered_.count(buildIndex)) {
        Debug::LogError(fmt::format("Scene with build index {} is not in the build", buildIndex));
        return nullptr;
    }
    // Builds within the call, so a single-mode load tears down the caller's own scene before this
    // returns.
    return BuildScene(buildIndex, mode);
}

void Engine::UnloadScene(Scene* s) {
    // Teardown hooks may destroy or reparent other roots, or spawn new ones into this
    // scene: walk handles, and go again until nothing is left. If spawning never stops,
    // close the scene first so the last pass's spawns land in a scene that stays.
    constexpr int kPasses = 8;
    for (int pass = 0; pass <= kPasses; ++pass) {
        std::vector<Handle<GameObject>> roots;
        for (GameObject* g : s->roots_)
            if (!g->destroyed_) roots.push_back(g);  // ones mid-destruction are going already
        if (roots.empty()) break;
        if (pass == kPasses) {
            Debug::LogError(fmt::format("Scene '{}' keeps gaining objects while it unloads", s->name));
            // Once closed, the scene is no longer picked by TargetSceneForNewObject unless it is
            // still being built, so objects spawned from here on go to another scene.
            CloseScene(s);
        }
        for (const auto& h : roots)
            if (GameObject* g = h.Get()) DestroyGameObject(g);
    }
    CloseScene(s);
}

void Engine::CloseScene(Scene* s) {
    s->isLoaded = false;
    std::erase(loaded_, s);
    if (activeScene_ == s) activeScene_ = nullptr;
}

Scene* Engine::BuildScene(int buildIndex, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // A copy, because each unload erases its scene from loaded_.
        auto old = loaded_;
        for (Scene* s : old)
            UnloadScene(s);
    }
    const SceneEntry& entry = registered_.at(buildIndex);
    Scene* scene = NewScene(buildIndex, entry.name);
    scene->isLoaded = true;
    loaded_.push_back(scene);
    if (mode == LoadSceneMode::Single || !activeScene()) activeScene_ = scene;

    // Saved and restored so that a builder which loads another scene gets its own scene back as
    // the target for new objects.
    Scene* outer = buildingScene_;
    buildingScene_ = scene;
    entry.builder(*scene);
    buildingScene_ = outer;
    // References are checked when the builder is done but before the first Awake, which may rely
    // on them.
    CheckReferences(*scene);

    // Awake and OnEnable for the active objects, in hierarchy order.
    auto roots = scene->roots_;
    for (GameObject* g : roots)
        AwakenTree(g);
    for (size_t i = 0; i < sceneLoaded_.size(); ++i) {
        // The callback is copied because it may remove itself from the list, which would destroy
        // the function while it is running.
        auto fn = sceneLoaded_[i].second;
        fn(scene, mode);
    }
    return scene;
}

void Engine::AwakenTree(GameObject* go) {
    if (go->destroyed_ || !go->activeInHierarchy_) return;
    for (size_t i = 0; i < go->components_.size(); ++i) {
        if (!go->activeInHierarchy_ || go->destroyed_) return;
        AttachAndAwaken(go, go->components_[i].get());
    }
    // A copy, since Awake and OnEnable of a child may add or move siblings during the walk.
    // Components already awoken are not awoken again, as AttachAndAwaken checks its flags.
    auto children = go->children_;
    for (GameObject* c : children)
        AwakenTree(c);
}

int Engine::AddSceneLoaded(std::function<void(Scene*, LoadSceneMode)> fn) {
    int id = nextCallbackId_++;
    sceneLoaded_.emplace_back(id, std::move(fn));
    return id;
}

void Engine::RemoveSceneLoaded(int id) {
    // Ids are not reused, so removing one that is already gone does nothing.
    std::erase_if(sceneLoaded_, [id](const auto& p) { return p.first == id; });
}

}  // namespace engine
