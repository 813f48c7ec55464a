#pragma once

#include <memory>
#include <string>

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/seq/Timer.h"

namespace game {

// On an animation state: part way through, picks a random variant into an integer parameter and
// optionally fires a trigger, unless the parameter holds the stop value or the behaviour was stopped.
// Give each animator its own copy (Animator::AddBehaviour): the stop flag is per animator.
class AutoRandomValue : public engine::StateMachineBehaviour {
public:
    std::string valueParameter;
    int minValue = 0;
    int maxValue = 0;
    int stopValue = -1;
    std::string transitionParameter;  // a trigger; may be empty
    float percentCompleteBeforeCallTrigger = 0.5f;

    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& state) override;
    void OnStateMachineExit(engine::Animator* animator) override;
    // Scene bindings: the owner's enable and disable.
    void OnEnable() { *stop_ = false; }
    void OnDisable() { *stop_ = true; }
    bool stopped() const { return *stop_; }

private:
    std::shared_ptr<bool> stop_ = std::make_shared<bool>(false);
    engine::Disposable pending_;
};

}  // namespace game
