#pragma once

#include <vector>
#include "engine/anim/AnimatorController.h"
#include "engine/core/Color.h"

#include "game/content/PetModelBuilder.h"
#include "game/run/TypeMorphlet.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class BaseMorphlet;

// The kind of special move a form's model carries.
enum class FormMove { None, Swim, Climb, Fly, Attack };

// The look and move of each form: a composite of primitives told apart by shape and colour.
struct FormLook {
    engine::Color main;
    engine::Color accent;
    FormMove move = FormMove::None;
};

const FormLook& LookOf(TypeMorphlet form);

// The parts of a form's model in model units, coloured, for pictures of it.
std::vector<PetPiece> FormPartsOf(TypeMorphlet form);

// The animator controller the forms and enemies share: one state per trigger of AnimatorParameters.
const engine::AnimatorControllerPtr& SharedFormController();

// A full form model under the runner: its parts, its behaviour class with an animator and its effects.
// Inactive unless `active`. With `evenHeight` a squat form is built taller, so every form of the
// runner stands about one height.
BaseMorphlet* BuildFormModel(TypeMorphlet form, engine::Transform* parent, bool active,
                             bool evenHeight = false);

// The picture of a form on a loot pad: the whole form, fitted to the pad, before an upright light
// disc ringed in the form's colour; renderers only.
void BuildFormIcon(TypeMorphlet form, engine::Transform* parent, float scale);

// Gloves and a headband in model units, inactive: what the runner wears in the duel.
engine::GameObject* BuildFighterGear(engine::Transform* parent);

}  // namespace game
