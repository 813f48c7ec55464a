/*
 * Passes the state's enter, update and exit on to the current form. The form is looked up anew
 * each time, so an exit reaches whichever form is current then.
 */
#include "game/run/MorphletSpecificAction.h"

#include "game/run/BaseMorphlet.h"
#include "game/run/MorphletController.h"

namespace game {

void MorphletSpecificAction::OnEnter() {
    if (BaseMorphlet* form = morphletController->CurrentMorphlet()) form->OnStartAction(morphletController);
}

void MorphletSpecificAction::OnUpdate() {
    if (BaseMorphlet* form = morphletController->CurrentMorphlet()) form->OnUpdateAction();
}

void MorphletSpecificAction::OnExit() {
    if (BaseMorphlet* form = morphletController->CurrentMorphlet()) form->OnEndAction();
}

}  // namespace game
