#pragma once

namespace game {

// Puts the pictures of the skins and pets ("icon_skin_<id>", "icon_pet_<id>") into the texture
// library: a skin is the runner's egg body wearing the skin's pattern, a pet is its model seen from
// the front. Added once per process, when the icon table is first read; each picture is painted
// when its pixels are first read, so a headless run paints none.
void PaintCosmeticIcons();

inline constexpr int kCosmeticIconSize = 128;
inline constexpr int kSkinCount = 12;

}  // namespace game
