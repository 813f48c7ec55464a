/*
 * Lays out the end of a level along z from a world origin and hands the pieces to the level
 * controller. Both kinds of level get the winner's spot, the runner-up spot and a boss. After
 * that, two players get podiums under the spots, while other counts get a ring, a runway and the
 * finish wall.
 */
#include "game/content/DuelArenaBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/content/BossBuilder.h"
#include "game/content/ContentKit.h"
#include "game/content/FinishWallBuilder.h"
#include "game/duel/BossControll.h"
#include "game/duel/WallEndGame.h"
#include "game/run/GameController.h"

namespace game {
namespace {

using A = DuelArenaLayout;
using engine::PrimitiveType;
using engine::Vector3;

void BuildRing(engine::Transform* root, float width) {
    // A flat mat (visual only): nothing of the duel touches the ground.
    content::Part("Ring", PrimitiveType::Cube, root, {0.f, -0.04f, A::kDuelSpotZ + 2.f}, {width, 0.1f, 12.f},
                  content::Hex("#D94A4A"));
    // The mat's top is at y = 0.01 and this line spans 0.01 to 0.03, so it lies on the mat instead
    // of inside it.
    content::Part("RingLine", PrimitiveType::Cube, root, {0.f, 0.02f, A::kDuelSpotZ + 2.f},
                  {width, 0.02f, 0.3f}, content::Hex("#FFFFFF"));
    // Starts at the boss (z = 12) and ends at the wall (z = 74). Its top is at y = 0, just under
    // the mat, which therefore shows where the two overlap from 12 to 16.
    content::Part("Runway", PrimitiveType::Cube, root,
                  {0.f, -0.05f, A::kDuelSpotZ + 4.f + A::kWallFromBoss / 2.f},
                  {width, 0.1f, A::kWallFromBoss}, content::Hex("#E8E2D0"));
}

void BuildPodium(engine::Transform* root) {
    // Cubes are placed by their centre, so half the height puts the base on the ground and the top
    // at the height of PositionWin.
    content::Part("Podium1", PrimitiveType::Cube, root, {0.f, A::kPodiumHeight / 2.f, A::kDuelSpotZ},
                  {3.f, A::kPodiumHeight, 3.f}, content::Hex("#F2C94C"));
    content::Part("Podium2", PrimitiveType::Cube, root,
                  {A::kRunnerUpX, A::kRunnerUpHeight / 2.f, A::kDuelSpotZ}, {3.f, A::kRunnerUpHeight, 3.f},
                  content::Hex("#C0C0C8"));
}

}  // namespace

DuelArena BuildDuelArena(engine::Transform* parent, Vector3 origin, float trackWidth, int players,
                         GameController* level) {
    DuelArena arena;
    engine::GameObject* root = engine::GameObject::Create("DuelArena", parent);
    // Placed in world space before the children are added; the spots below are local to it, while
    // the boss and wall positions are computed from origin.
    root->transform()->SetPosition(origin);
    engine::Transform* at = root->transform();

    const bool race = players == 2;
    const float spotHeight = race ? A::kPodiumHeight : 0.f;
    arena.PositionWin = content::Node("PositionWin", at, {0.f, spotHeight, A::kDuelSpotZ})->transform();
    arena.vitriso2 =
        content::Node("vitriso2", at, {A::kRunnerUpX, race ? A::kRunnerUpHeight : 0.f, A::kDuelSpotZ})
            ->transform();

    // The boss stands on every level; on a race it switches itself off when it starts.
    const Vector3 bossAt = origin + Vector3{0.f, 0.f, A::kDuelSpotZ + BossLayout::kFromDuelSpot};
    arena.boss = BuildBoss(at, bossAt, players, level);
    if (race) {
        BuildPodium(at);
    } else {
        BuildRing(at, trackWidth);
        arena.wall = BuildFinishWall(at, bossAt + Vector3{0.f, 0.f, A::kWallFromBoss}, trackWidth,
                                     level ? level->services : ServicesRef{});
    }

    // Without a level the pieces are still returned to the caller. On a race WallEndGame is set to
    // null, as no wall was built.
    if (level) {
        level->PositionWin = arena.PositionWin;
        level->vitriso2 = arena.vitriso2;
        level->Boss = arena.boss;
        level->WallEndGame = arena.wall;
    }
    return arena;
}

}  // namespace game
