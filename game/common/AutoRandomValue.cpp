/*
 * Entering the state starts a timer for a share of its length, 1 s for a 2 s state at 0.5, and the
 * timer then changes the animator's parameters. The timer holds the same stop_ flag as the
 * behaviour, so a stop set while it is pending still counts.
 */
#include "game/common/AutoRandomValue.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"

namespace game {

void AutoRandomValue::OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& state) {
    *stop_ = false;
    // Drops the timer of an earlier entry, so that re-entering does not leave two pending.
    pending_.Dispose();
    engine::Handle<engine::Animator> target = animator;
    // Copies, not this: the timer may fire after the behaviour's state was left.
    pending_ = engine::Timer::After(
        state.length * percentCompleteBeforeCallTrigger,
        [target, stop = stop_, valueParameter = valueParameter, minValue = minValue, maxValue = maxValue,
         stopValue = stopValue, transitionParameter = transitionParameter] {
            engine::Animator* a = target.Get();
            if (!a || *stop) return;
            // Read when the timer fires, so a stop value set since the state was entered is
            // respected.
            if (a->GetInteger(valueParameter) == stopValue) return;
            a->SetInteger(valueParameter, engine::Random::Range(minValue, maxValue + 1));
            if (!transitionParameter.empty()) a->SetTrigger(transitionParameter);
        });
}

void AutoRandomValue::OnStateMachineExit(engine::Animator* /*animator*/) {
    *stop_ = true;
}

}  // namespace game
