#pragma once

#include <string>

namespace engine {

class GameObject;
class Transform;

// Built-in meshes, all centred on the origin at unit size: cube 1 on a side, sphere 1 across,
// cylinder and capsule 2 tall and 1 across, plane 10 × 10 in x/z facing +y, quad 1 × 1 in x/y
// facing −z (towards a camera behind it).
enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

// Radius of the mesh's bounding sphere at scale 1.
float PrimitiveBoundingRadius(PrimitiveType type);
const char* PrimitiveName(PrimitiveType type);

// A new object with a MeshRenderer of the given mesh and the shared default material. It gets
// no collider: colliders belong to the physics module, so callers add the one they need.
GameObject* CreatePrimitive(PrimitiveType type, std::string name, Transform* parent = nullptr);

}  // namespace engine
