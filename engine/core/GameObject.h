/*
 * A named node in a tree of objects that holds components and looks them up by type. Each object
 * owns its components and its children, so deleting one deletes the subtree below it. AddComponent
 * routes transforms to a replacement of the existing one and everything else to AttachComponent,
 * while the look-ups test components with dynamic_cast in the order they were added.
 */
#pragma once

#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/core/Object.h"

namespace engine {

// Only declared here, so code that instantiates the templates below must also include Component.h.
class Component;
class Transform;
class Scene;

class GameObject : public Object {
public:
    // The object joins the scene being built, else the active scene, as a root or under parent.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    static GameObject* Find(std::string_view name);  // active objects only
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    // An object can have activeSelf true and still be inactive here, as when it is created under
    // an inactive parent.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Hierarchy, in sibling order.
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }

protected:
    void DestroyNow() override;

private:
    friend class Transform;
    friend class Engine;
    friend class Component;
    explicit GameObject(std::string n);

    void AttachComponent(Component* c, uint8_t hooks);
    void ReplaceTransform(Transform* t);
    void RefreshActiveInHierarchy();
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    // Owning raw pointers: the destructor deletes them.
    std::vector<GameObject*> children_;
    // Index 0 is the transform, which ReplaceTransform relies on when it swaps that slot.
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
};

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    T* c = new T(std::forward<Args>(args)...);
    // An object has one transform, so adding a Transform type replaces it, keeps its pose and
    // skips registration and awakening.
    if constexpr (std::is_base_of_v<Transform, T>) {
        ReplaceTransform(c);
    } else {
        // The hook mask is worked out here because AttachComponent sees only a Component pointer,
        // from which T can no longer be read.
        AttachComponent(c, FrameHooksOf<T>());
    }
    return c;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    // An inactive object ends the search for its whole subtree, not just for itself, unless
    // inactive ones are asked for.
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (GameObject* child : children_) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        // Reads a non-empty out as a match found below, so a firstOnly search must begin with an
        // empty vector. With two children whose first holds a T, the second is never visited.
        if (firstOnly && !out.empty()) return;
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    // Starts at this object itself, then climbs to the root; activation is not checked, so a
    // component on an inactive ancestor is returned too.
    for (const GameObject* g = this; g; g = g->parent_)
        if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine
