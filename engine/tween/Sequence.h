#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenControl.h"

namespace engine {

// Weak handle to a sequence: a timeline of tweens and callbacks that plays as one tween and
// drives the tweens put into it. Made by Tweens::Sequence().
//
// Give a tween its delay, loops and duration before adding it: its place on the timeline is
// fixed when it is added. Speed-based and infinitely looping tweens cannot go into a sequence.
// Callbacks fire when the timeline passes them forwards. A sequence dies with the target of any
// tween in it (and with its own owner, if it has one).
class Sequence : public TweenControl<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(TweenId id) : TweenControl(id) {}

    // At the current end of the timeline.
    template <typename H>
    Sequence& Append(const TweenControl<H>& tween) {
        return AppendId(tween.id());
    }
    // At the same start as the item added last, so both run together.
    template <typename H>
    Sequence& Join(const TweenControl<H>& tween) {
        return JoinId(tween.id());
    }
    // At `seconds` from the start of the timeline.
    template <typename H>
    Sequence& Insert(float seconds, const TweenControl<H>& tween) {
        return InsertId(seconds, tween.id());
    }
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);

private:
    Sequence& AppendId(TweenId child);
    Sequence& JoinId(TweenId child);
    Sequence& InsertId(float seconds, TweenId child);
};

}  // namespace engine
