/*
 * Runs pending work when it falls due. Tick goes through sequences, then delayed calls, then
 * real-time timers, then delayed destroys. A sequence takes its first step inside Start; after
 * that Tick asks Ready whether its wait is over and Resume continues it. Outside Clear, finished
 * sequences, calls and timers are only marked, and Tick erases them after each walk, so callbacks
 * can add or cancel work without shifting its indexes.
 */
#include "engine/seq/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Waits end on the first frame whose clock reaches the target; the slack absorbs the
// rounding of summed frame times (60 × 1/60 may land a hair under 1).
constexpr double kTimeSlack = 1e-6;
// The sequence whose step is executing now, null between steps; Resume restores the outer value
// because a step may start another sequence.
RoutineEntry* g_current = nullptr;
}  // namespace

RoutineEntry* Scheduler::current() {
    return g_current;
}

Scheduler::~Scheduler() {
    Clear();
}

void Scheduler::Clear() {
    for (auto& e : routines_)
        if (!e->dead) {
            e->dead = true;
            if (e->root) e->root.destroy();
        }
    routines_.clear();
    byId_.clear();
    invokes_.clear();
    timers_.clear();
    destroys_.clear();
}

// Runs the routine up to its first wait before returning. An empty routine, or one that ends
// within that first step, yields an empty handle.
CoroutineHandle Scheduler::Start(Component* owner, Coroutine routine) {
    auto h = routine.Release();
    if (!h) return {};
    auto entry = std::make_unique<RoutineEntry>();
    RoutineEntry* e = entry.get();
    e->id = nextId_++;
    e->owner = owner;
    e->ownerObject = owner ? owner->gameObject() : nullptr;
    e->root = e->leaf = h;
    h.promise().entry = e;
    routines_.push_back(std::move(entry));
    byId_[e->id] = e;
    Resume(e);
    return e->dead ? CoroutineHandle{} : CoroutineHandle{e->id};
}

void Scheduler::Resume(RoutineEntry* e) {
    RoutineEntry* previous = g_current;
    g_current = e;
    e->running = true;
    // Cleared before the step, not after, since the step may record its next wait in these same
    // fields.
    e->kind = WaitKind::None;
    e->predicate = nullptr;
    e->leaf.resume();
    e->running = false;
    g_current = previous;
    if (e->finished || e->stopRequested) Kill(e);
}

void Scheduler::Kill(RoutineEntry* e) {
    if (e->dead) return;
    // A coroutine frame must not be destroyed while it executes, so a sequence that stops itself
    // runs on to its next suspension, where Resume calls Kill again.
    if (e->running) {
        e->stopRequested = true;
        return;
    }
    // Detached before the frame goes, because destructors of its locals may call Stop again. The
    // entry itself stays in routines_ until Tick erases it.
    e->dead = true;
    byId_.erase(e->id);
    auto root = std::exchange(e->root, {});
    // Destroying the root frame destroys nested steps held by its awaiters.
    if (root) root.destroy();
}

void Scheduler::Stop(CoroutineHandle handle) {
    auto it = byId_.find(handle.id);
    if (it != byId_.end()) Kill(it->second);
}

void Scheduler::StopAllOf(const Component* owner) {
    // Indexed, with the size read afresh each time: destroying a frame can run code that starts a
    // sequence and reallocates the vector.
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry* e = routines_[i].get();
        if (!e->dead && e->owner.Get() == owner) Kill(e);
    }
}

void Scheduler::StopAllOf(const GameObject* owner) {
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry* e = routines_[i].get();
        if (!e->dead && e->ownerObject.Get() == owner) Kill(e);
    }
}

bool Scheduler::IsRunning(CoroutineHandle handle) const {
    return byId_.count(handle.id) > 0;
}

uint64_t Scheduler::Invoke(Component* owner, std::function<void()> fn, float delay, float rate) {
    uint64_t id = nextId_++;
    invokes_.push_back({id, owner, std::move(fn), Time::timeExact + std::max(0.f, delay), rate});
    return id;
}

void Scheduler::CancelInvokes(const Component* owner) {
    for (auto& inv : invokes_)
        if (inv.owner.Get() == owner) inv.cancelled = true;
}

void Scheduler::CancelInvoke(uint64_t id) {
    for (auto& inv : invokes_)
        if (inv.id == id) inv.cancelled = true;
}

