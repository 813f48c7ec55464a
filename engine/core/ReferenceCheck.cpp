/*
 * Logs and counts missing references for an object tree or a whole scene. Each component gets its
 * object's ReferenceCheck to report through Require, and the counts add up through the recursion
 * over children.
 */
#include "engine/core/ReferenceCheck.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Prepends each ancestor's name up to the root, giving a path such as "Root/Arm/Hand".
std::string PathOf(const GameObject& object) {
    std::string path = object.name;
    for (const GameObject* p = object.parent(); p; p = p->parent())
        path = p->name + "/" + path;
    return path;
}

}  // namespace

void ReferenceCheck::Require(bool set, std::string_view field) {
    if (set) return;
    ++missing_;
    Debug::LogError(fmt::format("wiring: \"{}\" has no {}", PathOf(object_), field));
}

int CheckReferences(const GameObject& root) {
    ReferenceCheck check(root);
    for (const auto& component : root.components())
        if (component) component->CheckReferences(check);
    // Holds the count for this object alone; the children's totals are added below.
    int missing = check.missing();
    for (const GameObject* child : root.children())
        missing += CheckReferences(*child);
    return missing;
}

int CheckReferences(const Scene& scene) {
    int missing = 0;
    for (const GameObject* root : scene.GetRootGameObjects())
        missing += CheckReferences(*root);
    return missing;
}

}  // namespace engine
