/*
 * Turns an orientation from a start to an end, or swings it about the start and back. Both ends
 * are kept as quaternions and as Euler angles, because Shortest interpolates the former and
 * Beyond360 the latter. The start is either set explicitly or read through the getter in Capture,
 * and Apply computes each orientation from these stored ends, not from the previous one.
 */
#include "engine/tween/RotationTween.h"

#include "engine/tween/TweenMath.h"

namespace engine {

RotationTween::RotationTween(Getter g, Setter s, Vector3 end, Mode mode, int vibrato, float elasticity)
    : getter_(std::move(g)),
      setter_(std::move(s)),
      mode_(mode),
      vibrato_(vibrato),
      elasticity_(elasticity),
      end_(end),
      endRotation_(Quaternion::Euler(end)) {}

void RotationTween::SetStart(const Quaternion& q, Vector3 euler) {
    start_ = q;
    startEuler_ = euler;
    startSet_ = true;
}

bool RotationTween::ChangeStart(const TweenValue& v) {
    const Vector3* e = std::get_if<Vector3>(&v);
    if (!e) return false;
    // The given angles are kept as they stand: 370 degrees stays 370 for Beyond360, though its
    // quaternion equals that of 10.
    SetStart(Quaternion::Euler(*e), *e);
    RefreshSpeed();
    return true;
}

bool RotationTween::ChangeEnd(const TweenValue& v, bool snapStartToCurrent) {
    const Vector3* e = std::get_if<Vector3>(&v);
    if (!e) return false;
    end_ = *e;
    // Must change together with end_, since Apply and Distance use one or the other depending on
    // the mode.
    endRotation_ = Quaternion::Euler(*e);
    if (snapStartToCurrent) {
        Quaternion q = getter_();
        SetStart(q, q.eulerAngles());
    }
    RefreshSpeed();
    return true;
}

void RotationTween::Capture() {
    // An explicit start wins over the getter's value.
    if (startSet_) return;
    start_ = getter_();
    startEuler_ = start_.eulerAngles();
}

void RotationTween::Apply(float /*t*/, float eased) {
    // Exact ends: Euler angles round-trip through a quaternion only approximately.
    if (eased == 0.f) {
        setter_(start_);
        return;
    }
    switch (mode_) {
        case Mode::Shortest:
            // Unclamped, so an ease that overshoots, such as OutBack, swings past the end.
            setter_(eased == 1.f ? endRotation_ : Quaternion::SlerpUnclamped(start_, endRotation_, eased));
            break;
        case Mode::Beyond360:
            // From 0 to 720 degrees about one axis, eased 0.25 gives 180, a turn the quaternions
            // alone could not express.
            setter_(eased == 1.f ? endRotation_
                                 : Quaternion::Euler(tween_math::Lerp(startEuler_, end_, eased)));
            break;
        case Mode::Punch: {
            Vector3 offset = tween_math::PunchOffset(end_, eased, vibrato_, elasticity_);
            setter_(offset == Vector3::zero() ? start_ : start_ * Quaternion::Euler(offset));
            break;
        }
    }
}

// From 0 to 720 degrees, Shortest measures 0 and Beyond360 720; a punch measures its swing,
// whatever the start.
float RotationTween::Distance() const {
    switch (mode_) {
        case Mode::Shortest:
            return Quaternion::Angle(start_, endRotation_);
        case Mode::Beyond360:
            return (end_ - startEuler_).magnitude();
        case Mode::Punch:
            return end_.magnitude();
    }
    return 0.f;
}

}  // namespace engine
