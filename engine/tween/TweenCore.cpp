#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Component.h"
#include "engine/tween/SequenceCore.h"

namespace engine {

namespace {
// Frame times summed in floats miss a whole number of seconds by a few ulps; a tween of 1 s
// stepped 60 times at 1/60 must still end on the 60th frame.
constexpr double kEndEpsilon = 1e-6;
}  // namespace

// ---------------------------------------------------------------- TweenCore

void TweenCore::SetTarget(Object* t) {
    target = t;
    hasTarget = t != nullptr;
    auto* c = dynamic_cast<Component*>(t);
    targetObject_ = c ? static_cast<Object*>(c->gameObject()) : nullptr;
}

bool TweenCore::TargetsAlive() const {
    if (!hasTarget) return true;
    const Object* o = target.Get();
    if (!o || o->IsDestroyRequested()) return false;
    const Object* go = targetObject_.Get();
    return !go || !go->IsDestroyRequested();
}

bool TweenCore::CheckTargets() {
    if (dead_) return false;
    if (TargetsAlive()) return true;
    Kill(true);
    return false;
}

void TweenCore::Step(double dt) {
    double t = time_ + dt;
    if (t < delay) {
        time_ = t;
        return;
    }
    RenderAt(t);
}

void TweenCore::EnsureStarted() {
    if (started_) return;
    started_ = true;
    if (time_ < delay) time_ = delay;
    Begin();
}

void TweenCore::RenderAt(double time) {
    if (dead_) return;
    time_ = std::max(0.0, time);
    if (!started_) {
        if (time_ < delay) return;
        EnsureStarted();
    }
    double e = elapsed();
    const bool finite = loops > 0;
    const double total = finite ? duration_ * loops : std::numeric_limits<double>::infinity();
    const bool atEnd = finite && e >= total - kEndEpsilon;
    if (atEnd) {
        e = total;
        time_ = delay + total;
    }
    Advance(e);
    if (!CheckTargets()) return;
    // A sequence callback may have appended more, so the end moved on.
    const bool stillAtEnd = atEnd && duration_ * loops <= total + kEndEpsilon;
    if (onUpdate) onUpdate();
    if (!CheckTargets()) return;
    if (!stillAtEnd) {
        complete_ = false;
    } else if (!complete_) {
        complete_ = true;
        if (onComplete) onComplete();
    }
}

void TweenCore::Restart() {
    if (dead_) return;
    time_ = 0.0;
    complete_ = false;
    playing_ = true;
    if (started_) Rewind();
}

void TweenCore::CompleteNow() {
    if (dead_ || complete_ || !CheckTargets()) return;
    EnsureStarted();  // a speed-based duration is known only from here
    if (loops > 0) {
        RenderAt(delay + duration_ * loops);
        return;
    }
    const double d = duration_;
    const double loopEnd = d > 0.0 ? (std::floor(elapsed() / d) + 1.0) * d : 0.0;
    RenderAt(delay + loopEnd);
    if (!CheckTargets()) return;
    complete_ = true;
    if (onComplete) onComplete();
}

void TweenCore::Kill(bool silent) {
    if (dead_) return;
    dead_ = true;
    // A tween dies inside a sequence only with its target; the sequence goes with it, so it
    // never holds a tween the manager has removed.
    if (parent && !parent->dead()) parent->Kill(true);
    KillChildren(silent);
    if (!silent && onKill && TargetsAlive()) onKill();
}

void TweenCore::RewindForChange() {
    if (!started_ || parent) return;
    time_ = delay;
    complete_ = false;
}

// ---------------------------------------------------------------- TweenerCore

void TweenerCore::SetSpeedBased(bool on) {
    if (on == speedBased_) return;
    speedBased_ = on;
    if (on) {
        speed_ = duration_;
        if (started()) ResolveSpeed();
    } else {
        duration_ = speed_;
    }
}

void TweenerCore::ResolveSpeed() {
    const double d = Distance();
    duration_ = speed_ > 0.0 && std::isfinite(d) ? d / speed_ : 0.0;
}

void TweenerCore::Begin() {
    Capture();
    if (speedBased_) ResolveSpeed();
}

void TweenerCore::Advance(double e) {
    const double d = duration_;
    double t = 1.0;
    long long loop = 0;
    if (loops > 0 && e >= d * loops) {
        loop = loops - 1;
    } else if (d > 0.0) {
        loop = (long long)std::floor(e / d);
        t = (e - double(loop) * d) / d;
    }
    if (loopType == LoopType::Yoyo && (loop & 1)) t = 1.0 - t;
    const float tf = float(t);
    Apply(tf, customEase ? customEase(tf) : EvaluateEase(ease, tf));
}

}  // namespace engine
