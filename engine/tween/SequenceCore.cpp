#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SequenceCore::AddChild(TweenCore* child, double at) {
    child->parent = this;
    items_.push_back({child, {}, at, child->span()});
    lastStart_ = at;
    duration_ = std::max(duration_, at + child->span());
}

void SequenceCore::AddCallback(std::function<void()> fn, double at) {
    items_.push_back({nullptr, std::move(fn), at, 0.0});
    lastStart_ = at;
    duration_ = std::max(duration_, at);
}

void SequenceCore::AddInterval(double seconds) {
    lastStart_ = duration_;
    duration_ += seconds;
}

bool SequenceCore::IsWithin(const TweenCore* other) const {
    for (const TweenCore* s = this; s; s = s->parent)
        if (s == other) return true;
    return false;
}

bool SequenceCore::TargetsAlive() const {
    if (!TweenCore::TargetsAlive()) return false;
    for (const Item& it : items_)
        if (it.child && !it.child->TargetsAlive()) return false;
    return true;
}

void SequenceCore::KillChildren(bool silent) {
    for (size_t i = 0; i < items_.size(); ++i)
        if (TweenCore* c = items_[i].child) c->Kill(silent);
}

long long SequenceCore::LoopOf(double e) const {
    if (loops > 0 && e >= duration_ * loops) return loops - 1;
    return (long long)std::floor(e / duration_);
}

double SequenceCore::PositionAt(double e) const {
    const long long loop = LoopOf(e);
    const double local = std::min(duration_, e - double(loop) * duration_);
    return Reversed(loop) ? duration_ - local : local;
}

void SequenceCore::Advance(double e) {
    if (duration_ <= 0.0) {
        Forward(0.0);  // only callbacks and instant tweens
        shownElapsed_ = e;
        return;
    }
    if (e < shownElapsed_) {
        // Going back in time: replay from the start, so children capture and fire in order.
        RewindAll();
        shownElapsed_ = 0.0;
    }
    long long loop = LoopOf(shownElapsed_);
    const long long target = LoopOf(e);
    while (loop < target && !dead()) {
        MoveTo(Reversed(loop) ? 0.0 : duration_);
        ++loop;
        // A frame spanning many loops plays only the last whole one.
        if (target - loop > 1) {
            loop = target - 1;
            MoveTo(Reversed(loop) ? duration_ : 0.0);
        }
        if (loopType == LoopType::Restart && !dead()) RewindAll();
    }
    if (dead()) return;
    MoveTo(PositionAt(e));
    shownElapsed_ = e;
}

void SequenceCore::Rewind() {
    RewindAll();
    shownElapsed_ = 0.0;
}

void SequenceCore::MoveTo(double p) {
    if (p >= position_)
        Forward(p);
    else
        Backward(p);
    position_ = p;
}

// Children are walked by index: a callback may append to this sequence.
void SequenceCore::Forward(double p) {
    for (size_t i = 0; i < items_.size() && !dead(); ++i) {
        if (items_[i].start > p) continue;
        if (items_[i].child) {
            const double local = std::min(p - items_[i].start, items_[i].span);
            if (local != items_[i].shown && !Show(i, local)) return;
        } else if (items_[i].shown < 0.0) {
            items_[i].shown = 0.0;
            if (!CheckTargets()) return;
            auto fn = items_[i].callback;  // the vector may grow while it runs
            if (fn) fn();
        }
    }
}

// Backwards the later children go first, so the earliest child's start value wins.
void SequenceCore::Backward(double p) {
    for (size_t i = items_.size(); i-- > 0 && !dead();) {
        if (items_[i].shown < 0.0) continue;
        if (!items_[i].child) {
            if (items_[i].start > p) items_[i].shown = -1.0;  // fires again on the way forward
            continue;
        }
        const double local = std::clamp(p - items_[i].start, 0.0, items_[i].span);
        if (local != items_[i].shown && !Show(i, local)) return;
    }
}

void SequenceCore::RewindAll() {
    Backward(0.0);
    for (Item& it : items_)
        if (!it.child) it.shown = -1.0;
    position_ = 0.0;
}

bool SequenceCore::Show(size_t i, double local) {
    TweenCore* c = items_[i].child;
    items_[i].shown = local;
    // A child whose target died takes the whole sequence with it, silently.
    if (c->dead() || !c->TargetsAlive()) {
        Kill(true);
        return false;
    }
    c->RenderAt(local);
    if (c->dead()) {
        Kill(true);
        return false;
    }
    return !dead();
}

}  // namespace engine
