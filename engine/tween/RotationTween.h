#pragma once

#include <functional>

#include "engine/core/Quaternion.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// Internal: a tween of an orientation, given and changed as Euler angles in degrees.
class RotationTween final : public TweenerCore {
public:
    enum class Mode { Shortest, Beyond360, Punch };
    using Getter = std::function<Quaternion()>;
    using Setter = std::function<void(const Quaternion&)>;

    // Shortest/Beyond360: `end` is the end orientation. Punch: `end` is the swing, added to the
    // start orientation and back.
    RotationTween(Getter g, Setter s, Vector3 end, Mode mode, int vibrato = 10, float elasticity = 1.f);

    bool ChangeStart(const TweenValue& v) override;
    bool ChangeEnd(const TweenValue& v, bool snapStartToCurrent) override;

protected:
    void Capture() override;
    void Apply(float t, float eased) override;
    float Distance() const override;

private:
    void SetStart(const Quaternion& q, Vector3 euler);

    Getter getter_;
    Setter setter_;
    Mode mode_;
    int vibrato_;
    float elasticity_;
    Vector3 end_;
    Quaternion endRotation_;
    Quaternion start_;
    Vector3 startEuler_;
    bool startSet_ = false;
};

}  // namespace engine
