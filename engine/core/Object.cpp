/*
 * Keeps the slot table behind weak handles and passes destroy requests to the current engine. An
 * Object takes a slot on construction and returns it on destruction, so its slot lives exactly as
 * long as it does.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <cassert>
#include <functional>

#include "engine/core/Engine.h"

namespace engine {

// Slot 0 is never handed out, so a default handle is always empty.
std::vector<ObjectRegistry::Slot> ObjectRegistry::slots_(1);
std::vector<uint32_t> ObjectRegistry::free_;

uint32_t ObjectRegistry::Register(Object* o) {
    if (!free_.empty()) {
        uint32_t i = free_.back();
        free_.pop_back();
        // The generation stays as Unregister raised it, so handles to the slot's former object do
        // not match the new one.
        slots_[i].ptr = o;
        return i;
    }
    slots_.push_back({o, 1});
    return uint32_t(slots_.size() - 1);
}

void ObjectRegistry::Unregister(uint32_t index) {
    Slot& s = slots_[index];
    s.ptr = nullptr;
    ++s.generation;
    free_.push_back(index);
}

void ObjectRegistry::Rewind() {
    // Register pops from the back, so descending order hands out the lowest first: 2, 5, 3 becomes
    // 5, 3, 2.
    std::sort(free_.begin(), free_.end(), std::greater<>());
}

Object::Object() : slot_(ObjectRegistry::Register(this)) {}
Object::~Object() {
    ObjectRegistry::Unregister(slot_);
}

void Object::Destroy(Object* o, float delay) {
    if (!o) return;
    Engine::Current().RequestDestroy(o, delay);
}

void Object::DestroyImmediate(Object* o) {
    if (!o) return;
    Engine::Current().DestroyObjectNow(o);
}

void Object::DontDestroyOnLoad(Object* o) {
    if (!o) return;
    Engine::Current().MarkDontDestroyOnLoad(o);
}

}  // namespace engine
