#pragma once

namespace game {

// Paints the buttons' icons (music, sound, settings, video, close, spin, skins, no ads, shop, gift),
// the rating stars in their two states ("icon_star", "icon_star_empty") and the duel's hit burst
// ("fx_hit_spark") into the texture library over their plain recipes, in the look of the reward
// pictures. Painted once per process, when first drawn.
void PaintInterfaceIcons();

}  // namespace game
