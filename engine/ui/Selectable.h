#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// Base of the widgets a pointer presses. A press counts only while the widget is
// interactable (its flag, its component enabled on an active object, and no canvas
// group above it that disables interaction). While pressed its target graphic is tinted
// with the pressed colour; while not interactable with the disabled colour.
class Selectable : public Component, public PointerHandler {
public:
    enum class Transition { None, ColorTint };
    struct ColorBlock {
        Color normalColor = Color::white();
        Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // The graphic that shows the state; empty means the first graphic on this object.
    Handle<Graphic> targetGraphic;

    bool IsInteractable() const;
    // Held down by a pointer that has not left it (read by the renderer).
    bool isPressed() const;
    Graphic* target() const;
    // The colour the target graphic's colour is multiplied by now.
    Color CurrentTint() const;

    bool AcceptsPointer() const override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerMove(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerCancel(int pointerId) override;
    void OnDisable() override;

protected:
    // A completed press-and-release on this widget. It runs last in the event's handling,
    // so it may destroy the widget.
    virtual void OnClicked() {}

private:
    bool pressed_ = false;
    int pointerId_ = -1;
};

}  // namespace engine
