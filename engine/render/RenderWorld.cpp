/*
 * Rebuilds the draw list from scratch on each render: it walks the instance lists of the component
 * types, copies what is to be drawn into plain items, lets contributors add theirs and passes the
 * result to the back end. The camera step sets the frustum that the later steps test against
 * through Visible, and the animator step fills the table that the mesh step searches, so the order
 * inside Build matters.
 */
#include "engine/render/RenderWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {
namespace {

// Live, switched on and not on its way out this frame.
bool Drawn(const Component* c) {
    // Component and object can each be marked for destruction separately, so both are asked. The
    // null test comes first because the other checks dereference the pointer.
    return c && c->isActiveAndEnabled() && !c->IsDestroyRequested() && !c->gameObject()->IsDestroyRequested();
}

// The first three columns are the object's axes in world space, so their lengths are its scales.
// Mirroring does not matter: a scale of -2 counts as 2.
float MaxScale(const Matrix4x4& m) {
    float sx = Vector3{m(0, 0), m(1, 0), m(2, 0)}.magnitude();
    float sy = Vector3{m(0, 1), m(1, 1), m(2, 1)}.magnitude();
    float sz = Vector3{m(0, 2), m(1, 2), m(2, 2)}.magnitude();
    return std::max(sx, std::max(sy, sz));
}

Vector3 Translation(const Matrix4x4& m) {
    return {m(0, 3), m(1, 3), m(2, 3)};
}

}  // namespace

void RenderWorld::AddContributor(IDrawListContributor* c) {
    // Null and repeated entries are ignored, so a contributor registered twice still adds its
    // items once per frame.
    if (c && std::find(contributors_.begin(), contributors_.end(), c) == contributors_.end())
        contributors_.push_back(c);
}

void RenderWorld::RemoveContributor(IDrawListContributor* c) {
    std::erase(contributors_, c);
}

void RenderWorld::OnRender() {
    // Has to precede the contributors, because Build empties the list and would wipe what they
    // added.
    Build();
    // Contributors may add or remove contributors; walk a snapshot by index.
    for (size_t i = 0; i < contributors_.size(); ++i)
        contributors_[i]->Contribute(list_);
    if (backend_) backend_->Render(list_);
}

void RenderWorld::OnShutdown() {
    list_.Clear();
    contributors_.clear();
}

void RenderWorld::Build() {
    list_.Clear();
    list_.frame = Time::frameCount;
    Compact(Camera::Instances());
    BuildCamera(Camera::main());
    BuildEnvironment();
    BuildAnimators();
    BuildMeshes();
    BuildSprites();
    BuildTexts();
    BuildParticles();
}

void RenderWorld::BuildCamera(const Camera* camera) {
    DrawCamera& out = list_.camera;
    out = DrawCamera{};
    // Without a camera culling stays off and Visible accepts everything; frustum_ may then still
    // hold an earlier camera's planes, so it must not be read.
    cull_ = false;
    if (!camera) return;
    out.valid = true;
    out.view = camera->worldToCameraMatrix();
    out.projection = camera->projectionMatrix();
    // The view matrix applies first, then the projection, as vectors are columns here.
    out.viewProjection = out.projection * out.view;
    out.position = camera->transform()->position();
    out.forward = camera->transform()->forward();
    out.fieldOfView = camera->fieldOfView;
    out.nearClip = camera->nearClipPlane;
    out.farClip = camera->farClipPlane;
    out.aspect = camera->aspect();
    out.background = camera->backgroundColor;
    frustum_ = Frustum::FromViewProjection(out.viewProjection);
    cull_ = true;
}

bool RenderWorld::Visible(Vector3 c, float r) const {
    return !cull_ || frustum_.Intersects(c, r);
}

void RenderWorld::BuildEnvironment() {
    DrawEnvironment& env = list_.environment;
    env = DrawEnvironment{};
    env.ambient = RenderSettings::ambientLight;
    env.fog = RenderSettings::fog;
    env.fogColor = RenderSettings::fogColor;
    env.fogStart = RenderSettings::fogStartDistance;
    env.fogEnd = RenderSettings::fogEndDistance;
    // Stands in as the direction when no light is drawn.
    env.lightDirection = Vector3{0.3f, -1.f, 0.45f}.normalized();
    auto& lights = Light::Instances();
    Compact(lights);
    for (Light* l : lights.items()) {
        if (!Drawn(l)) continue;
        env.hasLight = true;
        env.lightDirection = l->transform()->forward();
        env.lightColor = l->color;
        env.lightIntensity = l->intensity;
        // Only one light reaches the list: the first drawn one in instance order.
        break;
    }
}

void RenderWorld::BuildAnimators() {
    animatorObjects_.clear();
    auto& animators = Animator::Instances();
    Compact(animators);
    for (Animator* a : animators.items()) {
        if (!Drawn(a)) continue;
        AnimatorItem& item = list_.animators.emplace_back();
        item.objectId = a->gameObject()->GetInstanceID();
        item.world = a->transform()->localToWorldMatrix();
        AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
        item.stateHash = info.nameHash;
        item.stateName = a->currentStateName();
        item.timeInState = a->timeInState();
        item.normalizedTime = info.normalizedTime;
        item.stateEntries = a->stateEntries();
        // An animator that has no trigger record leaves the item's trigger fields at their
        // defaults.
        if (const AnimatorTriggerRecord* t = a->lastTrigger()) {
            item.lastTriggerHash = t->hash;
            item.lastTriggerFrame = t->frame;
            item.lastTriggerTime = t->time;
        }
        // Pushed once for each item added above, so an index into this vector also selects the
        // entry in list_.animators.
        animatorObjects_.push_back(a->gameObject());
    }
}

