#include "game/run/SpeedLines.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/ui/UiRenderer.h"
#include "game/run/CameraSpeedFeel.h"

namespace game {
namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kVisible = 0.05f;  // below this strength the lines are hidden (too faint to see)
constexpr float kMaxAlpha = 0.9f;

}  // namespace

void SpeedLines::Start() {
    state_.resize(streaks.size());
    for (size_t i = 0; i < state_.size(); ++i) {
        Relaunch(state_[i], i);
        state_[i].life = Next();  // spread out, so they do not all start together
    }
    if (engine::RectTransform* a = area.Get()) a->gameObject()->SetActive(false);
}

float SpeedLines::Next() {
    // xorshift32: a fixed pattern that owes nothing to the game's streams.
    sequence_ ^= sequence_ << 13;
    sequence_ ^= sequence_ >> 17;
    sequence_ ^= sequence_ << 5;
    return float(sequence_ >> 8) / float(1u << 24);
}

void SpeedLines::Relaunch(Streak& s, size_t index) {
    // Evenly round the screen with a jitter, so no two neighbours clump.
    const float slot = kTwoPi / float(std::max<size_t>(1, streaks.size()));
    s.angle = slot * (float(index) + 0.15f + 0.7f * Next());
    s.life = 0.f;
    s.speed = kLivesPerSecond * (0.75f + 0.5f * Next());
}

float SpeedLines::EdgeDistance(engine::Vector2 direction, float w, float h) {
    const float toSide = std::fabs(direction.x) > 1e-4f ? w * 0.5f / std::fabs(direction.x) : 1e9f;
    const float toTop = std::fabs(direction.y) > 1e-4f ? h * 0.5f / std::fabs(direction.y) : 1e9f;
    return std::min(toSide, toTop);
}

void SpeedLines::Lay(engine::Image& image, const Streak& s, float w, float h) const {
    const engine::Vector2 dir{std::cos(s.angle), std::sin(s.angle)};
    // Measured from the vanishing point, which sits off the centre: the far side is farther.
    const float sideW = 2.f * (dir.x >= 0.f ? w * (1.f - kCentre.x) : w * kCentre.x);
    const float sideH = 2.f * (dir.y >= 0.f ? h * (1.f - kCentre.y) : h * kCentre.y);
    const float edge = EdgeDistance(dir, sideW, sideH);
    const float length = edge * (0.18f + 0.3f * strength_);
    // The inner end, which runs from the band's start out past the edge.
    const float from = edge * (kInnerReach + (kOuterReach - kInnerReach) * s.life);
    engine::RectTransform* rect = image.rectTransform();
    rect->SetSizeDelta({6.f + 12.f * strength_, length});
    rect->SetAnchoredPosition(dir * (from + length * 0.5f));
    rect->SetLocalRotation(engine::Quaternion::Euler(0.f, 0.f, s.angle * 57.29578f - 90.f));
    // Quickly in and out, at full strength for most of the way.
    const float envelope = std::min(1.f, 2.5f * std::sin(3.1415927f * s.life));
    image.SetAlpha(kMaxAlpha * strength_ * envelope);
}

void SpeedLines::LateUpdate() {
    engine::RectTransform* a = area.Get();
    if (!a) return;
    const CameraSpeedFeel* source = feel.Get();
    const float goal = source ? source->LineGoal() : 0.f;
    const float dt = engine::Time::deltaTime;
    strength_ += (goal - strength_) * (1.f - std::exp(-kEasePerSecond * dt));
    if (goal <= 0.f && strength_ < kVisible) strength_ = 0.f;
    // With no one drawing the UI (headless), laying out streaks is work that nothing sees.
    const bool shown = strength_ >= kVisible && engine::Engine::Current().Module<engine::UiRenderer>();
    if (a->gameObject()->activeSelf() != shown) a->gameObject()->SetActive(shown);
    if (!shown) return;
    const engine::Vector2 size = a->size();
    for (size_t i = 0; i < state_.size() && i < streaks.size(); ++i) {
        Streak& s = state_[i];
        // Faster lines as the strength grows, and more of them out at once.
        s.life += dt * s.speed * (0.6f + 0.6f * strength_);
        if (s.life >= 1.f) Relaunch(s, i);
        if (engine::Image* image = streaks[i].Get()) Lay(*image, s, size.x, size.y);
    }
}

}  // namespace game
