#include "platform/sdl/PrimitiveMeshes.h"

#include <cmath>

#include "engine/core/Vector.h"

namespace platform {

namespace {

using engine::Vector3;
constexpr float kPi = 3.14159265358979f;

void AddVertex(MeshData& m, Vector3 p, Vector3 n, float u, float v) {
    m.vertices.push_back({p.x, p.y, p.z, n.x, n.y, n.z, u, v});
}

// A face seen from outside: `right` and `up` span it as a viewer in front of it sees them.
void AddFace(MeshData& m, Vector3 centre, Vector3 right, Vector3 up, Vector3 normal) {
    auto base = uint16_t(m.vertices.size());
    AddVertex(m, centre - right - up, normal, 0.f, 0.f);
    AddVertex(m, centre + right - up, normal, 1.f, 0.f);
    AddVertex(m, centre + right + up, normal, 1.f, 1.f);
    AddVertex(m, centre - right + up, normal, 0.f, 1.f);
    m.indices.insert(m.indices.end(), {base, uint16_t(base + 1), uint16_t(base + 2), base, uint16_t(base + 2),
                                       uint16_t(base + 3)});
}

// Puts every triangle in counter-clockwise order as seen from its vertices' normals side.
// In left-handed space that means the cross product of the edges points away from the normal.
void OrientTriangles(MeshData& m) {
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const MeshVertex& a = m.vertices[m.indices[i]];
        const MeshVertex& b = m.vertices[m.indices[i + 1]];
        const MeshVertex& c = m.vertices[m.indices[i + 2]];
        Vector3 e1{b.px - a.px, b.py - a.py, b.pz - a.pz};
        Vector3 e2{c.px - a.px, c.py - a.py, c.pz - a.pz};
        Vector3 n{a.nx + b.nx + c.nx, a.ny + b.ny + c.ny, a.nz + b.nz + c.nz};
        if (Vector3::Dot(Vector3::Cross(e1, e2), n) > 0.f) std::swap(m.indices[i + 1], m.indices[i + 2]);
    }
}

// Rings of a surface of revolution around y: profile points (radius, y, normal radial, normal y).
struct ProfilePoint {
    float radius, y, nr, ny, v;
};

void AddRevolution(MeshData& m, const std::vector<ProfilePoint>& profile, int segments) {
    auto base = uint16_t(m.vertices.size());
    for (const ProfilePoint& p : profile)
        for (int s = 0; s <= segments; ++s) {
            float a = 2.f * kPi * float(s) / float(segments);
            float cx = std::cos(a), cz = std::sin(a);
            AddVertex(m, {p.radius * cx, p.y, p.radius * cz},
                      Vector3{p.nr * cx, p.ny, p.nr * cz}.normalized(), float(s) / float(segments), p.v);
        }
    const int row = segments + 1;
    for (size_t r = 0; r + 1 < profile.size(); ++r)
        for (int s = 0; s < segments; ++s) {
            auto i0 = uint16_t(base + r * row + s), i1 = uint16_t(i0 + 1);
            auto i2 = uint16_t(i0 + row), i3 = uint16_t(i2 + 1);
            m.indices.insert(m.indices.end(), {i0, i2, i1, i1, i2, i3});
        }
}

void AddDisc(MeshData& m, float y, float radius, bool up, int segments) {
    auto centre = uint16_t(m.vertices.size());
    Vector3 n{0.f, up ? 1.f : -1.f, 0.f};
    AddVertex(m, {0.f, y, 0.f}, n, 0.5f, 0.5f);
    for (int s = 0; s <= segments; ++s) {
        float a = 2.f * kPi * float(s) / float(segments);
        AddVertex(m, {radius * std::cos(a), y, radius * std::sin(a)}, n, 0.5f + 0.5f * std::cos(a),
                  0.5f + 0.5f * std::sin(a));
    }
    for (int s = 0; s < segments; ++s)
        m.indices.insert(m.indices.end(), {centre, uint16_t(centre + 1 + s), uint16_t(centre + 2 + s)});
}

MeshData Cube() {
    MeshData m;
    const float h = 0.5f;
    AddFace(m, {0, 0, -h}, {h, 0, 0}, {0, h, 0}, {0, 0, -1});  // front, facing a camera looking +z
    AddFace(m, {0, 0, h}, {-h, 0, 0}, {0, h, 0}, {0, 0, 1});
    AddFace(m, {h, 0, 0}, {0, 0, h}, {0, h, 0}, {1, 0, 0});
    AddFace(m, {-h, 0, 0}, {0, 0, -h}, {0, h, 0}, {-1, 0, 0});
    AddFace(m, {0, h, 0}, {h, 0, 0}, {0, 0, h}, {0, 1, 0});
    AddFace(m, {0, -h, 0}, {h, 0, 0}, {0, 0, -h}, {0, -1, 0});
    return m;
}

MeshData Sphere() {
    MeshData m;
    std::vector<ProfilePoint> profile;
    const int rings = 16;
    for (int r = 0; r <= rings; ++r) {
        float phi = kPi * float(r) / float(rings);  // 0 at the top
        float sr = std::sin(phi), cy = std::cos(phi);
        profile.push_back({0.5f * sr, 0.5f * cy, sr, cy, 1.f - float(r) / float(rings)});
    }
    AddRevolution(m, profile, 24);
    return m;
}

MeshData Cylinder() {
    MeshData m;
    AddRevolution(m, {{0.5f, 1.f, 1.f, 0.f, 1.f}, {0.5f, -1.f, 1.f, 0.f, 0.f}}, 24);
    AddDisc(m, 1.f, 0.5f, true, 24);
    AddDisc(m, -1.f, 0.5f, false, 24);
    return m;
}

MeshData Capsule() {
    MeshData m;
    std::vector<ProfilePoint> profile;
    const int capRings = 8;
    for (int r = 0; r <= capRings; ++r) {  // top hemisphere
        float phi = 0.5f * kPi * float(r) / float(capRings);
        float sr = std::sin(phi), cy = std::cos(phi);
        profile.push_back({0.5f * sr, 0.5f + 0.5f * cy, sr, cy, 0.75f + 0.25f * cy});
    }
    for (int r = 0; r <= capRings; ++r) {  // bottom hemisphere
        float phi = 0.5f * kPi + 0.5f * kPi * float(r) / float(capRings);
        float sr = std::sin(phi), cy = std::cos(phi);
        profile.push_back({0.5f * sr, -0.5f + 0.5f * cy, sr, cy, 0.25f + 0.25f * cy});
    }
    AddRevolution(m, profile, 24);
    return m;
}

MeshData Plane() {
    MeshData m;
    // 10x10 cells so per-vertex fog on a long floor stays smooth.
    const int cells = 10;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x)
            AddVertex(m, {-5.f + float(x), 0.f, -5.f + float(z)}, {0, 1, 0}, float(x) / cells,
                      float(z) / cells);
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            auto i0 = uint16_t(z * (cells + 1) + x), i1 = uint16_t(i0 + 1);
            auto i2 = uint16_t(i0 + cells + 1), i3 = uint16_t(i2 + 1);
            m.indices.insert(m.indices.end(), {i0, i1, i2, i1, i3, i2});
        }
    return m;
}

MeshData Quad() {
    MeshData m;
    AddFace(m, {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1});
    return m;
}

}  // namespace

MeshData BuildPrimitiveMesh(MeshShape shape) {
    MeshData m;
    switch (shape) {
        case MeshShape::Cube:
            m = Cube();
            break;
        case MeshShape::Sphere:
            m = Sphere();
            break;
        case MeshShape::Cylinder:
            m = Cylinder();
            break;
        case MeshShape::Capsule:
            m = Capsule();
            break;
        case MeshShape::Plane:
            m = Plane();
            break;
        case MeshShape::Quad:
        case MeshShape::Count:
            m = Quad();
            break;
    }
    OrientTriangles(m);
    return m;
}

}  // namespace platform
