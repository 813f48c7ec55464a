/*
 * Starts the effect, sound and animation when the form's action begins, moves the runner through
 * its controller on each update, and switches the effect and sound off again when the action ends.
 */
#include "game/run/SwimMorphlet.h"

#include "game/common/SoundManager.h"
#include "game/run/AnimatorParameters.h"
#include "game/run/MorphletController.h"

namespace game {

void SwimMorphlet::OnStartAction(game::MorphletController* controller) {
    morphletController = controller;
    PlayFx(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySwim(true);
    SetTrigger(AnimatorParameters::SWIM);
}

void SwimMorphlet::OnUpdateAction() {
    if (game::MorphletController* c = morphletController.Get()) c->Run();
}

void SwimMorphlet::OnEndAction() {
    PlayFx(false);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySwim(false);
}

}  // namespace game
