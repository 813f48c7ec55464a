/*
 * Holds the per-shape facts of the built-in meshes, their bounding radius and name, and builds a
 * ready-to-draw object from a shape by adding a MeshRenderer with the default material.
 */
#include "engine/render/Primitive.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

// Each radius is the distance from the centre to the farthest point. A cube's corner lies 0.5 out
// on three axes, giving sqrt(0.75); a cylinder's rim is 1 up and 0.5 out, giving sqrt(1.25).
float PrimitiveBoundingRadius(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere:
            return 0.5f;
        case PrimitiveType::Capsule:
            return 1.f;
        case PrimitiveType::Cylinder:
            return std::sqrt(1.f + 0.25f);
        case PrimitiveType::Cube:
            return std::sqrt(0.75f);
        case PrimitiveType::Plane:
            return std::sqrt(50.f);
        case PrimitiveType::Quad:
            return std::sqrt(0.5f);
    }
    // Reached only by a value outside the enum.
    return 1.f;
}

const char* PrimitiveName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere:
            return "Sphere";
        case PrimitiveType::Capsule:
            return "Capsule";
        case PrimitiveType::Cylinder:
            return "Cylinder";
        case PrimitiveType::Cube:
            return "Cube";
        case PrimitiveType::Plane:
            return "Plane";
        case PrimitiveType::Quad:
            return "Quad";
    }
    return "?";
}

GameObject* CreatePrimitive(PrimitiveType type, std::string name, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    auto* renderer = go->AddComponent<MeshRenderer>(type);
    renderer->sharedMaterial = Material::Default();
    return go;
}

}  // namespace engine
