#pragma once

#include "game/fsm/FSMAction.h"

namespace game {

class MorphletController;

// Held by a hazard: no steering and no movement.
class MorphletTrapAction : public FSMAction {
public:
    MorphletTrapAction(MorphletController* controller, FSMState* owner)
        : FSMAction(owner), morphletController(controller) {}

    void OnEnter() override;
    void OnExit() override;

    MorphletController* morphletController;
};

}  // namespace game
