/*
 * Turns an engine draw list into OpenGL draw calls for the 3D scene. Init builds the shader
 * variants, primitive meshes and particle buffers once, and Draw does nothing but reset the
 * statistics until that has succeeded. Each Draw stores the view matrix, sorts the visible items
 * into four lists of pending instances, orders the lists and passes them to DrawPending, which
 * merges neighbours into instanced batches. Solid meshes come first and write depth; blended
 * meshes, sprites and texts, particles and on-top texts follow in that order, testing or ignoring
 * depth but not writing it. The lists and staging vectors are members, so their capacity is reused
 * between frames.
 */
#include "platform/sdl/GlScenePass.h"

#include <cmath>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/sdl/GlShaders.h"
#include "platform/sdl/GlTextCache.h"
#include "platform/sdl/GlTextureCache.h"

namespace platform {

namespace {

using engine::Matrix4x4;
using engine::PrimitiveType;

// Meshes are stored under their PrimitiveType value, so this is also the quad's index in meshes_,
// used by sprites and texts alike.
constexpr int kQuadMesh = int(PrimitiveType::Quad);
// Pixel size world texts are rasterised at; labels stay sharp up close.
constexpr int kWorldTextPixels = 64;

// Maps by name instead of casting, so the two enums need not share an order. A value outside the
// switch falls through to the cube, the same fallback MeshIndex uses.
MeshShape ShapeOf(int primitive) {
    switch (PrimitiveType(primitive)) {
        case PrimitiveType::Sphere:
            return MeshShape::Sphere;
        case PrimitiveType::Capsule:
            return MeshShape::Capsule;
        case PrimitiveType::Cylinder:
            return MeshShape::Cylinder;
        case PrimitiveType::Cube:
            return MeshShape::Cube;
        case PrimitiveType::Plane:
            return MeshShape::Plane;
        case PrimitiveType::Quad:
            return MeshShape::Quad;
    }
    return MeshShape::Cube;
}

// Guards the later lookup in meshes_, which has six entries and is indexed unchecked in
// DrawPending. An item with mesh value 9 or -1 is drawn as a cube.
int MeshIndex(PrimitiveType t) {
    int i = int(t);
    return i >= 0 && i < 6 ? i : int(PrimitiveType::Cube);
}

// A mirroring transform turns the winding around.
bool Mirrored(const Matrix4x4& m) {
    // The sign of the upper 3x3 determinant tells whether handedness flips. Scale (-1, 1, 1) gives
    // -1 and counts as mirrored; scale (-1, -1, 1) gives +1, because two flips amount to a
    // rotation and the winding stays.
    float det = m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
                m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
                m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
    return det < 0.f;
}

// Packs one item into the layout that is uploaded as it stands. The matrix is copied in storage
// order, and st carries the texture scale in x and y and the offset in z and w.
void Fill(MeshInstance& out, const Matrix4x4& world, engine::Color color, engine::Vector4 st,
          engine::Color emission) {
    std::memcpy(out.model, world.m, sizeof out.model);
    out.color[0] = color.r, out.color[1] = color.g, out.color[2] = color.b, out.color[3] = color.a;
    out.uvST[0] = st.x, out.uvST[1] = st.y, out.uvST[2] = st.z, out.uvST[3] = st.w;
    out.emission[0] = emission.r, out.emission[1] = emission.g, out.emission[2] = emission.b,
    out.emission[3] = 0.f;
}

}  // namespace

GlScenePass::GlScenePass() = default;

// A zero name means Init never created that object, so after a failed or skipped Init this body
// makes no GL call. Otherwise the context that made the objects must still be current.
GlScenePass::~GlScenePass() {
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
    if (particleBuffer_) glDeleteBuffers(1, &particleBuffer_);
    if (particleQuad_) glDeleteBuffers(1, &particleQuad_);
    if (particleQuadIndex_) glDeleteBuffers(1, &particleQuadIndex_);
    if (particleVao_) glDeleteVertexArrays(1, &particleVao_);
}

// Both caches are borrowed and must outlive this object. texts may be null, which leaves world
// texts out, but textures is used unchecked. A shader that fails to build returns false before the
// meshes and buffers are made, and ready_ stays false.
bool GlScenePass::Init(bool gles, GlTextureCache* textures, GlTextCache* texts) {
    textures_ = textures;
    texts_ = texts;
    // Four variants, one for each mix of blended and textured, stored at the indices ProgramFor
    // computes. Only the blended ones get ALPHA_CUT.
    for (int blended = 0; blended < 2; ++blended)
        for (int textured = 0; textured < 2; ++textured) {
            std::string defines = std::string(blended ? "#define ALPHA_CUT 1\n" : "") +
                                  (textured ? "#define TEXTURED 1\n" : "");
            if (!BuildMeshProgram(programs_[blended][textured], "mesh", gles, defines.c_str())) return false;
        }
    if (!particleShader_.Build("particle", shaders::kParticleVertex, shaders::kParticleFragment, gles))
        return false;
    // The loop index is the PrimitiveType value, which is what lets MeshIndex return a position in
    // this array directly.
    for (int i = 0; i < 6; ++i)
        meshes_[size_t(i)].Upload(BuildPrimitiveMesh(ShapeOf(i)));
    glGenBuffers(1, &instanceBuffer_);

    // Filled by position: the order here must match the field order of ParticleLocations, or
    // values silently go to the wrong uniforms.
    particle_ = {particleShader_.Uniform("uViewProj"), particleShader_.Uniform("uCamRight"),
                 particleShader_.Uniform("uCamUp"),    particleShader_.Uniform("uCameraPos"),
                 particleShader_.Uniform("uFogColor"), particleShader_.Uniform("uFog")};

    // Particles: the unit quad's corners, expanded towards the camera in the vertex stage.
    MeshData quad = BuildPrimitiveMesh(MeshShape::Quad);
    glGenVertexArrays(1, &particleVao_);
    glGenBuffers(1, &particleQuad_);
    glGenBuffers(1, &particleQuadIndex_);
    glGenBuffers(1, &particleBuffer_);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleQuad_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(quad.vertices.size() * sizeof(MeshVertex)), quad.vertices.data(),
                 GL_STATIC_DRAW);
    // The element buffer binding is recorded in the vertex array, so it has to be made while
    // particleVao_ is bound. DrawParticles then needs to bind only the vertex array to get the
    // indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, particleQuadIndex_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(quad.indices.size() * sizeof(uint16_t)),
                 quad.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, px)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, u)));
    // An attribute pointer captures whichever array buffer is bound at that moment, so the switch
    // must come between the corner attributes above and the instance attributes below. The buffer
    // has no storage yet; DrawParticles can refill it each frame without setting the pointers
    // again.
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    glEnableVertexAttribArray(3);
    // One particle is 8 floats, a stride of 32 bytes: position and size at byte 0, colour at byte
    // 16. DrawParticles must write the same layout. The divisor of 1 advances these once per
    // particle instead of once per corner.
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float), nullptr);
    glVertexAttribDivisor(3, 1);
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float),
                          reinterpret_cast<void*>(4 * sizeof(float)));
    glVertexAttribDivisor(4, 1);
    glBindVertexArray(0);
    ready_ = true;
    return true;
}

