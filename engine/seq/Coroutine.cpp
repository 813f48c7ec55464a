#include "engine/seq/Coroutine.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/seq/Scheduler.h"

namespace engine {

std::coroutine_handle<> Coroutine::FinalAwaiter::await_suspend(handle_type h) noexcept {
    promise_type& p = h.promise();
    RoutineEntry* e = p.entry;
    if (p.parent && e && !e->finished) {
        e->leaf = p.parent;
        return p.parent;
    }
    if (e) e->finished = true;
    return std::noop_coroutine();
}

void Coroutine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& ex) {
        Debug::LogError(fmt::format("exception in timed sequence: {}", ex.what()));
    } catch (...) {
        Debug::LogError("unknown exception in timed sequence");
    }
    // A failed step ends the whole sequence rather than resuming its parent.
    if (entry) entry->finished = true;
}

std::coroutine_handle<> Coroutine::await_suspend(handle_type awaiting) noexcept {
    promise_type& child = h_.promise();
    child.parent = awaiting;
    child.entry = awaiting.promise().entry;
    if (child.entry) {
        child.entry->leaf = h_;
        child.entry->kind = WaitKind::None;
    }
    return h_;
}

namespace {
RoutineEntry* EntryOf(Coroutine::handle_type h) {
    RoutineEntry* e = h.promise().entry;
    if (e) e->leaf = h;
    return e;
}
}  // namespace

void WaitForSeconds::await_suspend(Coroutine::handle_type h) const noexcept {
    if (RoutineEntry* e = EntryOf(h)) {
        e->kind = WaitKind::Scaled;
        e->until = Time::timeExact + seconds;
        e->frame = Time::frameCount;
    }
}

void WaitForSecondsRealtime::await_suspend(Coroutine::handle_type h) const noexcept {
    if (RoutineEntry* e = EntryOf(h)) {
        e->kind = WaitKind::Realtime;
        e->until = Time::unscaledTimeExact + seconds;
        e->frame = Time::frameCount;
    }
}

void NextFrame::await_suspend(Coroutine::handle_type h) const noexcept {
    if (RoutineEntry* e = EntryOf(h)) {
        e->kind = WaitKind::NextFrame;
        e->frame = Time::frameCount;
    }
}

void WaitUntil::await_suspend(Coroutine::handle_type h) noexcept {
    if (RoutineEntry* e = EntryOf(h)) {
        e->kind = WaitKind::Until;
        e->predicate = std::move(predicate);
        e->frame = Time::frameCount;
    }
}

void WaitWhile::await_suspend(Coroutine::handle_type h) noexcept {
    if (RoutineEntry* e = EntryOf(h)) {
        e->kind = WaitKind::While;
        e->predicate = std::move(predicate);
        e->frame = Time::frameCount;
    }
}

}  // namespace engine
