/*
 * Builds tweens and sequences and hands them to the current engine's TweenManager, which owns and
 * steps them; the caller gets back only a weak handle. A factory looks for the manager first, then
 * checks its target where one is needed, and replaces bad numbers with usable ones after a
 * warning. Most motions become a PropertyTween made of a getter, a setter and an end value, while
 * rotations become a RotationTween. Jumps and vector punches also install a shape function that
 * computes the value for each step. When something required is missing, an empty handle comes back
 * instead of a tween.
 */
#include "engine/tween/Tweens.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenMath.h"

namespace engine {

namespace {

// NaN fails the `>=` test and infinity fails isfinite, so both become 0 just as -1 does.
float ValidDuration(const char* what, float d) {
    if (d >= 0.f && std::isfinite(d)) return d;
    Debug::LogWarning(fmt::format("Tweens::{}: bad duration {}; using 0", what, d));
    return 0.f;
}

// The getters and setters built below dereference the transform without a check, so a null one has
// to be stopped here.
bool HasTransform(const char* what, const Transform* t) {
    if (t) return true;
    Debug::LogWarning(fmt::format("Tweens::{}: no transform; no tween", what));
    return false;
}

// Adds a tween to the current manager; `setup` runs after the manager's defaults are applied.
template <typename Core, typename Setup>
Tween Add(TweenManager* m, std::unique_ptr<Core> core, Object* target, float duration, Setup setup) {
    // Target and duration are set while this function still owns the core.
    core->SetTarget(target);
    core->SetDuration(duration);
    // Taken before the move, which leaves `core` null; the manager owns the object from then on.
    Core* raw = core.get();
    const TweenId id = m->Add(std::move(core));
    // Running setup last lets it override what the manager applied. The punches rely on this: set
    // any earlier, their linear ease would be replaced by defaultEase.
    setup(*raw);
    return Tween(id);
}
// For tweens that keep the manager's defaults as they are.
template <typename Core>
Tween Add(TweenManager* m, std::unique_ptr<Core> core, Object* target, float duration) {
    return Add(m, std::move(core), target, duration, [](Core&) {});
}

// Does not check the target. Callers whose accessors dereference it must do so first.
template <typename T>
Tween AddProperty(const char* what, Object* target, typename PropertyTween<T>::Getter g,
                  typename PropertyTween<T>::Setter s, T end, float duration) {
    TweenManager* m = TweenManager::Find(true);
    if (!m) return {};
    return Add(m, std::make_unique<PropertyTween<T>>(std::move(g), std::move(s), end), target,
               ValidDuration(what, duration));
}

// Position tweens in world or local space.
struct PositionAccess {
    // Not owned. The same transform is set as the tween's target, and a tween dies with its
    // target, so the copies held by the accessors do not outlive it in use.
    Transform* t;
    bool local;
    Vector3 Get() const { return local ? t->localPosition() : t->position(); }
    void Set(const Vector3& v) const { local ? t->SetLocalPosition(v) : t->SetPosition(v); }
};

// The manager is looked up first, so without one the call ends there and a null transform is not
// logged as well.
Tween MoveTween(const char* what, Transform* t, Vector3 end, float duration, bool local) {
    if (!TweenManager::Find(true) || !HasTransform(what, t)) return {};
    PositionAccess a{t, local};
    return AddProperty<Vector3>(
        what, t, [a] { return a.Get(); }, [a](const Vector3& v) { a.Set(v); }, end, duration);
}

// `axis` indexes the Vector3: 0 is x, 1 is y, 2 is z. The tween itself animates a single float, so
// a MoveX and a MoveY can run on one transform together.
Tween AxisTween(const char* what, Transform* t, int axis, float end, float duration, bool local) {
    if (!TweenManager::Find(true) || !HasTransform(what, t)) return {};
    PositionAccess a{t, local};
    return AddProperty<float>(
        what, t, [a, axis] { return a.Get()[axis]; },
        [a, axis](const float& v) {
            Vector3 p = a.Get();  // read now: other movers may own the other axes
            p[axis] = v;
            a.Set(p);
        },
        end, duration);
}

Tween JumpTween(const char* what, Transform* t, Vector3 end, float power, int jumps, float duration,
                bool local) {
    TweenManager* m = TweenManager::Find(true);
    if (!m || !HasTransform(what, t)) return {};
    // With 0 jumps the hop phase would stay at 0 and the jump would flatten into a plain move.
    if (jumps < 1) {
        Debug::LogWarning(fmt::format("Tweens::{}: bad jump count {}; using 1", what, jumps));
        jumps = 1;
    }
    PositionAccess a{t, local};
    auto core = std::make_unique<PropertyTween<Vector3>>([a] { return a.Get(); },
                                                         [a](const Vector3& v) { a.Set(v); }, end);
    // The ground track follows the ease; the hops follow time, so each takes the same while.
    core->shape = [power, jumps](const Vector3& s, const Vector3& e, float t, float eased) {
        // The hop is added after the easing, so its height does not depend on the ease. With power
        // 2 and 2 jumps, t = 0.25 gives phase 0.5 and height 4 * 0.5 * 0.5 = 1, so y rises by 2;
        // at t = 0.5 the phase is 1, the height 0, and the object touches the ground track. For a
        // local jump, y is the parent's axis.
        Vector3 p = tween_math::Lerp(s, e, eased);
        if (t > 0.f && t < 1.f) p.y += power * tween_math::HopHeight(t, jumps);
        return p;
    };
    return Add(m, std::move(core), t, ValidDuration(what, duration));
}

Tween RotateTween(const char* what, Transform* t, Vector3 end, float duration, RotateMode mode, bool local) {
    TweenManager* m = TweenManager::Find(true);
    if (!m || !HasTransform(what, t)) return {};
    // Both accessors capture the pointer and the flag by value, because they run long after this
    // call has returned.
    auto get = [t, local] { return local ? t->localRotation() : t->rotation(); };
    auto set = [t, local](const Quaternion& q) { local ? t->SetLocalRotation(q) : t->SetRotation(q); };
    // RotationTween has a Punch mode too, which RotateMode cannot express; PunchRotation builds
    // its core directly for that.
    const auto m2 = mode == RotateMode::Fast ? RotationTween::Mode::Shortest : RotationTween::Mode::Beyond360;
    return Add(m, std::make_unique<RotationTween>(get, set, end, m2), t, ValidDuration(what, duration));
}

// Corrects both arguments in place, so callers must run it before they copy the values into a core
// or a shape.
void ValidPunch(const char* what, int& vibrato, float& elasticity) {
    if (vibrato < 1) {
        Debug::LogWarning(fmt::format("Tweens::{}: bad vibrato {}; using 1", what, vibrato));
        vibrato = 1;
    }
    // Written as a negated range test so that NaN is caught too. It then fails `> 1.f` and becomes
    // 0, as -0.2 does, while 1.5 becomes 1.
    if (!(elasticity >= 0.f && elasticity <= 1.f)) {
        Debug::LogWarning(fmt::format("Tweens::{}: elasticity {} outside 0..1; clamped", what, elasticity));
        elasticity = elasticity > 1.f ? 1.f : 0.f;
    }
}

// Punches shape their own motion over time, so they default to a linear clock.
template <typename Get, typename Set>
Tween PunchVectorTween(const char* what, Transform* t, Vector3 punch, float duration, int vibrato,
                       float elasticity, Get get, Set set) {
    TweenManager* m = TweenManager::Find(true);
    if (!m || !HasTransform(what, t)) return {};
    ValidPunch(what, vibrato, elasticity);
    auto core = std::make_unique<PropertyTween<Vector3>>(get, set, punch);
    // The value passed as the end is the punch itself, a displacement from the start and not a
    // place to arrive at.
    core->endIsOffset = true;
    // Uses the eased progress and ignores the raw time, so a caller who picks another ease changes
    // the timing of the swings. With vibrato 10 and elasticity 0.5, progress 0.15 gives sin(1.5
    // pi) = -1, halved to -0.5 and faded by 0.85: an offset of -0.425 times the punch.
    core->shape = [vibrato, elasticity](const Vector3& s, const Vector3& p, float, float eased) {
        const Vector3 offset = tween_math::PunchOffset(p, eased, vibrato, elasticity);
        // A zero offset returns the start value itself, with no arithmetic that could alter it.
        return offset == Vector3::zero() ? s : s + offset;
    };
    return Add(m, std::move(core), t, ValidDuration(what, duration),
               [](TweenerCore& c) { c.ease = Ease::Linear; });
}

}  // namespace

// Can be called repeatedly: an installed manager is returned as it is, and one is added only when
// the engine has none.
TweenManager* Tweens::Init() {
    if (!Engine::HasCurrent()) {
        Debug::LogError("Tweens::Init: no engine");
        return nullptr;
    }
    Engine& e = Engine::Current();
    if (auto* m = e.Module<TweenManager>()) return m;
    return e.AddModule<TweenManager>();
}

Tween Tweens::Move(Transform* t, Vector3 end, float d) {
    return MoveTween("Move", t, end, d, false);
}
Tween Tweens::LocalMove(Transform* t, Vector3 end, float d) {
    return MoveTween("LocalMove", t, end, d, true);
}
Tween Tweens::MoveX(Transform* t, float end, float d) {
    return AxisTween("MoveX", t, 0, end, d, false);
}
Tween Tweens::MoveY(Transform* t, float end, float d) {
    return AxisTween("MoveY", t, 1, end, d, false);
}
Tween Tweens::MoveZ(Transform* t, float end, float d) {
    return AxisTween("MoveZ", t, 2, end, d, false);
}
Tween Tweens::LocalMoveX(Transform* t, float end, float d) {
    return AxisTween("LocalMoveX", t, 0, end, d, true);
}
Tween Tweens::LocalMoveY(Transform* t, float end, float d) {
    return AxisTween("LocalMoveY", t, 1, end, d, true);
}
Tween Tweens::LocalMoveZ(Transform* t, float end, float d) {
    return AxisTween("LocalMoveZ", t, 2, end, d, true);
}

Tween Tweens::Jump(Transform* t, Vector3 end, float jumpPower, int numJumps, float d) {
    return JumpTween("Jump", t, end, jumpPower, numJumps, d, false);
}
Tween Tweens::LocalJump(Transform* t, Vector3 end, float jumpPower, int numJumps, float d) {
    return JumpTween("LocalJump", t, end, jumpPower, numJumps, d, true);
}

// The check is made here because AddProperty accepts any target, while these lambdas dereference
// `t`.
Tween Tweens::Scale(Transform* t, Vector3 end, float d) {
    if (!TweenManager::Find(true) || !HasTransform("Scale", t)) return {};
    return AddProperty<Vector3>(
        "Scale", t, [t] { return t->localScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); }, end, d);
}
Tween Tweens::Scale(Transform* t, float uniform, float d) {
    return Scale(t, Vector3{uniform, uniform, uniform}, d);
}

