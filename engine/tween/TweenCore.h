#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class SequenceCore;

// Internal: one tween or sequence as the TweenManager owns it. Callers hold Tween/Sequence
// handles instead.
//
// Time model: `time_` counts seconds since the tween began, its delay included. Everything the
// tween shows follows from that time in RenderAt, so stepping, Goto, Restart and a driving
// sequence all go through the same path.
class TweenCore {
public:
    virtual ~TweenCore() = default;

    TweenId id;

    // Settings, read at every render.
    float delay = 0.f;
    int loops = 1;  // > 0 finite, kInfiniteLoops forever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool autoKill = true;
    std::function<void()> onUpdate, onComplete, onKill;

    // The object whose life bounds this tween; unset only for owner-less value tweens.
    void SetTarget(Object* t);
    Handle<Object> target;
    bool hasTarget = false;

    // Set when a sequence drives this tween.
    SequenceCore* parent = nullptr;

    virtual bool IsSequence() const { return false; }

    bool dead() const { return dead_; }
    bool playing() const { return playing_; }
    bool complete() const { return complete_; }
    bool started() const { return started_; }
    double elapsed() const { return time_ > delay ? time_ - delay : 0.0; }
    double duration() const { return duration_; }
    void SetDuration(double d) { duration_ = d; }
    // Delay plus every loop; what the tween takes inside a sequence (a single loop if infinite).
    double span() const { return delay + duration_ * (loops > 0 ? loops : 1); }

    // Whether every object this tween touches is still there.
    virtual bool TargetsAlive() const;
    // Same, and a tween whose target is gone dies on the spot, silently.
    bool CheckTargets();

    // Advances by dt seconds of its clock.
    void Step(double dt);
    // Shows the tween at `time` seconds since it began (delay included); fires OnUpdate and,
    // on first reaching the end, OnComplete.
    void RenderAt(double time);

    void SetPlaying(bool p) { playing_ = p; }
    // Back to the beginning (delay included), showing the start values, and playing.
    void Restart();
    // Jumps to the end and fires OnComplete (an infinite tween ends its current loop).
    void CompleteNow();
    // Marks the tween and everything it drives dead; OnKill fires unless silent.
    void Kill(bool silent);
    // Top-level tweens: an auto-killed tween dies once complete.
    void KillIfDone() {
        if (!dead_ && complete_ && autoKill && !parent) Kill(false);
    }
    // After a start or end value changed: runs again from the start of its first loop.
    void RewindForChange();

protected:
    // Captures start values, the first time the tween's delay is over.
    virtual void Begin() = 0;
    // Shows the tween `elapsed` seconds after its delay (already clamped to its end).
    virtual void Advance(double elapsed) = 0;
    // Shows the start values again without callbacks.
    virtual void Rewind() { Advance(0.0); }
    virtual void KillChildren(bool /*silent*/) {}

    double duration_ = 0.0;  // one loop
    double time_ = 0.0;

private:
    void EnsureStarted();

    // A component target's game object: the tween stops as soon as that is being destroyed.
    Handle<Object> targetObject_;
    bool started_ = false;
    bool playing_ = true;
    bool complete_ = false;
    bool dead_ = false;
};

// Internal: a tween of one value. Turns elapsed time into loop progress, eases it, and hands
// both to Apply.
class TweenerCore : public TweenCore {
public:
    Ease ease = Ease::OutQuad;
    EaseFunction customEase;

    bool speedBased() const { return speedBased_; }
    // The duration given at creation becomes a speed in units per second.
    void SetSpeedBased(bool on);

    // False when the value does not fit this kind of tween.
    virtual bool ChangeStart(const TweenValue& v) = 0;
    virtual bool ChangeEnd(const TweenValue& v, bool snapStartToCurrent) = 0;
    // Start value given up front, used instead of the value found when the tween starts.
    bool From(const TweenValue& v) { return ChangeStart(v); }
    // A speed-based tween's duration follows its new distance.
    void RefreshSpeed() {
        if (speedBased_ && started()) ResolveSpeed();
    }

protected:
    void Begin() final;
    void Advance(double elapsed) final;

    virtual void Capture() = 0;
    // t: linear progress in the current loop (mirrored on yoyo returns); eased: t through the ease.
    virtual void Apply(float t, float eased) = 0;
    // Distance from start to end, for speed-based tweens.
    virtual float Distance() const = 0;
    void ResolveSpeed();

private:
    bool speedBased_ = false;
    double speed_ = 0.0;
};

}  // namespace engine
