#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

namespace engine {

InstanceList<Camera>& Camera::Instances() {
    return Engine::Current().Owned<InstanceList<Camera>>();
}

Camera::Camera() {
    Instances().Add(this, instanceSlot_);
}
Camera::~Camera() {
    Instances().Remove(this, instanceSlot_);
}

Camera* Camera::main() {
    Camera* firstEnabled = nullptr;
    for (Camera* c : Instances().items()) {
        if (!c || !c->gameObject() || c->IsDestroyRequested() || !c->isActiveAndEnabled()) continue;
        if (c->CompareTag("MainCamera")) return c;
        if (!firstEnabled) firstEnabled = c;
    }
    return firstEnabled;
}

float Camera::aspect() const {
    return Screen::height > 0 ? float(Screen::width) / float(Screen::height) : 1.f;
}

Matrix4x4 Camera::projectionMatrix() const {
    // Kept while the lens and the screen stay as they were.
    const float a = aspect();
    ProjectionKey key{fieldOfView, a, nearClipPlane, farClipPlane, lensShift.x, lensShift.y};
    if (projectionKnown_ && key == projectionKey_) return projection_;
    Matrix4x4 out = Matrix4x4::Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
    // Clip w is the view depth, so a column-2 term moves every point by the same NDC amount.
    out(0, 2) = 2.f * lensShift.x;
    out(1, 2) = 2.f * lensShift.y;
    projection_ = out;
    projectionKey_ = key;
    projectionKnown_ = true;
    return out;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    // Scale never applies to a view.
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // Kept until the camera or an ancestor moves, or anything is reparented (as world poses are).
    const Transform* t = transform();
    const uint64_t stamp = t->changeStamp();
    const uint64_t version = Engine::Current().hierarchyVersion();
    if (viewOf_ != t || viewStamp_ != stamp || viewVersion_ != version) {
        view_ = cameraToWorldMatrix().inverse();
        viewOf_ = t;
        viewStamp_ = stamp;
        viewVersion_ = version;
    }
    return view_;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    Vector4 clip = projectionMatrix().Multiply({view.x, view.y, view.z, 1.f});
    // A point level with the camera has no projection; keep it finite rather than exploding.
    float w = std::fabs(clip.w) > 1e-6f ? clip.w : (clip.w < 0.f ? -1e-6f : 1e-6f);
    return {(clip.x / w + 1.f) * 0.5f, (clip.y / w + 1.f) * 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    float tanHalf = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    float d = v.z;
    Vector3 view{((v.x - lensShift.x) * 2.f - 1.f) * d * tanHalf * aspect(),
                 ((v.y - lensShift.y) * 2.f - 1.f) * d * tanHalf, d};
    return cameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    float w = Screen::width > 0 ? float(Screen::width) : 1.f;
    float h = Screen::height > 0 ? float(Screen::height) : 1.f;
    return {s.x / w, s.y / h, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    return {v.x * float(Screen::width), v.y * float(Screen::height), v.z};
}

Camera::Ray Camera::ViewportPointToRay(Vector3 v) const {
    Vector3 eye = transform()->position();
    Vector3 through = ViewportToWorldPoint({v.x, v.y, 1.f});
    Vector3 dir = (through - eye).normalized();
    // The near plane lies at depth nearClipPlane; the ray meets it nearClipPlane / cos farther.
    float alongForward = Vector3::Dot(dir, transform()->forward());
    float toNear = alongForward > 1e-6f ? nearClipPlane / alongForward : 0.f;
    return {eye + dir * toNear, dir};
}

Camera::Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace engine
