#pragma once

namespace game {

// Paints the pictures of the hats and skills ("icon_hat_<id>", "icon_skill_<id>"), of the key
// slots ("icon_key", "icon_key_empty") and of a closed chest ("icon_chest") into the texture
// library, over their plain recipes. Painted once per process, before the first screen uses them.
void PaintRewardIcons();

inline constexpr int kHatCount = 4;
inline constexpr int kSkillCount = 4;

}  // namespace game