// Depth of the item's origin, taken from the translation column, not of its nearest point. Larger
// means farther ahead. It reads view_, so Draw has to store the camera's view before anything is
// collected.
float GlScenePass::ViewDepth(const Matrix4x4& world) const {
    return view_.MultiplyPoint3x4({world(0, 3), world(1, 3), world(2, 3)}).z;
}

bool GlScenePass::BuildMeshProgram(MeshProgram& p, const char* name, bool gles, const char* defines) {
    if (!p.shader.Build(name, shaders::kMeshVertex, shaders::kMeshFragment, gles, defines)) return false;
    const GlShader& s = p.shader;
    // Positional like particle_: keep this order in step with the fields of Locations.
    p.at = {s.Uniform("uViewProj"),   s.Uniform("uTex"),     s.Uniform("uLightDir"),
            s.Uniform("uLightColor"), s.Uniform("uAmbient"), s.Uniform("uCameraPos"),
            s.Uniform("uFogColor"),   s.Uniform("uFog"),     s.Uniform("uUnlit")};
    return true;
}

void GlScenePass::UseMeshProgram(const MeshProgram& p, const engine::DrawList& list, bool unlit) {
    const auto& env = list.environment;
    const auto& cam = list.camera;
    const Locations& at = p.at;
    p.shader.Use();
    glUniformMatrix4fv(at.viewProj, 1, GL_FALSE, cam.viewProjection.m);
    glUniform1i(at.tex, 0);
    engine::Vector3 dir = env.lightDirection.normalized();
    // A normalised vector has a squared length near 1, so anything under 0.5 means there was no
    // usable direction. The light then shines straight down.
    if (dir.sqrMagnitude() < 0.5f) dir = {0.f, -1.f, 0.f};
    glUniform3f(at.lightDir, dir.x, dir.y, dir.z);
    float k = env.lightIntensity;
    glUniform3f(at.lightColor, env.lightColor.r * k, env.lightColor.g * k, env.lightColor.b * k);
    glUniform3f(at.ambient, env.ambient.r, env.ambient.g, env.ambient.b);
    glUniform3f(at.cameraPos, cam.position.x, cam.position.y, cam.position.z);
    glUniform3f(at.fogColor, env.fogColor.r, env.fogColor.g, env.fogColor.b);
    // The third component is the switch: 1 turns fog on, 0 off, with the distances sent either
    // way.
    glUniform3f(at.fog, env.fogStart, env.fogEnd, env.fog ? 1.f : 0.f);
    glUniform1i(at.unlit, unlit ? 1 : 0);
}

