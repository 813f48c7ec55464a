#pragma once

#include <cstdint>
#include <vector>

namespace platform {

enum class MeshShape { Cube, Sphere, Cylinder, Capsule, Plane, Quad, Count };

struct MeshVertex {
    float px, py, pz;
    float nx, ny, nz;
    float u, v;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;
};

// The engine's primitive shapes in its own units: a unit cube, a sphere of diameter 1, a
// cylinder and a capsule 2 high and 1 wide, a 10x10 plane facing up, a unit quad facing -z.
// Triangles wind counter-clockwise as seen from outside in the engine's left-handed space,
// which is also counter-clockwise on a GL screen.
MeshData BuildPrimitiveMesh(MeshShape shape);

}  // namespace platform
