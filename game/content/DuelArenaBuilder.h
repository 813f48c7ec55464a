#pragma once

#include "engine/core/Vector.h"

namespace engine {
class Transform;
}

namespace game {

class BossControll;
class GameController;
class WallEndGame;

// The end of a level, from the point where the track's "Win" trigger stands: the duel spot
// PositionWin, the runner-up spot vitriso2 and, on one-player levels, the boss and the finish wall
// behind it. Along +z from `origin`:
//   kDuelSpotZ   the duel spot (on two-player levels the winner's podium)
//   + 4          the boss
//   + 62         the first block of the wall, then 16 blocks 4 apart
struct DuelArenaLayout {
    static constexpr float kDuelSpotZ = 8.f;
    static constexpr float kWallFromBoss = 62.f;
    static constexpr float kPodiumHeight = 1.5f;
    static constexpr float kRunnerUpX = 4.f;
    static constexpr float kRunnerUpHeight = 0.75f;
    // Arena length beyond `origin`, for the ground under it.
    static constexpr float kLength = kDuelSpotZ + 4.f + kWallFromBoss + 16 * 4.f + 6.f;
};

struct DuelArena {
    engine::Transform* PositionWin = nullptr;
    engine::Transform* vitriso2 = nullptr;
    BossControll* boss = nullptr;  // also built (and switching itself off) on two-player levels
    WallEndGame* wall = nullptr;   // one-player levels only
};

// Builds the arena and hands its pieces to `level` (PositionWin, vitriso2, Boss, WallEndGame).
DuelArena BuildDuelArena(engine::Transform* parent, engine::Vector3 origin, float trackWidth, int players,
                         GameController* level);

}  // namespace game
