/*
 * Turns one captured pointer into a stick direction. The first press claims the stick, events from
 * other pointers are ignored, and a release, cancel or disable centres it again.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Joystick* Joystick::Find(std::string_view objectName) {
    // Inactive ones too: the game switches the stick back on through what it finds here.
    Joystick* found = nullptr;
    Engine::Current().ForEachGameObject(
        [&](GameObject* g) {
            if (!found && g->name == objectName) found = g->GetComponent<Joystick>();
        },
        true);
    return found;
}

void Joystick::OnPointerDown(const PointerEventData& e) {
    if (pointerId_ >= 0) return;  // one finger steers
    pointerId_ = e.pointerId;
    Steer(e.position);
}

void Joystick::OnPointerMove(const PointerEventData& e) {
    if (e.pointerId == pointerId_) Steer(e.position);
}

void Joystick::OnPointerUp(const PointerEventData& e) {
    if (e.pointerId == pointerId_) Release();
}

void Joystick::OnPointerCancel(int pointerId) {
    if (pointerId == pointerId_) Release();
}

void Joystick::Steer(Vector2 screen) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    Vector2 local;
    if (!rt || !rt->ScreenPointToLocal(screen, local)) return;
    Rect r = rt->rect();
    Vector2 radius = r.size() * 0.5f;
    if (radius.x <= 0.f || radius.y <= 0.f) return;
    Vector2 offset = local - r.center();
    // Each axis is scaled by its own radius: in a 200 by 100 rectangle, an offset of (60, 40)
    // gives (0.6, 0.8), already full length. Longer results are shortened to 1 and keep their
    // angle.
    Vector2 d{offset.x / radius.x, offset.y / radius.y};
    float m = d.magnitude();
    if (m > 1.f) d = d / m;
    // The dead zone affects only the reported direction; the knob still follows the pointer.
    direction_ = m < deadZone ? Vector2{} : d;
    if (RectTransform* knob = handle.Get())
        knob->SetAnchoredPosition({d.x * radius.x * handleRange, d.y * radius.y * handleRange});
}

void Joystick::Release() {
    // Frees the stick for the next press.
    pointerId_ = -1;
    direction_ = {};
    if (RectTransform* knob = handle.Get()) knob->SetAnchoredPosition({});
}

}  // namespace engine
