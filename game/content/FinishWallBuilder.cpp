/*
 * Builds a row of breakable blocks. BuildFinishWall makes the root and calls BuildBlock once per
 * block; BuildBlock makes a parent node, a wall node with one solid box collider and a label, and
 * lets BuildFragments fill the wall with a grid of kinematic bodies. The finished blocks go into
 * the WallEndGame list in index order, and SetupWall runs once at the end, over the complete list.
 */
#include "game/content/FinishWallBuilder.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TextMesh.h"
#include "game/content/ContentKit.h"
#include "game/duel/PieceWall.h"
#include "game/duel/PieceWallControll.h"
#include "game/duel/PieceWallParentEndGame.h"
#include "game/duel/WallEndGame.h"

namespace game {
namespace {

using L = FinishWallLayout;
using engine::Vector3;

constexpr float kFragmentMass = 0.3f;

// Fragments carry no collider: once burst they fall away without holding up the boss.
void BuildFragments(PieceWall* wall, float width, int index) {
    // The wall's origin is its bottom centre, so cells are centred on x = 0 and stacked up from y
    // = 0. A width of 8 gives w = 2 with column centres at -3, -1, 1 and 3; the height of 7 gives
    // h = 2.33 with row centres near 1.17, 3.5 and 5.83.
    const float w = width / float(L::kColumns);
    const float h = L::kHeight / float(L::kRows);
    const engine::Color tint = (index % 2 == 0) ? content::Hex("#FFB347") : content::Hex("#FFCC33");
    for (int row = 0; row < L::kRows; ++row) {
        for (int col = 0; col < L::kColumns; ++col) {
            const Vector3 at{-width / 2.f + w * (float(col) + 0.5f), h * (float(row) + 0.5f), 0.f};
            // Scaling by 0.96 leaves a 4% gap between cells, so the fragments read as separate
            // bricks.
            engine::GameObject* piece =
                content::Part(fmt::format("Piece{}_{}", row, col), engine::PrimitiveType::Cube,
                              wall->transform(), at, {w * 0.96f, h * 0.96f, L::kDepth}, tint, "finish_block");
            auto* body = piece->AddComponent<engine::Rigidbody>();
            body->SetMass(kFragmentMass);
            // Kinematic bodies hold their place in the grid; a fragment can fall only after this
            // is turned off.
            body->SetIsKinematic(true);
            wall->listPieceWall.push_back(body);
        }
    }
}

PieceWallParentEndGame* BuildBlock(engine::Transform* wallRoot, float width, int index) {
    engine::GameObject* parentObject = content::Node(fmt::format("PieceWallParent{}", index), wallRoot);
    auto* parent = parentObject->AddComponent<PieceWallParentEndGame>();

    engine::GameObject* blockObject = content::Node("PieceWall", parentObject->transform());
    auto* wall = blockObject->AddComponent<PieceWall>();
    // Solid as authored; the finishing blow makes the ones it will smash passable.
    blockObject->AddComponent<engine::BoxCollider>(Vector3{width, L::kHeight, L::kDepth},
                                                   Vector3{0.f, L::kHeight / 2.f, 0.f});
    wall->PieceWallControll = blockObject->AddComponent<PieceWallControll>();
    BuildFragments(wall, width, index);

    // The label hangs 1.2 above the 7-high block, at y = 8.2, and at z = -0.8, just in front of
    // the front face at -0.75, so the block does not cover it.
    engine::GameObject* label =
        content::Node("Label", blockObject->transform(), {0.f, L::kHeight + 1.2f, -L::kDepth / 2.f - 0.05f});
    auto* text = label->AddComponent<engine::TextMesh>();
    text->fontSize = 20;
    text->characterSize = 1.f;
    text->outlineColor = engine::Color{0.1f, 0.06f, 0.12f, 1.f};
    wall->textRewardBoxing = text;
    parent->myWall = wall;
    return parent;
}

}  // namespace

WallEndGame* BuildFinishWall(engine::Transform* parent, Vector3 position, float width,
                             const ServicesRef& services, int blocks) {
    engine::GameObject* go = engine::GameObject::Create("WallEndGame", parent);
    go->transform()->SetPosition(position);
    auto* wall = go->AddComponent<WallEndGame>();
    // Spacing and services are set before SetupWall runs, since BuildBlock itself gives a block no
    // offset along the row.
    wall->spacing = L::kSpacing;
    wall->services = services;
    for (int i = 0; i < blocks; ++i)
        wall->ListParent_WallEndGame.push_back(BuildBlock(go->transform(), width, i));
    wall->SetupWall();
    return wall;
}

}  // namespace game