// Searches from the object itself upwards, so the nearest animator wins: with one on the root and
// one on an arm, a mesh below the arm gets the arm's index. Returns -1 when there is none, and
// animators that are not drawn do not count.
int RenderWorld::AnimatorAbove(const GameObject* go) const {
    if (animatorObjects_.empty()) return -1;
    for (; go; go = go->parent())
        for (size_t i = 0; i < animatorObjects_.size(); ++i)
            if (animatorObjects_[i] == go) return int(i);
    return -1;
}

void RenderWorld::BuildMeshes() {
    auto& renderers = MeshRenderer::Instances();
    Compact(renderers);
    list_.meshes.reserve(renderers.items().size());
    for (MeshRenderer* r : renderers.items()) {
        if (!Drawn(r)) continue;
        MeshItem& item = list_.meshes.emplace_back();
        item.world = r->transform()->localToWorldMatrix();
        item.mesh = r->mesh;
        item.color = r->ResolvedColor();
        item.texture = r->ResolvedTexture();
        item.textureST = r->ResolvedTextureST();
        item.emission = r->ResolvedEmission();
        item.center = Translation(item.world);
        // The largest axis scale keeps the sphere big enough under uneven scaling: a cube at scale
        // (1, 3, 1) gets about 0.866 × 3 = 2.6.
        item.radius = PrimitiveBoundingRadius(r->mesh) * MaxScale(item.world);
        item.culled = !Visible(item.center, item.radius);
        item.objectId = r->gameObject()->GetInstanceID();
        item.animator = AnimatorAbove(r->gameObject());
    }
}

void RenderWorld::BuildSprites() {
    auto& renderers = SpriteRenderer::Instances();
    Compact(renderers);
    for (SpriteRenderer* r : renderers.items()) {
        if (!Drawn(r) || !r->sprite) continue;
        const Sprite& s = *r->sprite;
        SpriteItem& item = list_.sprites.emplace_back();
        // The pivot sits at the object's origin.
        Vector3 offset{(0.5f - s.pivot.x) * r->size.x, (0.5f - s.pivot.y) * r->size.y, 0.f};
        // The scale applies before the offset, so a flip mirrors the picture within its own
        // rectangle and does not swing it to the other side of the pivot. For a 2 × 1 sprite with
        // pivot (0.5, 0) the offset is (0, 0.5), which puts the bottom edge on the origin.
        Vector3 scale{r->size.x * (r->flipX ? -1.f : 1.f), r->size.y * (r->flipY ? -1.f : 1.f), 1.f};
        item.world =
            r->transform()->localToWorldMatrix() * Matrix4x4::TRS(offset, Quaternion::identity(), scale);
        item.texture = s.texture.get();
        // Guards the divisions below; without a usable texture uv keeps its default. The result is
        // a start and an extent, not two corners: x = 32 and width 64 in a 128-pixel texture
        // become 0.25 and 0.5.
        if (s.texture && s.texture->width() > 0 && s.texture->height() > 0) {
            float w = float(s.texture->width()), h = float(s.texture->height());
            item.uv = {s.rect.x / w, s.rect.y / h, s.rect.width / w, s.rect.height / h};
        }
        Color tint = r->ResolvedColor();
        // The sprite's own colour multiplies the material or property block colour, so white on
        // either side leaves the other unchanged.
        item.color = {r->color.r * tint.r, r->color.g * tint.g, r->color.b * tint.b, r->color.a * tint.a};
        item.sortingOrder = r->sortingOrder;
        // The size is already part of the world matrix. A unit quad's corner lies about 0.707 from
        // its centre, so 0.75 covers it with a little to spare.
        item.culled = !Visible(Translation(item.world), 0.75f * MaxScale(item.world));
    }
}

void RenderWorld::BuildTexts() {
    auto& texts = TextMesh::Instances();
    Compact(texts);
    for (TextMesh* t : texts.items()) {
        if (!Drawn(t) || t->text.empty()) continue;
        TextItem& item = list_.texts.emplace_back();
        item.world = t->transform()->localToWorldMatrix();
        item.text = t->text;
        item.color = t->color;
        item.lineHeight = t->lineHeight();
        item.fontSize = t->fontSize;
        item.lineSpacing = t->lineSpacing;
        item.anchor = t->anchor;
        item.alignment = t->alignment;
        item.onTop = t->onTop;
        item.outlineColor = t->outlineColor;
        item.outlineWidth = t->outlineWidth;
        // Rough extent: glyphs about as wide as 0.6 of a line, anchored anywhere in the block.
        float extent = item.lineHeight * std::max(1.f, 0.6f * float(t->text.size()));
        // Ten characters at line height 1 give an extent of 6, and a single one still counts as a
        // full line height. Since the anchor may be at an edge, the whole extent serves as radius,
        // not half of it.
        item.culled = !Visible(Translation(item.world), extent * MaxScale(item.world));
    }
}

void RenderWorld::BuildParticles() {
    auto& systems = ParticleSystem::Instances();
    Compact(systems);
    for (ParticleSystem* ps : systems.items()) {
        if (!Drawn(ps)) continue;
        for (const auto& p : ps->particles()) {
            float size = ps->SizeOf(p);
            // Unlike the other items, particles out of view are left out of the list instead of
            // being flagged. Their positions are in world space already, so no object matrix is
            // applied.
            if (!Visible(p.position, size)) continue;
            list_.particles.push_back({p.position, size, ps->ColorOf(p)});
        }
    }
}

}  // namespace engine
