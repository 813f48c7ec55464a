#pragma once

#include <functional>

#include "engine/tween/TweenTypes.h"

namespace engine {

// What Tween and Sequence handles share. A handle is weak: once its tween has died (completed
// with auto-kill, killed, or its target destroyed) every call is a harmless no-op and the
// queries read false/0. Setters return the handle for chaining.
//
// A tween inside a sequence is driven by it: its play controls warn and do nothing.
// Members are defined in TweenControl.cpp for Tween and Sequence.
template <typename Self>
class TweenControl {
public:
    TweenId id() const { return id_; }

    bool IsActive() const;    // alive
    bool IsPlaying() const;   // alive, not paused, not complete
    bool IsComplete() const;  // alive and at its end (only not-auto-killed tweens stay so)

    Self& SetDelay(float seconds);
    // loops: how many times to play; kInfiniteLoops (-1) forever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: runs on unscaled time, so it keeps going while the time scale is 0.
    Self& SetUpdate(bool unscaled);
    // False: the tween stays after completing, for Restart and changed values.
    Self& SetAutoKill(bool autoKill);

    Self& OnUpdate(std::function<void()> fn);
    Self& OnComplete(std::function<void()> fn);
    // Fires when the tween dies, except when its target died.
    Self& OnKill(std::function<void()> fn);

    // complete: jump to the end and fire OnComplete first.
    void Kill(bool complete = false);
    Self& Pause();
    Self& Play();
    // Plays on; a completed tween plays again from its start.
    Self& PlayForward();
    // From the beginning, delay included.
    Self& Restart();
    // To the end; fires OnComplete.
    Self& Complete();
    // To `seconds` after the delay; keeps playing or paused as it was.
    Self& Goto(float seconds);

    // Seconds played since the delay ended, across loops.
    float Elapsed() const;
    // One loop. A speed-based tween knows it once started.
    float Duration() const;

protected:
    TweenControl() = default;
    explicit TweenControl(TweenId id) : id_(id) {}
    Self& self() { return static_cast<Self&>(*this); }

    TweenId id_;
};

}  // namespace engine
