#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/duel/PieceWall.h"

namespace game {

// The positioned parent of one finish-wall block.
class PieceWallParentEndGame : public engine::Component {
public:
    engine::Handle<PieceWall> myWall;
};

}  // namespace game
