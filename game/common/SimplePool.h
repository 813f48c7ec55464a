#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"
#include "game/common/Prefab.h"

namespace game {

// Recycles scene objects made from templates. Parked objects live, inactive, under PrefabStorage in
// the game scene, so they outlive level scenes.
class SimplePool {
public:
    static constexpr int DEFAULT_POOL_SIZE = 3;

    class Pool : public std::enable_shared_from_this<Pool> {
    public:
        Pool(PrefabRef _template, int initialQty);

        const PrefabRef& prefab() const { return template_; }
        const std::deque<engine::Handle<engine::GameObject>>& inactive() const { return inactive_; }
        // Parked objects that still exist.
        int StackCount() const;

        engine::GameObject* Spawn(engine::Vector3 pos, engine::Quaternion rot, bool isActive);
        template <typename T>
        T* Spawn(engine::Vector3 pos, engine::Quaternion rot, bool isActive) {
            engine::GameObject* go = Spawn(pos, rot, isActive);
            return go ? go->GetComponent<T>() : nullptr;
        }
        void Despawn(engine::GameObject* obj);
        void Clear();

    private:
        PrefabRef template_;
        std::deque<engine::Handle<engine::GameObject>> inactive_;
    };

    // Added to every object a pool creates. Holds its pool alive even after the pool was cleared.
    class PoolMember : public engine::Component {
    public:
        std::shared_ptr<Pool> myPool;
    };

    static std::vector<engine::GameObject*> Preload(const PrefabRef& _template, int qty);
    static engine::GameObject* Spawn(const PrefabRef& _template, engine::Vector3 pos, engine::Quaternion rot,
                                     bool isActive = true);
    static engine::GameObject* Spawn(const PrefabRef& _template, bool isActive = true);
    template <typename T>
    static T* Spawn(const PrefabRef& _template, bool isActive = true) {
        engine::GameObject* go = Spawn(_template, isActive);
        return go ? go->GetComponent<T>() : nullptr;
    }
    template <typename T>
    static T* Spawn(const PrefabRef& _template, engine::Vector3 pos, engine::Quaternion rot,
                    bool isActive = true) {
        engine::GameObject* go = Spawn(_template, pos, rot, isActive);
        return go ? go->GetComponent<T>() : nullptr;
    }
    static void Despawn(engine::GameObject* obj);
    static void ClearAllPoolType(const PrefabRef& _template);
    static int GetStackCount(const PrefabRef& _template);
    // Forgets every pool, destroying nothing; the next use starts a fresh table.
    static void ClearPool();

private:
    using PoolMap = std::map<const Prefab*, std::shared_ptr<Pool>>;
    static void Init(const PrefabRef& _template, int qty);
    static std::shared_ptr<Pool> Find(const PrefabRef& _template);

    static std::unique_ptr<PoolMap> pools;
};

}  // namespace game
