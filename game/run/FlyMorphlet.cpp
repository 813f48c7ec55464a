/*
 * Runs the flying form: effects, looped state of the sound and animation begin and end with the
 * action, while the controller's ordinary Run supplies the movement.
 */
#include "game/run/FlyMorphlet.h"

#include "game/common/SoundManager.h"
#include "game/run/AnimatorParameters.h"
#include "game/run/MorphletController.h"

namespace game {

void FlyMorphlet::OnStartAction(game::MorphletController* controller) {
    morphletController = controller;
    PlayFx(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySuperman_Fly(true);
    SetTrigger(AnimatorParameters::FLY);
}

void FlyMorphlet::OnUpdateAction() {
    // No separate flying movement exists here; changes to Run affect flight too.
    if (game::MorphletController* c = morphletController.Get()) c->Run();
}

void FlyMorphlet::OnEndAction() {
    PlayFx(false);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySuperman_Fly(false);
}

}  // namespace game