Tween Tweens::Rotate(Transform* t, Vector3 eulerEnd, float d, RotateMode mode) {
    return RotateTween("Rotate", t, eulerEnd, d, mode, false);
}
Tween Tweens::LocalRotate(Transform* t, Vector3 eulerEnd, float d, RotateMode mode) {
    return RotateTween("LocalRotate", t, eulerEnd, d, mode, true);
}

// Works on the local position, so a parent that moves meanwhile carries the punch along.
Tween Tweens::PunchPosition(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return PunchVectorTween(
        "PunchPosition", t, punch, d, vibrato, elasticity, [t] { return t->localPosition(); },
        [t](const Vector3& v) { t->SetLocalPosition(v); });
}

Tween Tweens::PunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return PunchVectorTween(
        "PunchScale", t, punch, d, vibrato, elasticity, [t] { return t->localScale(); },
        [t](const Vector3& v) { t->SetLocalScale(v); });
}

// Cannot share PunchVectorTween, because the value read and written is a quaternion. The swing
// settings go to the RotationTween constructor instead of into a shape function.
Tween Tweens::PunchRotation(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    TweenManager* m = TweenManager::Find(true);
    if (!m || !HasTransform("PunchRotation", t)) return {};
    ValidPunch("PunchRotation", vibrato, elasticity);
    auto core = std::make_unique<RotationTween>([t] { return t->localRotation(); },
                                                [t](const Quaternion& q) { t->SetLocalRotation(q); }, punch,
                                                RotationTween::Mode::Punch, vibrato, elasticity);
    return Add(m, std::move(core), t, ValidDuration("PunchRotation", d),
               [](TweenerCore& c) { c.ease = Ease::Linear; });
}

