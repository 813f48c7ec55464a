/*
 * Connects a component to its game object and to the current engine. Identity queries read through
 * gameObject_, while coroutines and delayed calls go to the engine's scheduler with this component
 * as their owner, which is how they can later be stopped together. Apart from the destructor, the
 * calls that need the engine expect one to exist.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Component::~Component() {
    // A component may outlive the engine, and Current() insists on one, so ask first.
    // Unregistering clears the engine's raw pointers to this component.
    if (Engine::HasCurrent()) {
        Engine& e = Engine::Current();
        e.UnregisterBehaviour(this);
    }
}

Transform* Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name;
}
const std::string& Component::tag() const {
    return gameObject_->tag;
}
bool Component::CompareTag(std::string_view t) const {
    return gameObject_->tag == t;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_->activeInHierarchy();
}

// Repeating the current value does nothing, so hooks run only on a real change. The hook lists are
// synced before OnEnable or OnDisable runs, and on an inactive object only the flag changes.
void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    Engine::Current().NoteLayoutChanged();
    Engine::Current().SyncLive(this);
    if (!gameObject_->activeInHierarchy() || destroyed_) return;
    if (value) {
        Engine::Current().AttachAndAwaken(gameObject_, this);
    } else if (enableCalled_) {
        // Cleared before the hook, so disabling or destroying from inside OnDisable cannot send it
        // twice.
        enableCalled_ = false;
        OnDisable();
    }
}

CoroutineHandle Component::StartCoroutine(Coroutine routine) {
    if (!gameObject_->activeInHierarchy() || destroyed_) {
        Debug::LogWarning(fmt::format(
            "Coroutine couldn't be started because the game object '{}' is inactive", gameObject_->name));
        return {};
    }
    return Engine::Current().scheduler().Start(this, std::move(routine));
}

void Component::StopCoroutine(CoroutineHandle handle) {
    if (handle) Engine::Current().scheduler().Stop(handle);
}

void Component::StopAllCoroutines() {
    Engine::Current().scheduler().StopAllOf(this);
}

// The rate of -1 marks a single call; InvokeRepeating lets only rates above 0 through, so the two
// cannot be confused.
uint64_t Component::Invoke(std::function<void()> fn, float delay) {
    return Engine::Current().scheduler().Invoke(this, std::move(fn), delay, -1.f);
}

uint64_t Component::InvokeRepeating(std::function<void()> fn, float delay, float rate) {
    // A rate of zero would call back as often as the catch-up guard allows, every frame.
    if (!(rate > 0.f)) {
        Debug::LogError(fmt::format("InvokeRepeating on '{}': the repeat rate must be above 0, got {}",
                                    gameObject_->name, rate));
        return 0;
    }
    return Engine::Current().scheduler().Invoke(this, std::move(fn), delay, rate);
}

void Component::CancelInvoke() {
    Engine::Current().scheduler().CancelInvokes(this);
}
void Component::CancelInvoke(uint64_t id) {
    Engine::Current().scheduler().CancelInvoke(id);
}
bool Component::IsInvoking() const {
    return Engine::Current().scheduler().HasInvokes(this);
}

}  // namespace engine
