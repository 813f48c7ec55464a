#pragma once

#include <functional>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

// Internal: a timeline of tweens and callbacks, driven as one tween. Each child sits at a start
// time on the sequence's own clock and is shown at (sequence time - start), clamped to its span.
class SequenceCore final : public TweenCore {
public:
    bool IsSequence() const override { return true; }

    // Layout. `at` is seconds from the start of the sequence.
    void AddChild(TweenCore* child, double at);
    void AddCallback(std::function<void()> fn, double at);
    void AddInterval(double seconds);
    // Start of the item added last: where a joined tween goes.
    double lastStart() const { return lastStart_; }
    // True if this sequence is `other` or sits inside it.
    bool IsWithin(const TweenCore* other) const;

    bool TargetsAlive() const override;

protected:
    void Begin() override {}
    void Advance(double elapsed) override;
    void Rewind() override;
    void KillChildren(bool silent) override;

private:
    struct Item {
        TweenCore* child = nullptr;  // else a callback
        std::function<void()> callback;
        double start = 0.0;
        double span = 0.0;
        double shown = -1.0;  // child time last shown; < 0 not reached yet (callbacks: not fired)
    };

    long long LoopOf(double e) const;
    double PositionAt(double e) const;
    bool Reversed(long long loop) const { return loopType == LoopType::Yoyo && (loop & 1); }
    void MoveTo(double p);
    void Forward(double p);
    void Backward(double p);
    void RewindAll();
    bool Show(size_t i, double local);

    std::vector<Item> items_;
    double lastStart_ = 0.0;
    double position_ = 0.0;  // within the current loop
    double shownElapsed_ = 0.0;
};

}  // namespace engine