namespace {
template <typename T>
Tween GenericTo(Object* target, std::function<T()> getter, std::function<void(T)> setter, T end, float d) {
    if (!TweenManager::Find(true)) return {};
    // Calling an empty std::function throws, so missing accessors are refused now and not when the
    // tween first runs. Unlike Float and Int, this form insists on a target.
    if (!target || !getter || !setter) {
        Debug::LogWarning("Tweens::To: needs a target, a getter and a setter; no tween");
        return {};
    }
    // The wrapper owns the caller's setter and turns the const reference it is given into the
    // by-value argument that setter takes.
    return AddProperty<T>(
        "To", target, std::move(getter), [s = std::move(setter)](const T& v) { s(v); }, end, d);
}
}  // namespace

Tween Tweens::To(Object* target, std::function<float()> g, std::function<void(float)> s, float end, float d) {
    return GenericTo<float>(target, std::move(g), std::move(s), end, d);
}
Tween Tweens::To(Object* target, std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end,
                 float d) {
    return GenericTo<Vector2>(target, std::move(g), std::move(s), end, d);
}
Tween Tweens::To(Object* target, std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end,
                 float d) {
    return GenericTo<Vector3>(target, std::move(g), std::move(s), end, d);
}
Tween Tweens::To(Object* target, std::function<Color()> g, std::function<void(Color)> s, Color end, float d) {
    return GenericTo<Color>(target, std::move(g), std::move(s), end, d);
}

