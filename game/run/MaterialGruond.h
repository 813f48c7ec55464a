#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

namespace game {

// A part of a section that takes the level's ground colour, or always its own.
class MaterialGruond : public engine::Component {
public:
    bool isRandom = true;
    engine::Color mainColor = engine::Color::white();
    std::vector<engine::Handle<engine::MeshRenderer>> meshRenderer;

    void randomColor(engine::Color color);
};

}  // namespace game
