#pragma once

#include <memory>

#include "game/fsm/FSM.h"
#include "game/run/MorphletState.h"

namespace game {

class MorphletController;
class MorphletIdleAction;
class MorphletRunAction;
class MorphletSpecificAction;
class MorphletTrapAction;

// "Morphlet FSM": the runner's four states, one action each, no transitions.
class MorphletFSM : public FSM {
public:
    explicit MorphletFSM(MorphletController* controller);
    ~MorphletFSM() override;

    // Changes to the matching state (exit, then enter, also for the same state) and records it.
    void ChageState(MorphletState state);
    MorphletState CurrentState() const { return currentState_; }

    FSMState* IdleState = nullptr;
    FSMState* RunState = nullptr;
    FSMState* SpecificState = nullptr;
    FSMState* TrapState = nullptr;
    std::unique_ptr<MorphletIdleAction> IdleAction;
    std::unique_ptr<MorphletRunAction> runAction;
    std::unique_ptr<MorphletSpecificAction> specificAction;
    std::unique_ptr<MorphletTrapAction> trapAction;

private:
    MorphletState currentState_ = MorphletState::Idle;
};

}  // namespace game
