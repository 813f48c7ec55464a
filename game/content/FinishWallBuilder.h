#pragma once

#include "engine/core/Vector.h"
#include "game/flow/GameServices.h"

namespace engine {
class Transform;
}

namespace game {

class WallEndGame;

// The finish wall of one-player levels: blocks of fragment bodies in a row along +z from
// `position`, labelled x2.0, x2.2, ... and coloured from green through yellow to red.
struct FinishWallLayout {
    static constexpr int kBlocks = 16;
    static constexpr float kSpacing = 4.f;
    static constexpr float kDepth = 1.5f;
    static constexpr float kHeight = 7.f;
    static constexpr int kColumns = 4;
    static constexpr int kRows = 3;
};

WallEndGame* BuildFinishWall(engine::Transform* parent, engine::Vector3 position, float width,
                             const ServicesRef& services, int blocks = FinishWallLayout::kBlocks);

}  // namespace game