bool Scheduler::HasInvokes(const Component* owner) const {
    for (const auto& inv : invokes_)
        if (!inv.cancelled && inv.owner.Get() == owner) return true;
    return false;
}

void Scheduler::AddTimer(std::shared_ptr<bool> alive, std::function<void()> fn, float delay, float period) {
    timers_.push_back(
        {std::move(alive), std::move(fn), Time::unscaledTimeExact + std::max(0.f, delay), period});
}

void Scheduler::DestroyLater(Object* target, float delay) {
    destroys_.push_back({target, Time::timeExact + delay});
}

bool Scheduler::Ready(const RoutineEntry& e) const {
    switch (e.kind) {
        // A wait never ends on the frame it began, even a zero one.
        case WaitKind::Scaled:
            return Time::frameCount > e.frame && Time::timeExact >= e.until - kTimeSlack;
        case WaitKind::Realtime:
            return Time::frameCount > e.frame && Time::unscaledTimeExact >= e.until - kTimeSlack;
        case WaitKind::NextFrame:
            return Time::frameCount > e.frame;
        case WaitKind::Until:
            // An empty predicate never ends this wait, whereas it ends a While wait on the next
            // frame.
            return Time::frameCount > e.frame && e.predicate && e.predicate();
        case WaitKind::While:
            return Time::frameCount > e.frame && !(e.predicate && e.predicate());
        case WaitKind::None:
            return true;
    }
    return true;
}

void Scheduler::Tick() {
    // Sequences started during this walk are appended and wait for the next frame.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry* e = routines_[i].get();
        if (e->dead) continue;
        Component* owner = e->owner.Get();
        // An inactive owner ends the sequence for good rather than pausing it, and a sequence
        // started without an owner is killed here at its first Tick.
        if (!owner || !owner->gameObject()->activeInHierarchy()) {
            Kill(e);
            continue;
        }
        if (Ready(*e)) Resume(e);
    }
    std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& e) { return e->dead; });

    size_t ni = invokes_.size();
    for (size_t i = 0; i < ni; ++i) {
        if (invokes_[i].cancelled) continue;
        if (!invokes_[i].owner) {
            invokes_[i].cancelled = true;
            continue;
        }
        // A repeating call that fell behind catches up, within reason.
        for (int guard = 0;
             guard < 64 && !invokes_[i].cancelled && Time::timeExact >= invokes_[i].next - kTimeSlack;
             ++guard) {
            // The due time moves on before the call. With next 1.0, rate 0.25 and the clock at
            // 1.6, the calls for 1.0, 1.25 and 1.5 run in this Tick and next ends at 1.75. A zero
            // rate still advances by 0.0001.
            if (invokes_[i].rate < 0.f)
                invokes_[i].cancelled = true;
            else
                invokes_[i].next += std::max(0.0001f, invokes_[i].rate);
            auto fn = invokes_[i].fn;  // the call may add invokes and move the vector
            fn();
            if (!invokes_[i].owner) invokes_[i].cancelled = true;
        }
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });

    size_t nt = timers_.size();
    for (size_t i = 0; i < nt; ++i) {
        if (timers_[i].done) continue;
        if (!timers_[i].alive || !*timers_[i].alive) {
            timers_[i].done = true;
            continue;
        }
        if (Time::unscaledTimeExact < timers_[i].next - kTimeSlack) continue;
        if (timers_[i].period < 0.f) {
            // Cleared before the callback runs, so its Disposable already reports inactive from
            // inside it.
            timers_[i].done = true;
            *timers_[i].alive = false;
        } else {
            // Timers get one call per Tick, unlike delayed calls: with next 1.0, period 0.5 and
            // the clock at 2.2, next becomes 1.5 and the backlog waits for later Ticks.
            timers_[i].next += std::max(0.0001f, timers_[i].period);
        }
        auto fn = timers_[i].fn;
        fn();
    }
    std::erase_if(timers_, [](const TimerEntry& e) { return e.done; });

    // Collected first, so that nothing Object::Destroy sets off can change destroys_ while
    // erase_if is walking it.
    std::vector<Object*> due;
    std::erase_if(destroys_, [&](const DelayedDestroy& d) {
        Object* o = d.target.Get();
        if (!o) return true;
        if (Time::timeExact >= d.at - kTimeSlack) {
            due.push_back(o);
            return true;
        }
        return false;
    });
    for (Object* o : due)
        Object::Destroy(o);
}

}  // namespace engine
