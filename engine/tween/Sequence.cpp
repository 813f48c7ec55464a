/*
 * Builds a timeline by placing tweens, gaps and callbacks at times in seconds. Each call looks its
 * sequence up again by id, and when that finds none it does nothing and still returns *this, so
 * chains stay valid. Tweens first pass a shared check that may refuse or adjust them, and only
 * then are added to the sequence core.
 */
#include "engine/tween/Sequence.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenLookup.h"

namespace engine {

using tween_lookup::AsSequence;
using tween_lookup::AsTweener;
using tween_lookup::Live;

namespace {

// The child if it may go into `seq`; fixes what a timeline cannot hold.
TweenCore* Adoptable(SequenceCore* seq, const TweenId& childId, const char* what) {
    // The refusals come first, so a refused child is left unchanged. The adjustments below alter
    // the child itself and must happen before AddChild places it.
    TweenCore* child = Live(childId);
    if (!child) {
        Debug::LogWarning(fmt::format("Sequence.{}: the tween is not alive; nothing added", what));
        return nullptr;
    }
    // A tween has at most one parent, so it cannot be placed on two timelines.
    if (child->parent) {
        Debug::LogWarning(
            fmt::format("Sequence.{}: the tween is already in a sequence; nothing added", what));
        return nullptr;
    }
    if (seq->IsWithin(child)) {
        Debug::LogWarning(fmt::format("Sequence.{}: a sequence cannot contain itself; nothing added", what));
        return nullptr;
    }
    // Zero and negative counts both mean endless here, and an endless child would leave no end for
    // later appends to follow; a count of -1 becomes 1.
    if (child->loops <= 0) {
        Debug::LogWarning(
            fmt::format("Sequence.{}: infinite loops cannot go into a sequence; playing once", what));
        child->loops = 1;
    }
    if (TweenerCore* tw = AsTweener(child); tw && tw->speedBased()) {
        Debug::LogWarning(fmt::format(
            "Sequence.{}: speed-based tweens cannot go into a sequence; the speed is taken as duration",
            what));
        tw->SetSpeedBased(false);
    }
    return child;
}

}  // namespace

Sequence& Sequence::AppendId(TweenId childId) {
    SequenceCore* seq = AsSequence(Live(id_));
    if (!seq) return *this;
    // The current duration is the start time: in a sequence 2 seconds long the child begins at 2.
    if (TweenCore* child = Adoptable(seq, childId, "Append")) seq->AddChild(child, seq->duration());
    return *this;
}

Sequence& Sequence::JoinId(TweenId childId) {
    SequenceCore* seq = AsSequence(Live(id_));
    if (!seq) return *this;
    // Starts from lastStart() instead of the duration, so the child runs alongside earlier content
    // rather than after it.
    if (TweenCore* child = Adoptable(seq, childId, "Join")) seq->AddChild(child, seq->lastStart());
    return *this;
}

Sequence& Sequence::InsertId(float seconds, TweenId childId) {
    SequenceCore* seq = AsSequence(Live(id_));
    if (!seq) return *this;
    // Written as a negation so that NaN is caught as well as negative times; both -1 and NaN
    // become 0. The warning is logged before the overwrite, so it shows the value that was passed.
    if (!(seconds >= 0.f)) {
        Debug::LogWarning(fmt::format("Sequence.Insert: bad time {}; using 0", seconds));
        seconds = 0.f;
    }
    if (TweenCore* child = Adoptable(seq, childId, "Insert")) seq->AddChild(child, seconds);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    SequenceCore* seq = AsSequence(Live(id_));
    if (!seq) return *this;
    if (!(seconds >= 0.f)) {
        Debug::LogWarning(fmt::format("Sequence.AppendInterval: bad interval {}; using 0", seconds));
        seconds = 0.f;
    }
    seq->AddInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    // The time is fixed when this is called: content added later does not move the callback to the
    // new end.
    if (SequenceCore* seq = AsSequence(Live(id_))) seq->AddCallback(std::move(fn), seq->duration());
    return *this;
}

}  // namespace engine