void GlScenePass::CollectMeshes(const engine::DrawList& list) {
    for (const engine::MeshItem& item : list.meshes) {
        if (item.culled) {
            ++stats_.meshesSkipped;
            continue;
        }
        const ItemPose* pose = poses_ ? poses_(item.objectId) : nullptr;
        // The pose multiplies from the left, so it acts after the item's own placement, in world
        // space: a pose that moves by 1 in y lifts the item along world y however the item is
        // turned.
        Matrix4x4 world = pose ? pose->transform * item.world : item.world;
        engine::Color emission = item.emission;
        if (pose)
            emission = {emission.r + pose->glow.r, emission.g + pose->glow.g, emission.b + pose->glow.b, 0.f};
        // The mirrored flag is taken from the posed matrix, since a pose may itself flip the
        // winding.
        Pending p{MeshIndex(item.mesh), textures_->Get(item.texture), Mirrored(world), 0.f, 0, {}};
        Fill(p.instance, world, item.color, item.textureST, emission);
        p.depth = ViewDepth(world);
        // The item's colour alone decides the list; the alpha of its texture plays no part. The
        // margin lets an alpha that is 1 but for rounding stay opaque, while 0.99 goes to the
        // blended list.
        if (item.color.a < 0.999f) {
            blended_.push_back(p);
        } else {
            opaque_.push_back(p);
        }
        ++stats_.meshesDrawn;
    }
}

void GlScenePass::CollectSprites(const engine::DrawList& list) {
    for (const engine::SpriteItem& s : list.sprites) {
        if (s.culled) continue;
        // Mirrored can stay false whatever the matrix is, because overlays are drawn with face
        // culling off. The rectangle's size becomes the scale and its corner the offset: x 0.5 and
        // width 0.25 cover u from 0.5 to 0.75.
        Pending p{kQuadMesh, textures_->Get(s.texture), false, ViewDepth(s.world), s.sortingOrder, {}};
        Fill(p.instance, s.world, s.color, {s.uv.width, s.uv.height, s.uv.x, s.uv.y}, engine::Color::black());
        overlays_.push_back(p);
    }
}

