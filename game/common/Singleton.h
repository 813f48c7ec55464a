#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/common/Resources.h"
#include "game/common/SingletonAttribute.h"
#include "game/common/SingletonRegistry.h"
#include "game/common/TypeName.h"

namespace game {

// One global instance per component type T: the first found in the loaded scenes, or one created
// from the resource named by T's SingletonAttribute. A second object of the type destroys itself.
template <typename T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        // A destroyed instance reads as empty through its handle: search again rather than hand it out.
        if (_instantiated && _instance.Get()) return _instance.Get();
        return Resolve();
    }
    static bool Instantiated() { return _instantiated; }

    // The creation step; derived classes that extend it call this first.
    void Awake() override {
        isDestroy = false;
        if (LiveObjects().size() > 1) {
            isDestroy = true;
            engine::Object::Destroy(gameObject());
        }
        OnAwake();
    }
    // Only the instance's own end forgets it: a duplicate that destroyed itself leaves it found.
    void OnDestroy() override {
        if (_instance.Get() == static_cast<T*>(this)) _instantiated = false;
    }

    virtual void OnAwake() {}
    virtual void Init() {}

protected:
    bool isDestroy = false;

private:
    static std::optional<SingletonAttribute> FindAttribute() {
        if constexpr (requires { T::Attribute(); })
            return T::Attribute();
        else
            return std::nullopt;
    }

    // Objects already on their way out do not count: of two created together, one survives.
    static std::vector<T*> LiveObjects() {
        std::vector<T*> live;
        for (T* t : engine::FindObjectsOfType<T>())
            if (!t->IsDestroyRequested() && !t->gameObject()->IsDestroyRequested()) live.push_back(t);
        return live;
    }

    static void SetInstance(T* value) {
        static const bool registered = (SingletonRegistry::Add([] { SetInstance(nullptr); }), true);
        (void)registered;
        _instance = value;
        _instantiated = value != nullptr;
    }

    static T* Resolve() {
        const std::optional<SingletonAttribute> attribute = FindAttribute();
        std::vector<T*> found = LiveObjects();
        if (!found.empty()) {
            T* first = found.front();
            for (size_t i = 1; i < found.size(); ++i)
                engine::Object::DestroyImmediate(found[i]->gameObject());
            if (attribute && attribute->IsDontDestroy())
                engine::Object::DontDestroyOnLoad(first->gameObject());
            SetInstance(first);
            return first;
        }
        if (!attribute || attribute->Name().empty()) return nullptr;
        PrefabRef prefab = Resources::Load(attribute->Name());
        if (!prefab) return nullptr;
        engine::GameObject* go = prefab->Instantiate();
        go->name = ShortTypeName<T>();
        T* created = go->GetComponent<T>();
        SetInstance(created);
        return created;
    }

    static inline engine::Handle<T> _instance;
    static inline bool _instantiated = false;
};

}  // namespace game
