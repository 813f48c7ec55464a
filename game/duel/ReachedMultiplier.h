#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

// The payoff of the finishing blow: the multiplier the video will pay, big in the middle of the
// screen, popping up and bouncing while coins burst from it, until the win screen takes over.
// Looks only; the coins fly on fixed paths (no random draws).
class ReachedMultiplier : public engine::Component {
public:
    static constexpr float kPopTime = 0.35f;
    static constexpr float kBounceTime = 0.5f;  // one bounce, repeated while shown
    static constexpr float kFadeTime = 0.25f;
    static constexpr float kCoinFlight = 1.6f;  // each coin's flight

    engine::Handle<engine::Text> label;
    std::vector<engine::Handle<engine::RectTransform>> coins;

    // Shows "x{0:0.0}" of `ratio` from now on.
    void Show(float ratio);
    // Fades it out.
    void Hide();
    bool IsShown() const { return shown_; }
    float ShownFor() const { return age_; }

    void Update() override;

private:
    void Place(float age);

    bool shown_ = false;
    float age_ = 0.f;
    float fade_ = 0.f;  // time left of the fade-out; 0 when not fading
};

}  // namespace game
