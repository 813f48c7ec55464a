/*
 * Follows one pointer's press from down to up and calls OnClicked if the release is over the
 * widget while it is interactable. The press lives in pressed_ and pointerId_; a cancel or disable
 * clears both, while moving off the widget clears only pressed_, which is enough to stop the
 * click.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::EffectiveFor(gameObject()).interactable;
}

// A press can outlast interactability, so both are checked.
bool Selectable::isPressed() const {
    return pressed_ && IsInteractable();
}

Graphic* Selectable::target() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

Color Selectable::CurrentTint() const {
    if (transition == Transition::None) return Color::white();
    if (!IsInteractable()) return colors.disabledColor;
    return pressed_ ? colors.pressedColor : colors.normalColor;
}

bool Selectable::AcceptsPointer() const {
    return isActiveAndEnabled() && !IsDestroyRequested();
}

void Selectable::OnPointerDown(const PointerEventData& e) {
    // A second pointer cannot take over a press already held.
    if (pressed_ || !IsInteractable()) return;
    pressed_ = true;
    pointerId_ = e.pointerId;
}

void Selectable::OnPointerMove(const PointerEventData& e) {
    // Leaving the widget gives the press up; coming back does not restore it.
    if (pressed_ && e.pointerId == pointerId_ && !e.overReceiver) pressed_ = false;
}

void Selectable::OnPointerUp(const PointerEventData& e) {
    if (!pressed_ || e.pointerId != pointerId_) return;
    // Cleared before OnClicked, after which the widget may no longer exist.
    pressed_ = false;
    pointerId_ = -1;
    if (e.overReceiver && IsInteractable()) OnClicked();
}

void Selectable::OnPointerCancel(int pointerId) {
    if (pointerId != pointerId_) return;
    pressed_ = false;
    pointerId_ = -1;
}

void Selectable::OnDisable() {
    pressed_ = false;
    pointerId_ = -1;
}

}  // namespace engine
