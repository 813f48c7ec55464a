#pragma once

#include <cassert>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/seq/Scheduler.h"

namespace engine {

class Component;
class GameObject;
class Object;

// Owns the world: scenes and their objects, the per-frame order, the scheduler and the
// modules (physics, input, tweens, web, render). One engine is current at a time.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // One frame of dt seconds of real time (see the frame order in Tick).
    void Tick(float dt);

    template <typename M, typename... Args>
    M* AddModule(Args&&... args) {
        auto m = std::make_unique<M>(std::forward<Args>(args)...);
        M* raw = m.get();
        modules_.push_back(std::move(m));
        ++modulesVersion_;
        return raw;
    }
    // The first module that is an M; remembered per type until a module is added. Main thread only, as
    // the rest of the engine.
    template <typename M>
    M* Module() const {
        const size_t slot = TypeSlot<M>();
        if (slot >= moduleCache_.size()) moduleCache_.resize(slot + 1);
        CachedModule& cached = moduleCache_[slot];
        if (cached.version != modulesVersion_) {
            cached = {modulesVersion_, nullptr};
            for (const auto& m : modules_)
                if (auto* t = dynamic_cast<M*>(m.get())) {
                    cached.module = t;
                    break;
                }
        }
        return static_cast<M*>(cached.module);
    }

    Scheduler& scheduler() { return scheduler_; }

    // Walks every object of every loaded scene (and the kept-across-loads scene) in
    // hierarchy order. The callback must not destroy objects immediately.
    void ForEachGameObject(const std::function<void(GameObject*)>& fn, bool includeInactive) const;

    // Sends the application's pause or resume to every live component.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    // State that would otherwise be process-wide, one of each type per engine (the render walks'
    // instance lists, the input the static Input reads): made on first use, gone with the engine.
    template <typename T>
    T& Owned() {
        const size_t slot = TypeSlot<T>();
        if (slot >= owned_.size() || !owned_[slot]) {
            auto made = std::make_shared<T>();  // may itself ask for others, growing owned_
            if (slot >= owned_.size()) owned_.resize(slot + 1);
            owned_[slot] = std::move(made);
        }
        return *static_cast<T*>(owned_[slot].get());
    }

    // Bumps whenever sibling order changes (UI draw order reads it).
    uint64_t hierarchyVersion() const { return hierarchyVersion_; }
    // Bumps whenever what a UI walk finds may have changed, beyond the hierarchy: an object's
    // activation; a component enabled, disabled, added or destroyed (or asked to be); the
    // rectangle a UI element lays out its children in; a pose at or above a clipping rectangle.
    // The UI hit list is kept on it (the poses of what it hits are read live).
    uint64_t layoutVersion() const { return layoutVersion_; }
    void NoteLayoutChanged() { ++layoutVersion_; }

    // --- internal, used by core classes ---
    void RequestDestroy(Object* o, float delay);
    void DestroyObjectNow(Object* o);
    void MarkDontDestroyOnLoad(Object* o);
    Scene* TargetSceneForNewObject();
    void AddRoot(GameObject* go, Scene* scene);
    // Moves go in the hierarchy; the caller then settles its pose and propagates activation.
    void Reparent(GameObject* go, GameObject* newParent);
    std::vector<GameObject*>& SiblingList(GameObject* go);
    void NotifyHierarchyOrderChanged() { ++hierarchyVersion_; }
    void RegisterBehaviour(Component* c);
    void UnregisterBehaviour(Component* c);
    // Puts c in or out of its hook lists to match IsLive; called whenever one of its parts changes.
    void SyncLive(Component* c);
    bool IsAwakeSuspended(const GameObject* go) const;
    void PropagateActive(GameObject* go);
    void AttachAndAwaken(GameObject* go, Component* c);
    void DestroyGameObject(GameObject* go);
    void DestroyComponent(Component* c);

    // Scenes.
    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    int sceneCountInBuildSettings() const;
    int sceneCount() const;
    Scene* GetSceneAt(int i) const;
    Scene* activeScene() const;
    void SetActiveScene(Scene* s) { activeScene_ = s; }
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    std::shared_ptr<AsyncOperation> QueueLoad(int buildIndex, LoadSceneMode mode);
    Scene* LoadNow(int buildIndex, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> QueueUnload(Scene* s);
    int AddSceneLoaded(std::function<void(Scene*, LoadSceneMode)> fn);
    void RemoveSceneLoaded(int id);

private:
    struct SceneOp {
        bool load;
        int buildIndex;
        LoadSceneMode mode;
        Scene* scene;
        int requestedFrame;
        std::shared_ptr<AsyncOperation> op;
    };

    void ProcessSceneOps();
    void RunStarts();
    void QueueStart(Component* c);
    void RunHook(int hook);
    void ProcessDestroyQueue();
    void UnloadScene(Scene* s);
    void CloseScene(Scene* s);
    Scene* BuildScene(int buildIndex, LoadSceneMode mode);
    void AwakenTree(GameObject* go);
    static void SetSceneOfTree(GameObject* go, Scene* scene);
    void DisableComponents(GameObject* go);
    Scene* NewScene(int buildIndex, std::string name);

    // A small number per type, the same in every engine of the process: the index of its slots in
    // owned_ and moduleCache_, so a look-up neither hashes nor compares type names.
    static size_t NextTypeSlot();
    template <typename T>
    static size_t TypeSlot() {
        static const size_t slot = NextTypeSlot();
        return slot;
    }

    static Engine* current_;

    std::vector<std::shared_ptr<void>> owned_;  // by type slot; gone last

    std::vector<std::unique_ptr<EngineModule>> modules_;
    struct CachedModule {
        uint64_t version = 0;  // modulesVersion_ when looked up
        void* module = nullptr;
    };
    mutable std::vector<CachedModule> moduleCache_;  // by type slot
    uint64_t modulesVersion_ = 1;
    Scheduler scheduler_;

    std::map<int, SceneEntry> registered_;
    std::vector<std::unique_ptr<Scene>> allScenes_;  // records outlive unloads
    std::vector<Scene*> loaded_;                     // load order
    Scene* ddolScene_ = nullptr;
    Scene* activeScene_ = nullptr;
    Scene* buildingScene_ = nullptr;
    std::vector<SceneOp> sceneOps_;
    std::vector<std::pair<int, std::function<void(Scene*, LoadSceneMode)>>> sceneLoaded_;
    int nextCallbackId_ = 1;
    int nextSceneHandle_ = 1;

    // Every behaviour in registration order; nulls are compacted at frame end. One list per frame
    // hook of the live ones whose class overrides it, kept in registration order as they change, so
    // a walk visits only what it calls.
    std::vector<Component*> behaviours_;
    std::vector<Component*> hookLists_[3];  // Update, LateUpdate, FixedUpdate
    uint64_t hookListsVersion_ = 0;         // bumped on every change, so a walk knows to find its place
    bool behavioursHaveGaps_ = false;
    uint64_t nextRegistration_ = 1;
    // Components that may be due a Start, least registration first; a destroyed one is nulled.
    struct PendingStart {
        uint64_t registration;
        Component* component;
    };
    std::vector<PendingStart> pendingStarts_;   // a min-heap on registration
    std::vector<PendingStart> startsNextPass_;  // became due behind the pass's walk
    std::vector<Handle<Object>> destroyQueue_;
    double fixedAccumulator_ = 0.0;
    uint64_t hierarchyVersion_ = 0;
    uint64_t layoutVersion_ = 0;
    bool shuttingDown_ = false;
    int hookDepth_ = 0;  // > 0 while activation or destruction hooks run
};

}  // namespace engine
