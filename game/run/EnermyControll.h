#pragma once

#include "engine/core/Component.h"

namespace game {

// Whether the enemy trap has been beaten; the runner reads it on the trap's entry trigger.
class EnermyControll : public engine::Component {
public:
    bool isBrooked = false;

    void Start() override { isBrooked = false; }
};

}  // namespace game
