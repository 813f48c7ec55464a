/*
 * Shows a multiplier label that pops up and bounces while coins fly out of it in repeated arcs.
 * Show resets the clock and poses everything; Update advances the age and hands it to Place, which
 * works out each pose from the age and fade alone. Hide starts a countdown, at whose end Update
 * switches the object off.
 */
#include "game/duel/ReachedMultiplier.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

// A fixed, even spread of directions and speeds: coin i of n.
struct CoinPath {
    float angle, speed, spin, delay;
};
// Angles run from 27 to 153 degrees across the coins. A single coin takes share 0.5 and flies
// straight up at 1250, peaking near 300 units after about 0.48 seconds.
CoinPath PathOf(size_t i, size_t n) {
    const float share = n > 1 ? float(i) / float(n - 1) : 0.5f;
    const float wobble = std::sin(float(i) * 12.9898f) * 0.5f + 0.5f;  // 0 … 1, fixed per coin
    return {3.14159265f * (0.15f + 0.7f * share), 900.f + 700.f * wobble, (wobble - 0.5f) * 900.f,
            0.35f * std::fmod(float(i) * 0.618f, 1.f)};
}

constexpr float kGravity = 2600.f;  // canvas units per second squared

}  // namespace

void ReachedMultiplier::Show(float ratio) {
    if (engine::Text* text = label.Get()) text->text = fmt::format("x{0:.1f}", ratio);
    shown_ = true;
    age_ = 0.f;
    fade_ = 0.f;
    gameObject()->SetActive(true);
    Place(0.f);
}

void ReachedMultiplier::Hide() {
    // A second Hide must not restart a running fade.
    if (!shown_ || fade_ > 0.f) return;
    fade_ = kFadeTime;
}

void ReachedMultiplier::Update() {
    if (!shown_) return;
    const float dt = engine::Time::deltaTime;
    age_ += dt;
    if (fade_ > 0.f) {
        fade_ = std::max(0.f, fade_ - dt);
        // Has to leave before Place, which reads a fade_ of 0 as not fading and would draw
        // everything at full opacity.
        if (fade_ <= 0.f) {
            shown_ = false;
            gameObject()->SetActive(false);
            return;
        }
    }
    Place(age_);
}

void ReachedMultiplier::Place(float age) {
    const float alpha = fade_ > 0.f ? fade_ / kFadeTime : 1.f;
    if (engine::Text* text = label.Get()) {
        // Pops up past its size, then bounces on the spot.
        float scale;
        if (age < kPopTime) {
            scale = 0.2f + 0.8f * engine::EvaluateEase(engine::Ease::OutBack, age / kPopTime);
        } else {
            // Half a sine per bounce: the scale goes from 1 to 1.1 and back.
            const float t = std::fmod(age - kPopTime, kBounceTime) / kBounceTime;
            scale = 1.f + 0.1f * std::sin(t * 3.14159265f);
        }
        text->transform()->SetLocalScale({scale, scale, 1.f});
        text->color.a = alpha;
    }
    for (size_t i = 0; i < coins.size(); ++i) {
        engine::RectTransform* coin = coins[i].Get();
        // An unset coin still counts in coins.size(), so the others keep their paths.
        if (!coin) continue;
        const CoinPath path = PathOf(i, coins.size());
        // Each coin flies again and again from the label while it shows.
        const float t = std::fmod(std::max(0.f, age - path.delay), kCoinFlight);
        const float x = std::cos(path.angle) * path.speed * t;
        const float y = std::sin(path.angle) * path.speed * t - 0.5f * kGravity * t * t;
        coin->SetAnchoredPosition({x, y});
        coin->SetLocalEulerAngles({0.f, 0.f, path.spin * t});
        // Invisible until its delay has passed, then fading over the last third of a second, so
        // the jump back to the label is not seen.
        if (auto* image = coin->gameObject()->GetComponent<engine::Image>())
            image->color.a = age < path.delay ? 0.f : alpha * std::min(1.f, (kCoinFlight - t) * 3.f);
    }
}

}  // namespace game
