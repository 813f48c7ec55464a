/*
 * Uploads an indexed mesh into static buffers and draws many copies of it per call from an
 * instance buffer the caller supplies. Upload fixes the per-vertex attributes 0 to 2 and switches
 * on 3 to 9 as per-instance ones; DrawInstanced points those at the caller's data on each call.
 */
#include "platform/sdl/GlMesh.h"

namespace platform {

namespace {
constexpr GLuint kModelLoc = 3;  // 3..6: matrix columns
constexpr GLuint kColorLoc = 7;
constexpr GLuint kUvLoc = 8;
constexpr GLuint kEmissionLoc = 9;
}  // namespace

GlMesh::~GlMesh() {
    if (ebo_) glDeleteBuffers(1, &ebo_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void GlMesh::Upload(const MeshData& data) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(),
                 GL_STATIC_DRAW);
    // The vertex array records this binding, so it must be bound first; DrawInstanced then needs
    // no index buffer of its own.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(uint16_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    const auto stride = GLsizei(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, px)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, nx)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, u)));
    // Locations 3 to 9: four matrix columns, colour, uv and emission. Divisor 1 advances them once
    // per instance, not per vertex. Their pointers wait for the draw, when buffer and offset are
    // known.
    for (GLuint i = 0; i < 7; ++i) {
        glEnableVertexAttribArray(kModelLoc + i);
        glVertexAttribDivisor(kModelLoc + i, 1);
    }
    glBindVertexArray(0);
    indexCount_ = GLsizei(data.indices.size());
}

void GlMesh::DrawInstanced(GLuint instanceBuffer, size_t offset, int count) const {
    if (!vao_ || count <= 0) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const auto stride = GLsizei(sizeof(MeshInstance));
    // Each pointer captures the buffer bound above. A matrix takes four locations of one column
    // each: column 2 starts 2 * 4 * 4 = 32 bytes into the model.
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(
            kModelLoc + c, 4, GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<void*>(offset + offsetof(MeshInstance, model) + c * 4 * sizeof(float)));
    glVertexAttribPointer(kColorLoc, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offset + offsetof(MeshInstance, color)));
    glVertexAttribPointer(kUvLoc, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offset + offsetof(MeshInstance, uvST)));
    glVertexAttribPointer(kEmissionLoc, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offset + offsetof(MeshInstance, emission)));
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr, count);
    glBindVertexArray(0);
}

}  // namespace platform
