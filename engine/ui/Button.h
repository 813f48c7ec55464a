#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Fires onClick when a pointer presses and releases it without leaving it.
class Button : public Selectable {
public:
    UiEvent onClick;

protected:
    void OnClicked() override { onClick.Invoke(); }
};

}  // namespace engine
