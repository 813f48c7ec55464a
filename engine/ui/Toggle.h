#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// An on/off switch: a click flips it; `graphic` (e.g. a check mark) is shown while on.
class Toggle : public Selectable {
public:
    Handle<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void Start() override { ShowState(); }

protected:
    void OnClicked() override { SetIsOn(!isOn_); }

private:
    void ShowState();
    bool isOn_ = true;
};

}  // namespace engine
