#pragma once

#include <epoxy/gl.h>

#include <cstddef>

#include "platform/sdl/PrimitiveMeshes.h"

namespace platform {

// Per-instance data of a mesh draw: world matrix (column-major), colour, uv scale/offset, emission.
struct MeshInstance {
    float model[16];
    float color[4];
    float uvST[4];
    float emission[4];
};

// A primitive mesh on the GPU, drawn instanced from a shared per-instance buffer.
class GlMesh {
public:
    GlMesh() = default;
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    void Upload(const MeshData& data);
    // Draws `count` instances starting at byte `offset` of `instanceBuffer`.
    void DrawInstanced(GLuint instanceBuffer, size_t offset, int count) const;

private:
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    GLsizei indexCount_ = 0;
};

}  // namespace platform
