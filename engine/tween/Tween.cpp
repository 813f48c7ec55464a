/*
 * Passes easing, speed and value changes from a handle to its tween. Each call looks the tween up
 * again through Live and AsTweener, so a dead or empty handle, or one that names a sequence,
 * changes nothing. Easing is simply stored for the next render, while a new start or end value
 * also rewinds a tween that has started.
 */
#include "engine/tween/Tween.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenLookup.h"

namespace engine {

using tween_lookup::AsTweener;
using tween_lookup::Live;

namespace {
void WarnMismatch(const char* what) {
    Debug::LogWarning(fmt::format("Tween.{}: the value does not fit this tween; ignored", what));
}
}  // namespace

Tween& Tween::SetEase(Ease ease) {
    if (TweenerCore* t = AsTweener(Live(id_))) {
        t->ease = ease;
        // Advance prefers customEase, so a leftover curve would hide the new ease.
        t->customEase = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(EaseFunction curve) {
    if (TweenerCore* t = AsTweener(Live(id_))) t->customEase = std::move(curve);
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    TweenerCore* t = AsTweener(Live(id_));
    if (!t) return *this;
    // The sequence stored this tween's span when it was added, and a new duration would no longer
    // match it.
    if (t->parent) {
        Debug::LogWarning("Tween.SetSpeedBased: the tween is already in a sequence; ignored");
        return *this;
    }
    t->SetSpeedBased(speedBased);
    return *this;
}

Tween& Tween::From(const TweenValue& start) {
    TweenerCore* t = AsTweener(Live(id_));
    if (t && !t->From(start)) WarnMismatch("From");
    return *this;
}

Tween& Tween::ChangeStartValue(const TweenValue& start) {
    TweenerCore* t = AsTweener(Live(id_));
    if (!t || !t->CheckTargets()) return *this;
    if (!t->ChangeStart(start)) {
        WarnMismatch("ChangeStartValue");
        return *this;
    }
    // With a delay of 0.5 the time goes back to 0.5, not 0, so the delay is not waited again.
    t->RewindForChange();
    return *this;
}

Tween& Tween::ChangeEndValue(const TweenValue& end, bool snapStartToCurrent) {
    TweenerCore* t = AsTweener(Live(id_));
    if (!t || !t->CheckTargets()) return *this;
    if (!t->ChangeEnd(end, snapStartToCurrent)) {
        WarnMismatch("ChangeEndValue");
        return *this;
    }
    t->RewindForChange();
    return *this;
}

}  // namespace engine
