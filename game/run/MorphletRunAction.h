#pragma once

#include "game/fsm/FSMAction.h"

namespace game {

class MorphletController;

// Running forward, or standing in the idle pose once the level has ended.
class MorphletRunAction : public FSMAction {
public:
    MorphletRunAction(MorphletController* controller, FSMState* owner)
        : FSMAction(owner), morphletController(controller) {}

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    MorphletController* morphletController;
    bool runButAnimIdle = false;
};

}  // namespace game
