#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

class CameraSpeedFeel;

// Thin streaks rushing out past the screen's edges while the runner goes fast, at the strength
// CameraSpeedFeel gives (a speed-up, the levels' base speed). Looks only: the streaks keep to a
// pattern of their own, drawing from neither random stream, and nothing reads them. Hidden, and
// not laid out, while the strength is nil or nothing draws the UI.
class SpeedLines : public engine::Component {
public:
    static constexpr float kEasePerSecond = 6.f;
    static constexpr float kLivesPerSecond = 2.4f;  // how often a streak flies out, at full strength
    // Where the streaks rush from, as a fraction of the screen: the track's vanishing point.
    static constexpr engine::Vector2 kCentre{0.5f, 0.58f};
    // A streak's inner end starts this far out towards the edge (a fraction of the way there), so
    // the middle, where the runner is, stays clear, and runs out until the streak has left.
    static constexpr float kInnerReach = 0.56f;
    static constexpr float kOuterReach = 1.05f;

    engine::Handle<CameraSpeedFeel> feel;
    engine::Handle<engine::RectTransform> area;  // the whole screen; the streaks are its children
    std::vector<engine::Handle<engine::Image>> streaks;

    void Start() override;
    void LateUpdate() override;

    float strength() const { return strength_; }
    // From the centre towards `direction` (unit), how far the screen's edge of a w × h area is.
    static float EdgeDistance(engine::Vector2 direction, float w, float h);

private:
    struct Streak {
        float angle = 0.f;  // radians, 0 to the right, counter-clockwise
        float life = 0.f;   // 0 … 1 from the inner start to past the edge
        float speed = 1.f;  // lives per second at full strength
    };

    void Relaunch(Streak& s, size_t index);
    void Lay(engine::Image& image, const Streak& s, float w, float h) const;
    float Next();  // 0 … 1, the streaks' own sequence

    std::vector<Streak> state_;
    float strength_ = 0.f;
    uint32_t sequence_ = 0x9E3779B9u;
};

}  // namespace game
