/*
 * Passes a scene binding's hit on to the linked block.
 */
#include "game/duel/PieceWallControll.h"

#include "game/duel/PieceWall.h"

namespace game {

void PieceWallControll::HitWall() {
    if (PieceWall* wall = myPieceWall.Get()) wall->SetRigidPieceWall();
}

}  // namespace game
