/*
 * Plays the end-of-level duel one frame at a time. While the force bar is not swinging, Step taps
 * as often as the cooldown allows on levels whose numberPlayer is 1. Once the bar swings, Step
 * measures the marker's speed and spends a single tap, timed to stop it near the aim drawn in
 * Reset. Both paths tap through TapIfReady and share its cooldown.
 */
#include "game/pilot/DuelPilot.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/duel/ForceBar.h"
#include "game/duel/TapControll.h"
#include "game/run/GameController.h"
#include "game/ui/UiController.h"

namespace game {
namespace {

// A press and its release take two frames; wait one more before the next press.
constexpr int kFramesBetweenTaps = 3;
constexpr int kLeadFrames = 2;

}  // namespace

DuelPilot::DuelPilot(uint64_t seed) : rng_(seed ^ 0x5DEECE66DULL) {
    Reset();
}

void DuelPilot::Reset() {
    std::normal_distribution<float> spread(0.f, kAimSpread);
    aimShare_ = spread(rng_);
    aim_ = 0.f;
    haveMarker_ = false;
    cooldownFrames_ = 0;
    taps_ = 0;
    finisherTapped_ = false;
}

void DuelPilot::Step(const GameController& level, UiController& ui,
                     const std::function<void(engine::Vector2)>& tap) {
    if (cooldownFrames_ > 0) --cooldownFrames_;
    ForceBar* bar = ui.ForceBar.Get();
    const bool swinging = bar && bar->gameObject()->activeInHierarchy() && bar->isMove;
    if (!swinging) {
        // Forgets the marker, so the first frame of a new swing does not measure a speed from a
        // stale position.
        haveMarker_ = false;
        if (level.numberPlayer == 1) TapIfReady(ui, tap, false);
        return;
    }
    // The finishing blow: lead the marker by the frames the click takes to land.
    aim_ = aimShare_ * std::fabs(bar->MaxPosition);
    const float x = bar->GetPositonHand();
    const float v = haveMarker_ ? x - lastMarker_ : 0.f;
    lastMarker_ = x;
    haveMarker_ = true;
    if (v == 0.f || finisherTapped_) return;
    const float predicted = x + v * float(kLeadFrames);
    // True when the aim lies between the marker's predicted place and the one a frame later. With
    // x = -25, v = 10 and an aim of 0 these are -5 and 5, so the tap goes out now.
    const bool crossing = (predicted - aim_) * (predicted + v - aim_) <= 0.f;
    if (crossing && TapIfReady(ui, tap, true)) finisherTapped_ = true;
}

bool DuelPilot::TapIfReady(UiController& ui, const std::function<void(engine::Vector2)>& tap, bool finisher) {
    if (cooldownFrames_ > 0) return false;
    TapControll* control = ui.TapControll.Get();
    engine::Button* button = control ? control->btnTap.Get() : nullptr;
    if (!button || !button->gameObject()->activeInHierarchy() || !button->IsInteractable()) return false;
    // Holds ordinary taps back while the button shows the kill text, leaving that press to the
    // timed finisher.
    if (!finisher && control->Text && control->Text->text == TapControll::kTextKill) return false;
    auto* rect = dynamic_cast<engine::RectTransform*>(button->transform());
    if (!rect) return false;
    tap(rect->ScreenCenter());
    cooldownFrames_ = kFramesBetweenTaps;
    ++taps_;
    return true;
}

}  // namespace game
