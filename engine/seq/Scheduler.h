/*
 * Holds the state behind timed sequences, delayed calls, real-time timers and delayed destroys,
 * all driven by Tick. Sequences and delayed calls are tied to a Component through a Handle, while
 * timers live by a shared flag.
 */
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/seq/Coroutine.h"

namespace engine {

class Component;
class GameObject;

enum class WaitKind { None, Scaled, Realtime, NextFrame, Until, While };

struct RoutineEntry {
    uint64_t id = 0;
    Handle<Component> owner;
    Handle<GameObject> ownerObject;
    // Outermost frame, owned by this entry: destroying it ends the whole sequence.
    Coroutine::handle_type root{};
    // The frame Resume continues; it starts out equal to root.
    Coroutine::handle_type leaf{};
    WaitKind kind = WaitKind::None;
    double until = 0.0;
    int frame = 0;
    std::function<bool()> predicate;
    bool running = false;
    bool finished = false;
    // Set when Kill is called during a step; Resume carries out the kill afterwards.
    bool stopRequested = false;
    bool dead = false;
};

// Runs timed sequences, delayed calls and real-time timers once per frame, after Update.
class Scheduler {
public:
    ~Scheduler();

    CoroutineHandle Start(Component* owner, Coroutine routine);
    void Stop(CoroutineHandle handle);
    void StopAllOf(const Component* owner);
    void StopAllOf(const GameObject* owner);
    bool IsRunning(CoroutineHandle handle) const;
    size_t runningCount() const { return byId_.size(); }

    uint64_t Invoke(Component* owner, std::function<void()> fn, float delay, float rate);
    void CancelInvokes(const Component* owner);
    void CancelInvoke(uint64_t id);
    bool HasInvokes(const Component* owner) const;

    // Real-time callback with no owner; `alive` going false cancels it.
    void AddTimer(std::shared_ptr<bool> alive, std::function<void()> fn, float delay, float period);
    void DestroyLater(Object* target, float delay);

    void Tick();
    void Clear();

    static RoutineEntry* current();

private:
    void Resume(RoutineEntry* e);
    void Kill(RoutineEntry* e);
    bool Ready(const RoutineEntry& e) const;

    struct InvokeEntry {
        uint64_t id;
        Handle<Component> owner;
        std::function<void()> fn;
        // Measured on Time::timeExact, whereas TimerEntry::next is compared with
        // Time::unscaledTimeExact.
        double next;
        float rate;  // < 0: once
        bool cancelled = false;
    };
    struct TimerEntry {
        std::shared_ptr<bool> alive;
        std::function<void()> fn;
        double next;
        float period;  // < 0: once
        bool done = false;
    };
    struct DelayedDestroy {
        Handle<Object> target;
        double at;
    };

    // Held by pointer so an entry keeps its address when a sequence started during a walk grows
    // the vector; byId_ points at these entries.
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::unordered_map<uint64_t, RoutineEntry*> byId_;
    std::vector<InvokeEntry> invokes_;
    std::vector<TimerEntry> timers_;
    std::vector<DelayedDestroy> destroys_;
    // Shared by sequences and delayed calls; starting at 1 keeps 0 free for the empty
    // CoroutineHandle.
    uint64_t nextId_ = 1;
    bool ticking_ = false;
};

}  // namespace engine
