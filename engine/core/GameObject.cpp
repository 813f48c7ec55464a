/*
 * Builds and tears down scene objects and passes changes of activation, hierarchy and layout on to
 * the current engine. A new object always starts with a Transform as its first component; others
 * are attached later, registered with the engine and then awakened. The searches by name and tag
 * walk the engine's active objects in hierarchy order.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)) {
    auto* t = new Transform();
    t->gameObject_ = this;
    // The built-in transform does not go through AttachComponent, so its start-up flags are set
    // here as already done.
    t->awoken_ = t->enableCalled_ = t->started_ = true;
    components_.emplace_back(t);
    transform_ = t;
}

GameObject::~GameObject() {
    // Children first: their transforms reach up to ours.
    auto children = std::move(children_);
    for (GameObject* c : children)
        delete c;
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine& e = Engine::Current();
    auto* go = new GameObject(std::move(name));
    if (parent) {
        GameObject* p = parent->gameObject();
        go->parent_ = p;
        go->scene_ = p->scene_;
        p->children_.push_back(go);
        go->activeInHierarchy_ = p->activeInHierarchy_;
        e.NotifyHierarchyOrderChanged();
    } else {
        // A root takes no scene here; AddRoot is handed the scene the engine picks for new
        // objects.
        e.AddRoot(go, e.TargetSceneForNewObject());
    }
    return go;
}

void GameObject::AttachComponent(Component* c, uint8_t hooks) {
    // The owner and hook mask must be set before the component is registered and awakened below,
    // since both steps receive the component itself.
    c->gameObject_ = this;
    c->hooks_ = hooks;
    components_.emplace_back(c);
    Engine& e = Engine::Current();
    e.NoteLayoutChanged();
    e.RegisterBehaviour(c);
    e.AttachAndAwaken(this, c);
}

void GameObject::ReplaceTransform(Transform* t) {
    t->gameObject_ = this;
    t->awoken_ = t->enableCalled_ = t->started_ = true;
    // The pose must be copied before the reset, which deletes the old transform; pointers to that
    // one dangle afterwards.
    t->CopyPoseFrom(*transform_);
    components_[0].reset(t);
    transform_ = t;
    Engine::Current().NoteLayoutChanged();
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value || destroyed_) return;
    activeSelf_ = value;
    Engine::Current().PropagateActive(this);
}

GameObject* GameObject::Find(std::string_view n) {
    GameObject* found = nullptr;
    Engine::Current().ForEachGameObject(
        [&](GameObject* g) {
            // The walk cannot be stopped early, so the test on found keeps the first match from
            // being overwritten by later ones.
            if (!found && g->name == n) found = g;
        },
        false);
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
    GameObject* found = nullptr;
    Engine::Current().ForEachGameObject(
        [&](GameObject* g) {
            if (!found && g->tag == t) found = g;
        },
        false);
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
    std::vector<GameObject*> out;
    Engine::Current().ForEachGameObject(
        [&](GameObject* g) {
            if (g->tag == t) out.push_back(g);
        },
        false);
    return out;
}

}  // namespace engine
