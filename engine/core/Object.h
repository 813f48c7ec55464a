#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Object;

// Slot table behind weak handles: a handle is (index, generation); destroying the
// object bumps the generation, so every handle to it reads as empty from then on.
class ObjectRegistry {
public:
    struct Slot {
        Object* ptr = nullptr;
        uint32_t generation = 1;
    };
    static uint32_t Register(Object* o);
    static void Unregister(uint32_t index);
    static Object* Resolve(uint32_t index, uint32_t generation) {
        if (index >= slots_.size()) return nullptr;
        const Slot& s = slots_[index];
        return s.generation == generation ? s.ptr : nullptr;
    }
    static uint32_t Generation(uint32_t index) { return slots_[index].generation; }
    static size_t LiveCount() { return slots_.size() - free_.size() - 1; }
    // Hands the free slots out lowest first again, so the next engine numbers its objects as a
    // fresh process does. Generations are kept: a handle from before still reads as empty.
    static void Rewind();

private:
    static std::vector<Slot> slots_;
    static std::vector<uint32_t> free_;
};

// Base of game objects and components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t GetInstanceID() const { return slot_; }
    uint32_t generation() const { return ObjectRegistry::Generation(slot_); }
    // True once Destroy was called, even before the end of the frame removes it.
    bool IsDestroyRequested() const { return destroyRequested_; }

    // Deferred to the end of the frame (or after `delay` seconds of scaled time).
    static void Destroy(Object* o, float delay = 0.f);
    static void DestroyImmediate(Object* o);
    static void DontDestroyOnLoad(Object* o);

protected:
    friend class Engine;
    virtual void DestroyNow() = 0;
    bool destroyRequested_ = false;

private:
    uint32_t slot_;
};

// Weak reference to an Object (or subclass). Reads as empty once the target is destroyed.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) {
        if (p) {
            index_ = p->GetInstanceID();
            generation_ = p->generation();
        }
    }
    template <typename U>
    Handle(const Handle<U>& o) : Handle(static_cast<T*>(o.Get())) {}

    T* Get() const { return static_cast<T*>(ObjectRegistry::Resolve(index_, generation_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { index_ = 0, generation_ = 0; }

private:
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
