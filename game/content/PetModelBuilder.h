#pragma once

#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/render/Primitive.h"
#include "game/common/Prefab.h"

namespace engine {
class Transform;
}

namespace game {

inline constexpr int kPetCount = 8;

// One primitive of a pet, in pet units: a pet stands on y = 0, faces +z and is about 1 tall.
struct PetPiece {
    engine::PrimitiveType type;
    engine::Vector3 position;
    engine::Vector3 scale;
    engine::Color color;
    bool randomTint = false;  // takes a random hue of its colour's strength when it wakes
};

// The parts of pet `id` (empty for an unknown id), its name for logs and the shop.
const std::vector<PetPiece>& PetPiecesOf(int id);
const char* PetName(int id);

// The pets' animator: Idle, the Action flourish, and the Run flag their follower sets.
const engine::AnimatorControllerPtr& SharedPetController();

// The pet templates by pet id: each a small creature with its follower and animator.
std::vector<PrefabRef> BuildPetTemplates();

}  // namespace game
