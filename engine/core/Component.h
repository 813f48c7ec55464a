#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/core/Object.h"
#include "engine/seq/Coroutine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class ReferenceCheck;

// A behaviour attached to a GameObject. Hooks run in this order over its life:
// Awake (at creation of an active object, or at its first activation), OnEnable,
// Start (once, before the first Update), Update/LateUpdate/FixedUpdate every frame
// while active and enabled, OnDisable on every deactivation, OnDestroy at destruction.
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Runs the routine up to its first wait now; later steps run after Update.
    CoroutineHandle StartCoroutine(Coroutine routine);
    void StopCoroutine(CoroutineHandle handle);
    void StopAllCoroutines();

    // Delayed calls on scaled time, cancelled with the component.
    uint64_t Invoke(std::function<void()> fn, float delay);
    uint64_t InvokeRepeating(std::function<void()> fn, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(uint64_t id);
    bool IsInvoking() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // Names the references its builder must have set (see ReferenceCheck); asked once, at load.
    virtual void CheckReferences(ReferenceCheck& /*check*/) const {}

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    // Whether per-frame hooks apply: started, enabled and active in hierarchy.
    bool IsLive() const;

protected:
    Component() = default;
    void DestroyNow() override;

private:
    friend class GameObject;
    friend class Engine;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool destroyed_ = false;
    bool pendingStart_ = false;          // queued for the Start pass
    uint8_t hooks_ = frame_hooks::kAll;  // set from the concrete type when it is added
    uint64_t registration_ = 0;          // order of registration: the order of every pass
    size_t behaviourIndex_ = SIZE_MAX;
    bool inHookLists_ = false;  // in the hook lists of hooks_ while live
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

inline bool Component::IsLive() const {
    return started_ && enabled_ && !destroyed_ && gameObject_->activeInHierarchy();
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
