/*
 * Keeps one cached instance: Awake records it, and Instance falls back to a search of the scenes
 * when the handle is empty, for example before Awake has run.
 */
#include "game/common/PrefabStorage.h"

#include "engine/core/Debug.h"
#include "engine/core/Find.h"

namespace game {

engine::Handle<PrefabStorage> PrefabStorage::instance_;

void PrefabStorage::Awake() {
    instance_ = this;
}

void PrefabStorage::OnDestroy() {
    // A duplicate that is destroyed must not clear the handle to the survivor.
    if (instance_ == this) instance_.Reset();
}

PrefabStorage* PrefabStorage::Instance() {
    if (PrefabStorage* current = instance_.Get()) return current;
    auto all = engine::FindObjectsOfType<PrefabStorage>();
    for (size_t i = 1; i < all.size(); ++i) {
        engine::Debug::LogWarning("There shouldn't be more than one PrefabStorage!");
        engine::Object::Destroy(all[i]->gameObject());
    }
    if (all.empty()) {
        engine::Debug::LogError("PrefabStorage: none in the loaded scenes");
        return nullptr;
    }
    instance_ = all.front();
    return all.front();
}

}  // namespace game
