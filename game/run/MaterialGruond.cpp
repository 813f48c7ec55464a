/*
 * Gives a section part's renderers either the colour passed in or the part's own.
 */
#include "game/run/MaterialGruond.h"

namespace game {

void MaterialGruond::randomColor(engine::Color color) {
    for (const auto& handle : meshRenderer)
        if (engine::MeshRenderer* renderer = handle.Get())
            renderer->material()->color = isRandom ? color : mainColor;
}

}  // namespace game
