#pragma once

namespace game {

// The action buttons of a shop item cell, by index.
enum class TypeButtonBehavior { SPIN = 0, UNLOCK_BY_COIN = 1, UNLOCK_BY_VIDEO = 2, REMOVE = 3, USE = 4 };
inline constexpr int kTypeButtonBehaviorCount = 5;

// The character shop's tabs, by index.
enum class TypeTabShopCharacter { SKIN = 0, PET = 1 };

}  // namespace game
