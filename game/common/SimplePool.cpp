/*
 * Objects are recycled through one Pool per template, held in the static `pools` table. Spawn
 * finds or creates the pool, which reuses a parked object or instantiates a new one tagged with a
 * PoolMember; Despawn follows that tag back to the pool, deactivates the object and moves it under
 * PrefabStorage. Parked objects are held by handles, so one destroyed elsewhere is noticed and
 * skipped.
 */
#include "game/common/SimplePool.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "game/common/PrefabStorage.h"

namespace game {

std::unique_ptr<SimplePool::PoolMap> SimplePool::pools;

namespace {
engine::Transform* PoolParent() {
    PrefabStorage* storage = PrefabStorage::Instance();
    return storage ? storage->transform() : nullptr;
}
}  // namespace

SimplePool::Pool::Pool(PrefabRef _template, int /*initialQty*/) : template_(std::move(_template)) {}

int SimplePool::Pool::StackCount() const {
    // The deque's size could be too high: handles of destroyed objects stay in it until Spawn pops
    // them.
    int count = 0;
    for (const auto& h : inactive_)
        if (h) ++count;
    return count;
}

engine::GameObject* SimplePool::Pool::Spawn(engine::Vector3 pos, engine::Quaternion rot, bool isActive) {
    engine::GameObject* obj = nullptr;
    while (!inactive_.empty() && !obj) {
        obj = inactive_.front().Get();  // objects destroyed while parked are skipped
        inactive_.pop_front();
    }
    if (!obj) {
        if (!template_) return nullptr;
        obj = template_->Instantiate(pos, rot);
        if (engine::Transform* parent = PoolParent()) obj->transform()->SetParent(parent, true);
        // Needs the pool to be owned by a shared_ptr, which Init sees to.
        obj->AddComponent<PoolMember>()->myPool = shared_from_this();
    }
    // A reused object still has its old pose; it is moved before activation so that it wakes in
    // the new place.
    obj->transform()->SetPositionAndRotation(pos, rot);
    obj->SetActive(isActive);
    return obj;
}

void SimplePool::Pool::Despawn(engine::GameObject* obj) {
    if (!obj || !obj->activeSelf()) return;  // an inactive object is parked already
    obj->SetActive(false);
    inactive_.push_back(obj);
}

void SimplePool::Pool::Clear() {
    for (auto& h : inactive_)
        if (engine::GameObject* g = h.Get()) engine::Object::Destroy(g);
    inactive_.clear();
}

void SimplePool::Init(const PrefabRef& _template, int qty) {
    if (!pools) pools = std::make_unique<PoolMap>();
    // The key is the template's address; the pool holds the template too, so that address cannot
    // be reused while the entry exists.
    if (_template && !pools->count(_template.get()))
        (*pools)[_template.get()] = std::make_shared<Pool>(_template, qty);
}

std::shared_ptr<SimplePool::Pool> SimplePool::Find(const PrefabRef& _template) {
    if (!pools || !_template) return nullptr;
    auto it = pools->find(_template.get());
    return it == pools->end() ? nullptr : it->second;
}

std::vector<engine::GameObject*> SimplePool::Preload(const PrefabRef& _template, int qty) {
    Init(_template, qty);
    std::vector<engine::GameObject*> objects;
    auto pool = Find(_template);
    if (!pool) return objects;
    // All are spawned before one is parked, or the loop would keep getting the same object back.
    // Objects already parked count: with 2 parked, a `qty` of 3 creates 1.
    for (int i = 0; i < qty; ++i)
        objects.push_back(pool->Spawn(engine::Vector3::zero(), engine::Quaternion::identity(), true));
    for (engine::GameObject* obj : objects)
        Despawn(obj);
    return objects;
}

engine::GameObject* SimplePool::Spawn(const PrefabRef& _template, engine::Vector3 pos, engine::Quaternion rot,
                                      bool isActive) {
    Init(_template, DEFAULT_POOL_SIZE);
    auto pool = Find(_template);
    return pool ? pool->Spawn(pos, rot, isActive) : nullptr;
}

engine::GameObject* SimplePool::Spawn(const PrefabRef& _template, bool isActive) {
    return Spawn(_template, engine::Vector3::zero(), engine::Quaternion::identity(), isActive);
}

void SimplePool::Despawn(engine::GameObject* obj) {
    if (!obj) return;
    auto* member = obj->GetComponent<PoolMember>();
    if (!member || !member->myPool) {
        // Not made by a pool, so there is nowhere to park it.
        engine::Object::Destroy(obj);
        return;
    }
    member->myPool->Despawn(obj);
    if (engine::Transform* parent = PoolParent()) obj->transform()->SetParent(parent, true);
}

void SimplePool::ClearAllPoolType(const PrefabRef& _template) {
    if (!_template) return;
    if (!pools) {
        engine::Debug::Log("pool null");
        pools = std::make_unique<PoolMap>();
    }
    auto it = pools->find(_template.get());
    if (it == pools->end()) {
        engine::Debug::Log("not ct,eturn");
        return;
    }
    // Destroys parked objects only; those in play keep the pool through their PoolMember.
    it->second->Clear();
    pools->erase(it);
}

int SimplePool::GetStackCount(const PrefabRef& _template) {
    if (!pools) pools = std::make_unique<PoolMap>();
    auto pool = Find(_template);
    return pool ? pool->StackCount() : 0;
}

void SimplePool::ClearPool() {
    pools.reset();
}

}  // namespace game
