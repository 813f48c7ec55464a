#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class PieceWall;

// The break state of one wall block; wall traps carry it on their entry trigger.
class PieceWallControll : public engine::Component {
public:
    bool isBrooked = false;
    engine::Handle<PieceWall> myPieceWall;

    void Start() override { isBrooked = false; }
    // For scene bindings: breaks the block with the small burst.
    void HitWall();
};

}  // namespace game
