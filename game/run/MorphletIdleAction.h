/*
 * Provides the idle state's action, which adds no behaviour and only keeps a raw pointer to the
 * controller.
 */
#pragma once

#include "game/fsm/FSMAction.h"

namespace game {

class MorphletController;

// Standing: nothing happens.
class MorphletIdleAction : public FSMAction {
public:
    MorphletIdleAction(MorphletController* controller, FSMState* owner)
        : FSMAction(owner), morphletController(controller) {}

    MorphletController* morphletController;
};

}  // namespace game
