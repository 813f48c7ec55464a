#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flow/GameServices.h"

namespace game {

// The big duel button with which the player punches.
class TapControll : public engine::Component {
public:
    static constexpr const char* kTextExchange = "TAP TAP TAP";
    static constexpr const char* kTextKill = "Tap To Kill!";

    engine::Handle<engine::Button> btnTap;
    engine::Handle<engine::Text> Text;
    ServicesRef services;

    void Start() override;
    void CheckReferences(engine::ReferenceCheck& check) const override {
        services.Require(check, "TapControll");
    }
    // On a keyboard, space taps the button as a finger would.
    void Update() override;
    // Showing brings back the button only, not the control's first child.
    void Show(bool _isShown);
    // A disabled button stays on screen and ignores taps.
    void EnableTap(bool isTap);
    void Tap();
};

}  // namespace game