void GlScenePass::CollectTexts(const engine::DrawList& list) {
    if (!texts_ || !texts_->ready()) return;
    for (const engine::TextItem& t : list.texts) {
        if (t.culled || t.text.empty()) continue;
        TextStyle style;
        style.pixelSize = kWorldTextPixels;
        style.bold = true;  // the game's one face, as on its screens
        style.align = t.alignment == engine::TextMesh::Alignment::Left    ? TextAlign::Left
                      : t.alignment == engine::TextMesh::Alignment::Right ? TextAlign::Right
                                                                          : TextAlign::Center;
        const TextImage* image = texts_->Get(t.text, style);
        int skip = texts_->LineSkip(style.pixelSize, style.bold);
        if (!image || skip <= 0) continue;
        // World units per raster pixel, chosen so that one line advance equals lineHeight. With
        // lineHeight 0.5 and a skip of 80 pixels this is 0.00625, and an image 320 pixels wide
        // becomes 2 units wide. The check on skip above keeps the division valid.
        float perPixel = t.lineHeight / float(skip);
        float w = float(image->width) * perPixel, h = float(image->height) * perPixel;
        int col = int(t.anchor) % 3, row = int(t.anchor) / 3;  // anchors go upper-left to lower-right
        // The quad is centred on its origin, so it is moved by half its size to put the anchor
        // point there. Anchor 0 (column 0, row 0) moves it right and down, leaving its upper-left
        // corner at the origin; anchor 5 (column 2, row 1) moves it left only.
        float cx = col == 0 ? w * 0.5f : col == 2 ? -w * 0.5f : 0.f;
        float cy = row == 0 ? -h * 0.5f : row == 2 ? h * 0.5f : 0.f;
        Matrix4x4 local = Matrix4x4::TRS({cx, cy, 0.f}, engine::Quaternion::identity(), {w, h, 1.f});
        Matrix4x4 world = t.world * local;
        std::vector<Pending>& into = t.onTop ? onTop_ : overlays_;
        const float depth = ViewDepth(world);
        // The rim: the same glyphs in its colour, nudged eight ways, drawn first at the same depth.
        if (t.outlineColor.a > 0.f && t.outlineWidth > 0.f) {
            // The outline width is a fraction of the line height, so the rim grows with the text:
            // 0.05 of a 0.5 line is 0.025 units.
            const float d = t.outlineWidth * t.lineHeight;
            for (int i = 0; i < 8; ++i) {
                // Steps of an eighth of a turn, in radians. The copies take the depth of the
                // unmoved text and order 0, so the stable sorts in Draw keep all eight ahead of
                // the face pushed after them.
                const float a = float(i) * 0.785398f;
                Matrix4x4 nudged = t.world * Matrix4x4::TRS({cx + d * std::cos(a), cy + d * std::sin(a), 0.f},
                                                            engine::Quaternion::identity(), {w, h, 1.f});
                Pending rim{kQuadMesh, image->texture, false, depth, 0, {}};
                Fill(rim.instance, nudged, t.outlineColor, {1.f, -1.f, 0.f, 1.f}, engine::Color::black());
                into.push_back(rim);
            }
        }
        Pending p{kQuadMesh, image->texture, false, depth, 0, {}};
        // Text rows run top-down: flip v.
        Fill(p.instance, world, t.color, {1.f, -1.f, 0.f, 1.f}, engine::Color::black());
        into.push_back(p);
        ++stats_.texts;
    }
}

// Draws the items in the order given and does not sort, so callers must order them first. Expects
// Draw to have set blending, depth and culling already.
void GlScenePass::DrawPending(std::vector<Pending>& items, const engine::DrawList& list, bool blended,
                              bool unlit) {
    if (items.empty()) return;
    staging_.clear();
    batches_.clear();
    for (const Pending& p : items) {
        Batch* last = batches_.empty() ? nullptr : &batches_.back();
        // Only direct neighbours are merged, which keeps the far-to-near order of blended items.
        // Textures A A B A give three batches, starting at 0, 2 and 3 with counts 2, 1 and 1;
        // merging the last A into the first would draw it before B.
        if (last && last->mesh == p.mesh && last->texture == p.texture && last->mirrored == p.mirrored) {
            ++last->count;
        } else {
            batches_.push_back({p.mesh, p.texture, p.mirrored, staging_.size(), 1});
        }
        staging_.push_back(p.instance);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Orphan, then fill: the previous frame's draws may still read the old storage.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(staging_.size() * sizeof(MeshInstance)), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(staging_.size() * sizeof(MeshInstance)), staging_.data());
    glActiveTexture(GL_TEXTURE0);
    // A bound sampler overrides the texture's own filter and wrap settings. It stays on unit 0
    // until the end of Draw, which unbinds it so that later passes get their textures' own
    // settings.
    glBindSampler(0, textures_->repeatSampler());
    const MeshProgram* current = nullptr;
    for (const Batch& b : batches_) {
        // Plain colours skip the per-pixel texture lookup altogether.
        const MeshProgram& program = ProgramFor(blended, b.texture != textures_->white());
        // Uniforms are sent again only when the program changes. current starts as null on each
        // call, because unlit may differ from the previous call even with the same program.
        if (&program != current) UseMeshProgram(program, list, unlit);
        current = &program;
        glFrontFace(b.mirrored ? GL_CW : GL_CCW);
        glBindTexture(GL_TEXTURE_2D, b.texture);
        meshes_[size_t(b.mesh)].DrawInstanced(instanceBuffer_, b.first * sizeof(MeshInstance), b.count);
        ++stats_.drawCalls;
    }
    // Draw and the other passes count on the default winding, and the last batch may have been a
    // mirrored one.
    glFrontFace(GL_CCW);
}

void GlScenePass::DrawParticles(const engine::DrawList& list) {
    if (list.particles.empty()) return;
    particleData_.clear();
    for (const engine::ParticleItem& p : list.particles) {
        // Particles that could not be seen are dropped here, so stats_.particles counts the drawn
        // ones, not the list's length.
        if (p.size <= 0.f || p.color.a <= 0.f) continue;
        particleData_.insert(particleData_.end(), {p.position.x, p.position.y, p.position.z, p.size,
                                                   p.color.r, p.color.g, p.color.b, p.color.a});
    }
    int count = int(particleData_.size() / 8);
    if (count == 0) return;
    const auto& cam = list.camera;
    const auto& env = list.environment;
    particleShader_.Use();
    glUniformMatrix4fv(particle_.viewProj, 1, GL_FALSE, cam.viewProjection.m);
    // The view matrix's rows are the camera's axes in world space.
    glUniform3f(particle_.camRight, cam.view(0, 0), cam.view(0, 1), cam.view(0, 2));
    glUniform3f(particle_.camUp, cam.view(1, 0), cam.view(1, 1), cam.view(1, 2));
    glUniform3f(particle_.cameraPos, cam.position.x, cam.position.y, cam.position.z);
    glUniform3f(particle_.fogColor, env.fogColor.r, env.fogColor.g, env.fogColor.b);
    glUniform3f(particle_.fog, env.fogStart, env.fogEnd, env.fog ? 1.f : 0.f);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(particleData_.size() * sizeof(float)), particleData_.data(),
                 GL_STREAM_DRAW);
    glBindVertexArray(particleVao_);
    // Six indices are the two triangles of the unit quad. Particles are blended in list order
    // without sorting, under the blend, depth and culling state Draw set for the overlays.
    glDrawElementsInstanced(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr, count);
    glBindVertexArray(0);
    stats_.particles = count;
    ++stats_.drawCalls;
}

