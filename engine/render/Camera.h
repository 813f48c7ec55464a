#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector.h"
#include "engine/render/InstanceList.h"

namespace engine {

// A perspective view from the object's pose. View space is left-handed like the world: x right,
// y up, looking down +z. Screen points are pixels with the origin at the bottom left; viewport
// points are the same in [0, 1]; in both, z is the distance along the camera's forward axis.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    float fieldOfView = 60.f;  // vertical, degrees
    // Slides the picture across the screen without turning the camera: a point on the view axis
    // lands at viewport (0.5, 0.5) + lensShift.
    Vector2 lensShift;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.f};
    int depth = 0;

    // The first enabled camera tagged "MainCamera", else the first enabled camera, else null.
    static Camera* main();

    float aspect() const;  // Screen::width / Screen::height
    Matrix4x4 projectionMatrix() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // From the near plane through a screen point (z ignored), for Physics::Raycast.
    struct Ray {
        Vector3 origin;
        Vector3 direction;
        Vector3 GetPoint(float distance) const { return origin + direction * distance; }
    };
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

private:
    static InstanceList<Camera>& Instances();
    friend class RenderWorld;
    size_t instanceSlot_ = SIZE_MAX;

    struct ProjectionKey {
        float fieldOfView, aspect, nearClip, farClip, shiftX, shiftY;
        bool operator==(const ProjectionKey&) const = default;
    };
    mutable bool projectionKnown_ = false;
    mutable ProjectionKey projectionKey_{};
    mutable Matrix4x4 projection_;
    mutable const Transform* viewOf_ = nullptr;
    mutable uint64_t viewStamp_ = 0;
    mutable uint64_t viewVersion_ = 0;
    mutable Matrix4x4 view_;
};

}  // namespace engine
