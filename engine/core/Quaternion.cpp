/*
 * Builds, blends and applies rotations, and converts them to and from Euler angles. Euler composes
 * AngleAxis turns, LookRotation goes through FromBasis, and Slerp and RotateTowards end in
 * SlerpUnclamped. Since q and -q are the same rotation, Angle and SlerpUnclamped both handle a
 * negative dot product.
 */
#include "engine/core/Quaternion.h"

#include <cmath>

namespace engine {

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    Quaternion qx = AngleAxis(xDeg, Vector3::right());
    Quaternion qy = AngleAxis(yDeg, Vector3::up());
    Quaternion qz = AngleAxis(zDeg, Vector3::forward());
    // The rightmost factor acts first: Z, then X, then Y. eulerAngles assumes this same order, so
    // the two must change together.
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
    Vector3 a = axis.normalized();
    // An axis without a direction gives no turn.
    if (a.sqrMagnitude() < 1e-12f) return identity();
    // A quaternion stores half the angle: 90 degrees about y gives y = w = 0.7071.
    float half = deg * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {a.x * s, a.y * s, a.z * s, std::cos(half)};
}

namespace {
// Recovers one component by square root and divides by s, four times that component, to get the
// others. The branches pick one that is not small, as a tiny divisor would magnify rounding. A
// half turn about y has the diagonal -1, 1, -1, so the third branch gives s = 4 and y = 1. The
// axes must be orthonormal and form a rotation.
Quaternion FromBasis(Vector3 xa, Vector3 ya, Vector3 za) {
    // Rotation matrix with columns xa, ya, za.
    float m00 = xa.x, m01 = ya.x, m02 = za.x;
    float m10 = xa.y, m11 = ya.y, m12 = za.y;
    float m20 = xa.z, m21 = ya.z, m22 = za.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.f) {
        float s = std::sqrt(trace + 1.f) * 2.f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.f + m00 - m11 - m22) * 2.f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.f + m11 - m00 - m22) * 2.f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.f + m22 - m00 - m11) * 2.f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}
}  // namespace

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() < 1e-12f) return identity();
    Vector3 r = Vector3::Cross(up, f);
    // An up parallel to forward leaves no right axis, so world up stands in, or world right when
    // forward is itself close to vertical.
    if (r.sqrMagnitude() < 1e-10f)
        r = Vector3::Cross(std::fabs(f.y) < 0.9f ? Vector3::up() : Vector3::right(), f);
    r = r.normalized();
    // Recomputed from the other two, so the basis is square even when the given up is tilted.
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    float d = Vector3::Dot(a, b);
    if (d > 0.999999f) return identity();
    // For opposite directions the cross product and 1 + d both vanish. A half turn about a
    // perpendicular axis does the job; the second cross covers a lying along x.
    if (d < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // This vector is the half-angle quaternion before scaling, so normalizing replaces the
    // trigonometry.
    return Quaternion{c.x, c.y, c.z, 1.f + d}.normalized();
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    float d = std::fabs(Dot(a, b));
    return d > 0.999999f ? 0.f : std::acos(std::min(d, 1.f)) * 2.f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b0, float t) {
    Quaternion b = b0;
    float d = Dot(a, b);
    // Flipping b picks the shorter way round.
    if (d < 0.f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Close together, sin(theta) nears 0 and the weights below would lose precision, so blend
    // linearly and normalize.
    if (d > 0.9995f) {
        Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                     a.w + (b.w - a.w) * t};
        return r.normalized();
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1.f - t) * theta) / s, wb = std::sin(t * theta) / s;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    // Angle reads 0 for rotations less than about 0.16 degrees apart; these snap to the target and
    // avoid a division by 0.
    if (angle < 1e-4f) return to;
    // 90 degrees apart with a limit of 30 gives t = 1/3.
    return SlerpUnclamped(from, to, std::min(1.f, maxDegrees / angle));
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // v' = v + 2w(q×v) + 2q×(q×v)
    Vector3 q{x, y, z};
    Vector3 t = Vector3::Cross(q, v) * 2.f;
    return v + t * w + Vector3::Cross(q, t);
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = normalized();
    // Rotation matrix elements needed for R = Ry * Rx * Rz.
    float r02 = 2.f * (q.x * q.z + q.w * q.y);
    float r12 = 2.f * (q.y * q.z - q.w * q.x);
    float r22 = 1.f - 2.f * (q.x * q.x + q.y * q.y);
    float r10 = 2.f * (q.x * q.y + q.w * q.z);
    float r11 = 1.f - 2.f * (q.x * q.x + q.z * q.z);
    float r00 = 1.f - 2.f * (q.y * q.y + q.z * q.z);
    float r20 = 2.f * (q.x * q.z - q.w * q.y);
    float ex, ey, ez;
    // Rounding can push the sine just past 1, where asin returns NaN.
    float sx = Mathf::Clamp(-r12, -1.f, 1.f);
    ex = std::asin(sx);
    // At a pitch of 90 degrees either way, Y and Z turn about the same axis, so the whole turn
    // goes to Y.
    if (std::fabs(sx) < 0.99999f) {
        ey = std::atan2(r02, r22);
        ez = std::atan2(r10, r11);
    } else {
        ez = 0.f;
        ey = std::atan2(-r20, r00);
    }
    auto wrap = [](float rad) {
        float d = rad * Mathf::Rad2Deg;
        d = std::fmod(d, 360.f);
        if (d < 0.f) d += 360.f;
        // A tiny negative angle plus 360 would otherwise read as a full turn instead of 0.
        if (d >= 359.9999f) d = 0.f;
        return d;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

}  // namespace engine
