/*
 * Shows, hides and changes the duel's bars, with the fill amounts of the images as the only record
 * of health. Both damage methods go through Lower, which takes a share off the present fill, so
 * hits add up until Show(true) refills the bars.
 */
#include "game/duel/HeartControll.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

void HeartControll::Show(bool show) {
    if (engine::GameObject* bar = HeartPlayer.Get()) bar->SetActive(show);
    if (engine::GameObject* bar = HeartBoss.Get()) bar->SetActive(show);
    if (!show) return;
    if (engine::Image* fill = HeartFillPlayer.Get()) fill->SetFillAmount(1.f);
    if (engine::Image* fill = HeartFillBoss.Get()) fill->SetFillAmount(1.f);
}

void HeartControll::TrumauPlayer(float maumatdi, float maumax) {
    Lower(HeartFillPlayer.Get(), maumatdi, maumax);
}

void HeartControll::TrumauBoss(float maumatdi, float maumax) {
    Lower(HeartFillBoss.Get(), maumatdi, maumax);
}

void HeartControll::ShowForceBar(bool show) {
    if (engine::GameObject* bar = ForceBar.Get()) bar->SetActive(show);
}

void HeartControll::FillForce(float force) {
    engine::Image* fill = FillBar.Get();
    if (!fill) return;
    // Adds to the present fill, so repeated calls build up.
    fill->SetFillAmount(fill->fillAmount() + force);
    if (engine::Transform* parent = fill->transform()->parent())
        engine::Tweens::PunchScale(parent, {0.1f, 0.3f, 0.f}, 0.2f, 10, 1.f);
}

void HeartControll::Lower(engine::Image* fill, float maumatdi, float maumax) {
    if (!fill) return;
    // A full health of 0 would make the division below infinite or NaN and spoil the fill for
    // later hits.
    if (maumax == 0.f) {
        engine::Debug::LogWarning(
            fmt::format("HeartControll: full health of 0 (damage {}); bar unchanged", maumatdi));
        return;
    }
    // Single precision throughout: the end of the exchange tests the fill for exactly 0.
    const float next = fill->fillAmount() - maumatdi / maumax;
    // Damage of 10 against a full health of 40 takes 0.25 off, so a full bar drops to 0.75.
    fill->SetFillAmount(next);
}

}  // namespace game