// There is no property to read, so the getter is null and SetStart must supply the start before
// the core goes to the manager. An empty onValue is accepted, and the values are then dropped.
Tween Tweens::Float(Object* target, float from, float to, float d, std::function<void(float)> onValue) {
    TweenManager* m = TweenManager::Find(true);
    if (!m) return {};
    auto core = std::make_unique<PropertyTween<float>>(
        nullptr,
        [fn = std::move(onValue)](const float& v) {
            if (fn) fn(v);
        },
        to);
    core->SetStart(from);
    return Add(m, std::move(core), target, ValidDuration("Float", d));
}

// Runs as a float tween and rounds on the way out, so neighbouring values such as 2.6 and 3.2 both
// reach the callback as 3.
Tween Tweens::Int(Object* target, int from, int to, float d, std::function<void(int)> onValue) {
    TweenManager* m = TweenManager::Find(true);
    if (!m) return {};
    auto core = std::make_unique<PropertyTween<float>>(
        nullptr,
        [fn = std::move(onValue)](const float& v) {
            if (fn) fn(Mathf::RoundToInt(v));
        },
        float(to));
    core->SetStart(float(from));
    return Add(m, std::move(core), target, ValidDuration("Int", d));
}

// The return type is qualified because inside Tweens the plain name Sequence means this function.
// No duration is set here, and a null owner is passed on as no target.
engine::Sequence Tweens::Sequence(Object* owner) {
    TweenManager* m = TweenManager::Find(true);
    if (!m) return {};
    auto core = std::make_unique<SequenceCore>();
    core->SetTarget(owner);
    return engine::Sequence(m->Add(std::move(core)));
}

// Without a manager there are no tweens to kill, so the count is 0.
int Tweens::Kill(Object* target, bool complete) {
    TweenManager* m = TweenManager::Find(true);
    return m ? m->KillTarget(target, complete) : 0;
}

int Tweens::KillAll(bool complete) {
    TweenManager* m = TweenManager::Find(true);
    return m ? m->KillAll(complete) : 0;
}

}  // namespace engine
