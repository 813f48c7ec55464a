#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/core/Color.h"
#include "game/run/TypeMorphlet.h"

namespace engine {
class Transform;
}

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

// The animator controller the forms and enemies share: one state per trigger of AnimatorParameters.
const engine::AnimatorControllerPtr& SharedFormController();

// A full form model under the runner: its parts, its behaviour class with an animator and its effects.
// Inactive unless `active`.
BaseMorphlet* BuildFormModel(TypeMorphlet form, engine::Transform* parent, bool active);

// The small picture of a form on a loot pad: its body and first part at a smaller scale on a light
// disc, no components beyond the renderers.
void BuildFormIcon(TypeMorphlet form, engine::Transform* parent, float scale);

}  // namespace game
