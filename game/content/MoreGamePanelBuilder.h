#pragma once

#include "engine/core/Vector.h"
#include "game/promo/TypeMoreGamePanel.h"

namespace engine {
class Transform;
}

namespace game {

class MoreGamePanel;

// A strip of three more-games slots centred on `anchor` of the parent screen.
MoreGamePanel* BuildMoreGamePanel(engine::Transform* parent, engine::Vector2 anchor, TypeMoreGamePanel type);

}  // namespace game
