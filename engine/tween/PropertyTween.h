#pragma once

#include <functional>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenMath.h"

namespace engine {

// Internal: a tween of one value of type T read through a getter and written through a setter.
// The shape, when set, replaces the straight interpolation (jumps and punches).
template <typename T>
class PropertyTween final : public TweenerCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // (start, end, linear progress, eased progress) -> value.
    using Shape = std::function<T(const T&, const T&, float, float)>;

    PropertyTween(Getter g, Setter s, T endValue)
        : getter_(std::move(g)), setter_(std::move(s)), end_(endValue) {}

    Shape shape;
    // Punches: the end is an offset, so the distance is its length.
    bool endIsOffset = false;

    void SetStart(const T& v) {
        start_ = v;
        current_ = v;
        startSet_ = true;
    }

    bool ChangeStart(const TweenValue& v) override {
        T x;
        if (!tween_math::FromValue(v, x)) return false;
        SetStart(x);
        RefreshSpeed();
        return true;
    }
    bool ChangeEnd(const TweenValue& v, bool snapStartToCurrent) override {
        T x;
        if (!tween_math::FromValue(v, x)) return false;
        end_ = x;
        if (snapStartToCurrent) SetStart(getter_ ? getter_() : current_);
        RefreshSpeed();
        return true;
    }

protected:
    void Capture() override {
        if (!startSet_ && getter_) start_ = getter_();
    }
    void Apply(float t, float eased) override {
        current_ = shape ? shape(start_, end_, t, eased) : tween_math::Lerp(start_, end_, eased);
        setter_(current_);
    }
    float Distance() const override {
        return endIsOffset ? tween_math::Distance(T{}, end_) : tween_math::Distance(start_, end_);
    }

private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_{};
    T current_{};
    bool startSet_ = false;
};

}  // namespace engine
