/*
 * Steps the runner forward on each update until the level reports its end, then holds the idle
 * pose instead. Footsteps start on entry and stop on exit.
 */
#include "game/run/MorphletRunAction.h"

#include "game/common/SoundManager.h"
#include "game/run/AnimatorParameters.h"
#include "game/run/GameController.h"
#include "game/run/MorphletController.h"

namespace game {

void MorphletRunAction::OnEnter() {
    runButAnimIdle = false;
    morphletController->SetTrigger(AnimatorParameters::RUN);
    if (SoundManager* sound = morphletController->PlayerSfx()) sound->PlayFootStep();
}

void MorphletRunAction::OnUpdate() {
    const game::GameController* level = morphletController->GameController();
    // A missing level counts as one that has not ended, so the runner keeps running.
    if (level && level->isEndGame) {
        runButAnimIdle = true;
        morphletController->SetTrigger(AnimatorParameters::IDLE);
        return;
    }
    // The flag remembers that idle was shown. If isEndGame is cleared while this state is still
    // active, the run animation is triggered once more before moving on.
    if (runButAnimIdle) {
        morphletController->SetTrigger(AnimatorParameters::RUN);
        runButAnimIdle = false;
    }
    morphletController->Run();
}

void MorphletRunAction::OnExit() {
    if (SoundManager* sound = SoundManager::Instance()) sound->StopFootStep();
}

}  // namespace game
