#pragma once

#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Scene;

// The references a builder must have set on a component. Once a scene's builder (or a template's)
// has run, and before anything wakes, every component of the new objects is asked for its required
// references; each empty one is an error line naming the object and the field, in every build, so
// a wiring mistake shows at load instead of as a button that does nothing.
class ReferenceCheck {
public:
    explicit ReferenceCheck(const GameObject& object) : object_(object) {}

    void Require(bool set, std::string_view field);
    template <typename T>
    void Require(const Handle<T>& handle, std::string_view field) {
        Require(bool(handle), field);
    }
    template <typename P>
    void Require(const P* pointer, std::string_view field) {
        Require(pointer != nullptr, field);
    }

    int missing() const { return missing_; }

private:
    const GameObject& object_;
    int missing_ = 0;
};

// Asks every component under root (inactive ones too); returns how many references are missing.
int CheckReferences(const GameObject& root);
int CheckReferences(const Scene& scene);

}  // namespace engine
