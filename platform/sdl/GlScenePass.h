#pragma once

#include <epoxy/gl.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/render/DrawList.h"
#include "platform/sdl/AnimationPoses.h"
#include "platform/sdl/GlMesh.h"
#include "platform/sdl/GlShader.h"

namespace platform {

class GlTextureCache;
class GlTextCache;

// Procedural motion of an object's items; null when the object is not animated.
using PoseLookup = std::function<const ItemPose*(uint32_t objectId)>;

struct ScenePassStats {
    int meshesDrawn = 0;
    int meshesSkipped = 0;  // flagged culled
    int drawCalls = 0;
    int particles = 0;
    int texts = 0;
};

// The 3D part of a frame: primitives lit by one directional light and ambient light, world
// sprites and texts, particles, with linear distance fog. Opaque meshes are drawn instanced,
// grouped by mesh and texture; see-through things follow, far to near.
class GlScenePass {
public:
    GlScenePass();
    ~GlScenePass();

    bool Init(bool gles, GlTextureCache* textures, GlTextCache* texts);
    void SetPoseLookup(PoseLookup lookup) { poses_ = std::move(lookup); }
    void Draw(const engine::DrawList& list);
    const ScenePassStats& stats() const { return stats_; }

private:
    struct Batch {
        int mesh;
        GLuint texture;
        bool mirrored;
        size_t first;
        int count;
    };
    struct Pending {
        int mesh;
        GLuint texture;
        bool mirrored;
        float depth;
        int order;
        MeshInstance instance;
    };

    struct Locations {
        GLint viewProj, tex, lightDir, lightColor, ambient, cameraPos, fogColor, fog, unlit;
    };
    struct MeshProgram {
        GlShader shader;
        Locations at{};
    };
    static bool BuildMeshProgram(MeshProgram& p, const char* name, bool gles, const char* defines);
    void UseMeshProgram(const MeshProgram& p, const engine::DrawList& list, bool unlit);
    // [blended][textured]
    MeshProgram& ProgramFor(bool blended, bool textured) {
        return programs_[blended ? 1 : 0][textured ? 1 : 0];
    }
    void CollectMeshes(const engine::DrawList& list);
    void CollectSprites(const engine::DrawList& list);
    void CollectTexts(const engine::DrawList& list);
    void DrawPending(std::vector<Pending>& items, const engine::DrawList& list, bool blended, bool unlit);
    void DrawParticles(const engine::DrawList& list);
    float ViewDepth(const engine::Matrix4x4& world) const;

    MeshProgram programs_[2][2];
    GlShader particleShader_;
    std::array<GlMesh, 6> meshes_;
    GLuint instanceBuffer_ = 0;
    GLuint particleVao_ = 0, particleQuad_ = 0, particleQuadIndex_ = 0, particleBuffer_ = 0;
    GlTextureCache* textures_ = nullptr;
    GlTextCache* texts_ = nullptr;
    PoseLookup poses_;

    std::vector<Pending> opaque_, blended_, overlays_, onTop_;
    std::vector<MeshInstance> staging_;
    std::vector<Batch> batches_;
    std::vector<float> particleData_;
    engine::Matrix4x4 view_;
    ScenePassStats stats_;
    bool ready_ = false;

    struct ParticleLocations {
        GLint viewProj, camRight, camUp, cameraPos, fogColor, fog;
    } particle_{};
};

}  // namespace platform
