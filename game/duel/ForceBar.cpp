#include "game/duel/ForceBar.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/WhileAlive.h"
#include "engine/tween/Tweens.h"
#include "game/duel/ForceColour.h"

namespace game {

void ForceBar::OnEnable() {
    if (engine::RectTransform* marker = hand.Get())
        marker->SetLocalPosition({MinPosition, marker->localPosition().y, 0.f});
}

void ForceBar::Update() {
    if (!isMove) tween.Kill();
}

// After the tweens, so the colour is the one of where the marker is drawn.
void ForceBar::LateUpdate() {
    if (engine::Image* marker = handImage.Get())
        marker->color = ForceColour::Of(ForceColour::AtPosition(GetPositonHand(), MaxPosition));
}

void ForceBar::OnDisable() {
    // The per-frame stop cannot run while the bar is closed.
    if (!isMove) tween.Kill();
}

void ForceBar::StartMove() {
    tween.Kill();  // a leg left over from an earlier swing would fight the new one
    isMove = true;
    moveRight();
}

void ForceBar::moveRight() {
    if (!hand) return;
    tween = engine::Tweens::LocalMoveX(hand.Get(), MaxPosition, TimeMove)
                .OnComplete(engine::WhileAlive(this, [this] { moveLeft(); }));
}

void ForceBar::moveLeft() {
    if (!hand) return;
    tween = engine::Tweens::LocalMoveX(hand.Get(), MinPosition, TimeMove)
                .OnComplete(engine::WhileAlive(this, [this] { moveRight(); }));
}

void ForceBar::StopMove() {
    isMove = false;
    positionLocal = GetPositonHand();
    tween.Kill();
}

float ForceBar::GetPositonHand() const {
    const engine::RectTransform* marker = hand.Get();
    return marker ? marker->localPosition().x : 0.f;
}

float ForceBar::GetForce() const {
    if (MaxPosition == 0.f) {
        engine::Debug::LogWarning("ForceBar: MaxPosition is 0; force reads 0");
        return 0.f;
    }
    return 1.f - std::fabs(positionLocal) / std::fabs(MaxPosition);
}

}  // namespace game
