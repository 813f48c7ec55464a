#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale relative to the parent. Hierarchy itself lives on the
// GameObject; the transform reads and edits it.
class Transform : public Component {
public:
    Transform() = default;

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }

    void Translate(Vector3 delta, Space space = Space::Self);
    void Rotate(Vector3 eulerDeg, Space space = Space::Self);
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::up());
    // Turns towards a world rotation by at most maxDegrees.
    void RotateTowards(const Quaternion& target, float maxDegrees);

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }

    // Hierarchy.
    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Child by name; "a/b" walks a path.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;
    Transform* root() const;

    // Changes on every edit of this transform or any ancestor; followers compare it (for equality only:
    // a stamp is no clock).
    uint64_t changeStamp() const {
        if (!watched_) Watch();
        return changeStamp_;
    }

protected:
    // UI layout reacts to hierarchy changes.
    virtual void OnTransformParentChanged() {}
    void MarkChanged();
    // A UI rectangle that clips what lies below it: its pose and those above it move the UI's
    // layout version (a clip is measured when the UI is walked, not at each hit).
    bool clipsUi_ = false;

private:
    friend class GameObject;
    void CopyPoseFrom(const Transform& other);
    void StampSubtree(uint64_t stamp);
    void Watch() const;

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    uint64_t changeStamp_ = 1;
    // The stamp was read (or a cache built on it) since it was last set. A change stamps only the
    // watched part of the subtree below it: what nobody read since its last stamp already differs from
    // anything a reader holds. A watched transform's parent is watched too.
    mutable bool watched_ = false;
    mutable uint64_t cachedStamp_ = 0;
    mutable Matrix4x4 cachedWorld_;
    mutable uint64_t cachedInverseStamp_ =
        0;  // cachedInverse_ is the inverse of the world matrix at this stamp
    mutable Matrix4x4 cachedInverse_;
    mutable uint64_t cachedRotationStamp_ = 0;
    mutable uint64_t cachedRotationVersion_ = 0;
    mutable Quaternion cachedRotation_;
    mutable uint64_t cachedPositionStamp_ = 0;
    mutable uint64_t cachedPositionVersion_ = 0;
    mutable Vector3 cachedPosition_;
};

}  // namespace engine
