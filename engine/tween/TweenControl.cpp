/*
 * Carries out the calls that tween and sequence handles share. Timing setters go through
 * TimingEditable and playback calls through Controllable, and both turn away a tween that sits in
 * a sequence; the other setters and the queries need only a live tween. Playback calls work on the
 * core at once, so callbacks may run before they return. A core killed here is only marked dead,
 * and the manager frees it later.
 */
#include "engine/tween/TweenControl.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenLookup.h"

namespace engine {

using tween_lookup::Controllable;
using tween_lookup::Live;

namespace {
// Timing of a nested tween is fixed by its place in the sequence.
TweenCore* TimingEditable(const TweenId& id, const char* what) {
    // AddChild copies the span once: delay 0.5, duration 1 and two loops take 2.5 s on the
    // timeline. Later changes to delay or loops would not move the items after it.
    TweenCore* c = Live(id);
    if (c && c->parent) {
        Debug::LogWarning(
            fmt::format("Tween.{}: the tween is already in a sequence; set it before adding it", what));
        return nullptr;
    }
    return c;
}
}  // namespace

template <typename Self>
bool TweenControl<Self>::IsActive() const {
    TweenCore* c = Live(id_);
    // CheckTargets kills a tween whose target is gone, so even this const query can end one,
    // silently.
    return c && c->CheckTargets();
}

template <typename Self>
bool TweenControl<Self>::IsPlaying() const {
    TweenCore* c = Live(id_);
    return c && c->CheckTargets() && c->playing() && !c->complete();
}

template <typename Self>
bool TweenControl<Self>::IsComplete() const {
    TweenCore* c = Live(id_);
    return c && c->CheckTargets() && c->complete();
}

template <typename Self>
Self& TweenControl<Self>::SetDelay(float seconds) {
    TweenCore* c = TimingEditable(id_, "SetDelay");
    if (!c) return self();
    // Written as a negated test so that NaN is caught along with negative delays.
    if (!(seconds >= 0.f)) {
        Debug::LogWarning(fmt::format("Tween.SetDelay: bad delay {}; using 0", seconds));
        seconds = 0.f;
    }
    if (c->started()) {
        Debug::LogWarning("Tween.SetDelay: the tween has already started; delay ignored");
        return self();
    }
    c->delay = seconds;
    return self();
}

template <typename Self>
Self& TweenControl<Self>::SetLoops(int loops, LoopType type) {
    TweenCore* c = TimingEditable(id_, "SetLoops");
    if (!c) return self();
    // Zero loops still play once, and any negative count means forever, so loops is never 0.
    c->loops = loops == 0 ? 1 : (loops < 0 ? kInfiniteLoops : loops);
    c->loopType = type;
    return self();
}

template <typename Self>
Self& TweenControl<Self>::SetUpdate(bool unscaled) {
    // For a tween in a sequence this has no effect on speed: the manager steps only the sequence,
    // on the sequence's own clock.
    if (TweenCore* c = Live(id_)) c->unscaled = unscaled;
    return self();
}

template <typename Self>
Self& TweenControl<Self>::SetAutoKill(bool autoKill) {
    if (TweenCore* c = Live(id_)) c->autoKill = autoKill;
    return self();
}

template <typename Self>
Self& TweenControl<Self>::OnUpdate(std::function<void()> fn) {
    if (TweenCore* c = Live(id_)) c->onUpdate = std::move(fn);
    return self();
}

template <typename Self>
Self& TweenControl<Self>::OnComplete(std::function<void()> fn) {
    if (TweenCore* c = Live(id_)) c->onComplete = std::move(fn);
    return self();
}

template <typename Self>
Self& TweenControl<Self>::OnKill(std::function<void()> fn) {
    if (TweenCore* c = Live(id_)) c->onKill = std::move(fn);
    return self();
}

template <typename Self>
void TweenControl<Self>::Kill(bool complete) {
    TweenCore* c = Controllable(id_, "Kill");
    if (!c) return;
    // Callbacks run in here and may already kill the tween; the Kill below then returns at once,
    // so OnKill does not fire twice.
    if (complete) c->CompleteNow();
    c->Kill(false);
}

template <typename Self>
Self& TweenControl<Self>::Pause() {
    if (TweenCore* c = Controllable(id_, "Pause")) c->SetPlaying(false);
    return self();
}

template <typename Self>
Self& TweenControl<Self>::Play() {
    if (TweenCore* c = Controllable(id_, "Play")) c->SetPlaying(true);
    return self();
}

template <typename Self>
Self& TweenControl<Self>::PlayForward() {
    TweenCore* c = Controllable(id_, "PlayForward");
    if (!c) return self();
    // The manager skips completed tweens, so setting the playing flag alone would not get one
    // moving again.
    if (c->complete())
        c->Restart();
    else
        c->SetPlaying(true);
    return self();
}

template <typename Self>
Self& TweenControl<Self>::Restart() {
    if (TweenCore* c = Controllable(id_, "Restart")) c->Restart();
    return self();
}

template <typename Self>
Self& TweenControl<Self>::Complete() {
    if (TweenCore* c = Controllable(id_, "Complete")) {
        // CompleteNow leaves the tween alive, so KillIfDone has to follow for auto-kill to work
        // outside the manager's frame step.
        c->CompleteNow();
        c->KillIfDone();
    }
    return self();
}

template <typename Self>
Self& TweenControl<Self>::Goto(float seconds) {
    TweenCore* c = Controllable(id_, "Goto");
    if (!c) return self();
    // RenderAt counts the delay: with a delay of 0.5, Goto(2) renders at 2.5. Negative seconds
    // become 0, which starts a waiting tween right at the end of its delay.
    c->RenderAt(double(c->delay) + std::max(0.0, double(seconds)));
    c->KillIfDone();
    return self();
}

template <typename Self>
float TweenControl<Self>::Elapsed() const {
    TweenCore* c = Live(id_);
    return c ? float(c->elapsed()) : 0.f;
}

template <typename Self>
float TweenControl<Self>::Duration() const {
    TweenCore* c = Live(id_);
    return c ? float(c->duration()) : 0.f;
}

// The member templates are defined only in this file, so a new handle type needs its own line here
// to link.
template class TweenControl<Tween>;
template class TweenControl<Sequence>;

}  // namespace engine