void GlScenePass::Draw(const engine::DrawList& list) {
    stats_ = {};
    if (!ready_ || !list.camera.valid) return;
    // Must precede the collecting calls, which measure depth through view_.
    view_ = list.camera.view;
    opaque_.clear();
    blended_.clear();
    overlays_.clear();
    onTop_.clear();
    CollectMeshes(list);
    CollectSprites(list);
    CollectTexts(list);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    // The engine's view and projection are left-handed with +z ahead and clip depth in -1..1,
    // which is GL's own clip space: they go in as they are. The meshes wind counter-clockwise
    // seen from outside, so GL's default front face holds; a mirroring transform flips it.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);

    // Grouped for instancing; near to far inside a group, so hidden pixels fail the depth test
    // before they are shaded.
    std::sort(opaque_.begin(), opaque_.end(), [](const Pending& a, const Pending& b) {
        if (a.texture != b.texture) return a.texture < b.texture;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.mirrored != b.mirrored) return a.mirrored < b.mirrored;
        return a.depth < b.depth;
    });
    DrawPending(opaque_, list, false, false);

    glEnable(GL_BLEND);
    // Alpha gets its own factors so that an opaque target stays opaque. Source alpha 0.5 over 1
    // gives 0.5 + 0.5 = 1; with the colour factors it would be 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are still hidden by solid ones but leave no depth behind, so one cannot cut
    // out another drawn after it.
    glDepthMask(GL_FALSE);
    std::stable_sort(blended_.begin(), blended_.end(),
                     [](const Pending& a, const Pending& b) { return a.depth > b.depth; });
    DrawPending(blended_, list, true, false);

    // Sprites and labels are flat cards seen from either side.
    glDisable(GL_CULL_FACE);
    std::stable_sort(overlays_.begin(), overlays_.end(), [](const Pending& a, const Pending& b) {
        // The sorting order outranks distance: a far sprite of order 2 covers a near one of order
        // 1. Texts have order 0, so sprites with a negative order fall behind them.
        if (a.order != b.order) return a.order < b.order;
        return a.depth > b.depth;
    });
    DrawPending(overlays_, list, true, true);
    DrawParticles(list);
    // Last, over everything the scene drew, particles included.
    if (!onTop_.empty()) {
        glDisable(GL_DEPTH_TEST);
        std::stable_sort(onTop_.begin(), onTop_.end(),
                         [](const Pending& a, const Pending& b) { return a.depth > b.depth; });
        DrawPending(onTop_, list, true, true);
        glEnable(GL_DEPTH_TEST);
    }
    glBindSampler(0, 0);
    // glClear obeys the depth mask, so leaving writes off would keep a later depth clear from
    // working. Culling stays off on return, and the depth test on.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace platform
