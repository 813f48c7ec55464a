#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"
#include "engine/render/Primitive.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"

namespace engine {

// The UI module's own list of widgets; it fills `DrawList::ui` through a contributor.
struct UiDrawList;

struct DrawCamera {
    bool valid = false;  // false when no camera is enabled: draw the background only
    Matrix4x4 view;
    Matrix4x4 projection;
    Matrix4x4 viewProjection;
    Vector3 position;
    Vector3 forward{0.f, 0.f, 1.f};
    float fieldOfView = 60.f;
    float nearClip = 0.3f;
    float farClip = 1000.f;
    float aspect = 1.f;
    Color background;
};

struct DrawEnvironment {
    Color ambient;
    bool fog = false;
    Color fogColor;
    float fogStart = 0.f;
    float fogEnd = 300.f;
    bool hasLight = false;                   // false: the default light below
    Vector3 lightDirection{0.f, -1.f, 0.f};  // the way the light travels
    Color lightColor = Color::white();
    float lightIntensity = 1.f;
};

// Texture pointers are valid while the back end's Render runs; cache GPU copies by uid().
struct MeshItem {
    Matrix4x4 world;
    PrimitiveType mesh = PrimitiveType::Cube;
    Color color = Color::white();
    const Texture2D* texture = nullptr;
    Vector4 textureST{1.f, 1.f, 0.f, 0.f};  // uv × (x, y) + (z, w)
    Color emission = Color::black();
    Vector3 center;  // bounding sphere in world space
    float radius = 0.f;
    bool culled = false;  // outside the camera's view: a back end may skip it
    uint32_t objectId = 0;
    int animator = -1;  // index in DrawList::animators of the nearest animator on or above it
};

// What an animator is playing, for procedural motion of the meshes under it.
struct AnimatorItem {
    uint32_t objectId = 0;
    Matrix4x4 world;  // the animator's object: motion pivots here
    int stateHash = 0;
    std::string_view stateName;  // valid while the back end's Render runs
    float timeInState = 0.f;
    float normalizedTime = 0.f;
    int stateEntries = 0;  // changes on every state entry, also into the same state
    int lastTriggerHash = 0;
    int lastTriggerFrame = -1;
    float lastTriggerTime = 0.f;
};

struct SpriteItem {
    Matrix4x4 world;  // maps the unit quad (−0.5 … 0.5 in x/y) onto the drawn sprite
    const Texture2D* texture = nullptr;
    Rect uv{0.f, 0.f, 1.f, 1.f};
    Color color = Color::white();
    int sortingOrder = 0;
    bool culled = false;
};

struct TextItem {
    Matrix4x4 world;
    std::string text;
    Color color = Color::white();
    float lineHeight = 1.f;  // world units at the object's scale 1
    int fontSize = 10;
    float lineSpacing = 1.f;
    TextMesh::Anchor anchor = TextMesh::Anchor::MiddleCenter;
    TextMesh::Alignment alignment = TextMesh::Alignment::Center;
    bool onTop = false;
    Color outlineColor{0.f, 0.f, 0.f, 0.f};
    float outlineWidth = 0.f;  // in line heights
    bool culled = false;
};

// One camera-facing billboard.
struct ParticleItem {
    Vector3 position;
    float size = 0.f;
    Color color;
};

// Everything the back end needs for one frame. Rebuilt every frame into the same vectors.
struct DrawList {
    int frame = 0;
    DrawCamera camera;
    DrawEnvironment environment;
    std::vector<MeshItem> meshes;
    std::vector<SpriteItem> sprites;
    std::vector<TextItem> texts;
    std::vector<ParticleItem> particles;
    std::vector<AnimatorItem> animators;
    const UiDrawList* ui = nullptr;

    int culledCount() const {
        int n = 0;
        for (const auto& m : meshes)
            n += m.culled;
        for (const auto& s : sprites)
            n += s.culled;
        for (const auto& t : texts)
            n += t.culled;
        return n;
    }
    // Keeps the vectors' capacity.
    void Clear() {
        meshes.clear();
        sprites.clear();
        texts.clear();
        particles.clear();
        animators.clear();
        ui = nullptr;
    }
};

}  // namespace engine
