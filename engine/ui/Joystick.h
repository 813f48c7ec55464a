#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// An on-screen stick. A pointer pressed inside its rectangle steers it until released:
// Direction() is the pointer's offset from the centre over the radius (half the
// rectangle), at most 1 long. Disabled (component or object) it ignores pointers and
// reads zero. Game code finds it by its object's name.
class Joystick : public Component, public PointerHandler {
public:
    Handle<RectTransform> handle;  // the knob, moved with the stick (optional)
    float handleRange = 1.f;       // how far the knob travels, in radii
    float deadZone = 0.f;          // magnitudes below this read as zero

    Vector2 Direction() const { return direction_; }
    float Horizontal() const { return direction_.x; }
    float Vertical() const { return direction_.y; }
    bool isHeld() const { return pointerId_ >= 0; }

    // The joystick on the first object of this name, active or not, e.g. "Movement";
    // nullptr if none.
    static Joystick* Find(std::string_view objectName);

    bool AcceptsPointer() const override { return isActiveAndEnabled() && !IsDestroyRequested(); }
    bool CapturesPointer() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerMove(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerCancel(int pointerId) override;
    void OnDisable() override { Release(); }

private:
    void Steer(Vector2 screen);
    void Release();
    Vector2 direction_;
    int pointerId_ = -1;
};

}  // namespace engine
