#pragma once

#include "game/fsm/FSMAction.h"

namespace game {

class MorphletController;

// Inside a trap: the current form's own move.
class MorphletSpecificAction : public FSMAction {
public:
    MorphletSpecificAction(MorphletController* controller, FSMState* owner)
        : FSMAction(owner), morphletController(controller) {}

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    MorphletController* morphletController;
};

}  // namespace game
