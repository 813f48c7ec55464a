#pragma once

#include "engine/anim/AnimatorStateInfo.h"

namespace engine {

class Animator;

// Logic attached to an animator state. Behaviours on a controller are shared by every animator
// that uses it; give each animator its own through Animator::AddBehaviour when they keep state.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator* /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateUpdate(Animator* /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateExit(Animator* /*animator*/, const AnimatorStateInfo& /*state*/) {}
    // The animator stopped (disabled, deactivated, destroyed or given another controller)
    // while in this behaviour's state; no OnStateExit follows.
    virtual void OnStateMachineExit(Animator* /*animator*/) {}
};

}  // namespace engine
