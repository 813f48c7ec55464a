/*
 * Zooms and shifts a camera's lens so that two fighters appear large together, leaving the
 * camera's own pose alone. Frame stores their transforms and switches the easing on; while
 * framing, LateUpdate asks Goal for the wanted lens, moves part of the way there and writes it to
 * the camera. Release only turns the goal back to the stored resting view, and easing_ stays on
 * until that is reached.
 */
#include "game/duel/DuelFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace game {

DuelFraming* DuelFraming::OnMainCamera() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->GetComponent<DuelFraming>() : nullptr;
}

engine::Camera* DuelFraming::Lens() {
    return GetComponent<engine::Camera>();
}

void DuelFraming::Frame(engine::Transform* runner, engine::Transform* boss) {
    engine::Camera* camera = Lens();
    if (!camera || !runner || !boss) return;
    // The resting view is read only while nothing drives the lens. A Frame during the ease back
    // would otherwise store a half-zoomed view as the one to return to.
    if (!framing_ && !easing_) {
        baseFov_ = camera->fieldOfView;
        fov_ = baseFov_;
        shift_ = camera->lensShift;
    }
    runner_ = runner;
    boss_ = boss;
    framing_ = true;
    easing_ = true;
}

void DuelFraming::Release() {
    framing_ = false;
}

void DuelFraming::Kick() {
    if (framing_) kickLeft_ = kKickTime;
}

bool DuelFraming::Goal(engine::Camera& camera, float& fov, engine::Vector2& shift) const {
    const engine::Transform* runner = runner_.Get();
    const engine::Transform* boss = boss_.Get();
    if (!runner || !boss) return false;
    const engine::Matrix4x4 toView = camera.worldToCameraMatrix();
    // Extents as tangents of the view angles: x / z and y / z in view space.
    struct Box {
        // Starts inside out, so a box that received no point reads as empty.
        float xMin = 1e9f, xMax = -1e9f, yMin = 1e9f, yMax = -1e9f;
        bool Empty() const { return xMax < xMin || yMax < yMin; }
    };
    const engine::Vector3 right = camera.transform()->right() * kHalfWidth;
    auto boxOf = [&](engine::Vector3 at, float height) {
        Box box;
        for (const engine::Vector3 p : {at, at + engine::Vector3::up() * height})
            for (const engine::Vector3 side : {p - right, p + right}) {
                const engine::Vector3 v = toView.MultiplyPoint3x4(side);
                // Dividing by a tiny or negative z would blow up or mirror the point. When all
                // four points of a fighter are dropped, Goal fails and the lens eases to rest.
                if (v.z < 0.5f) continue;
                box.xMin = std::min(box.xMin, v.x / v.z);
                box.xMax = std::max(box.xMax, v.x / v.z);
                box.yMin = std::min(box.yMin, v.y / v.z);
                box.yMax = std::max(box.yMax, v.y / v.z);
            }
        return box;
    };
    const Box ours = boxOf(runner->position(), kRunnerHeight), theirs = boxOf(boss->position(), kBossHeight);
    if (ours.Empty() || theirs.Empty()) return false;
    const float xMin = std::min(ours.xMin, theirs.xMin), xMax = std::max(ours.xMax, theirs.xMax);
    const float yMin = std::min(ours.yMin, theirs.yMin), yMax = std::max(ours.yMax, theirs.yMax);
    // Tangents of the half-angle: the smaller fighter at its share, unless both would then not fit.
    const float each = 0.5f * std::min(ours.yMax - ours.yMin, theirs.yMax - theirs.yMin) / kFighterHeight;
    const float fit = std::max(0.5f * (yMax - yMin) / kFramedHeight,
                               0.5f * (xMax - xMin) / (kFramedWidth * camera.aspect()));
    const float widest = std::tan(baseFov_ * engine::Mathf::Deg2Rad * 0.5f);
    const float narrowest = std::tan(kNarrowestFov * engine::Mathf::Deg2Rad * 0.5f);
    // A larger tangent is a wider view, so the wider need wins. A smaller fighter spanning 0.13
    // gives each = 0.5 * 0.13 / 0.26 = 0.25, about 28 degrees, unless fit asks for more.
    const float t = std::clamp(std::max(each, fit), narrowest, widest);
    fov = 2.f * std::atan(t) * engine::Mathf::Rad2Deg;
    // Viewport middle of both boxes: yMin + yMax = -0.1 with t = 0.25 gives centreY 0.4, hence a
    // vertical shift of 0.105.
    const float centreX = 0.5f + 0.25f * (xMin + xMax) / (t * camera.aspect());
    const float centreY = 0.5f + 0.25f * (yMin + yMax) / t;
    shift = {0.5f - centreX, kFramedCentreY - centreY};
    return true;
}

void DuelFraming::LateUpdate() {
    if (!easing_) return;
    engine::Camera* camera = Lens();
    if (!camera) return;
    float goalFov = baseFov_;
    engine::Vector2 goalShift;
    if (framing_ && !Goal(*camera, goalFov, goalShift)) {
        goalFov = baseFov_;
        goalShift = {};
    }
    const float dt = engine::Time::deltaTime;
    // Exponential step, so the pace does not hang on the frame rate; at 60 frames per second k is
    // about 0.08.
    const float k = 1.f - std::exp(-kEaseRate * dt);
    fov_ += (goalFov - fov_) * k;
    shift_ = shift_ + (goalShift - shift_) * k;
    kickLeft_ = std::max(0.f, kickLeft_ - dt);
    // The kick narrows at once and opens again over its time.
    const float kick = 1.f - kKickZoom * (kickLeft_ / kKickTime);
    // The kick scales only the written value; fov_ stays free of it, so the easing is not
    // disturbed.
    camera->fieldOfView = fov_ * kick;
    camera->lensShift = shift_;
    if (!framing_ && std::fabs(fov_ - baseFov_) < 0.05f &&
        std::fabs(shift_.x) + std::fabs(shift_.y) < 1e-3f) {
        camera->fieldOfView = baseFov_;
        camera->lensShift = {};
        easing_ = false;
    }
}

void DuelFraming::OnDisable() {
    // LateUpdate cannot finish the ease once disabled, so the resting lens is put back at once.
    if (!easing_) return;
    if (engine::Camera* camera = Lens()) {
        camera->fieldOfView = baseFov_;
        camera->lensShift = {};
    }
    framing_ = easing_ = false;
    kickLeft_ = 0.f;
}

}  // namespace game
