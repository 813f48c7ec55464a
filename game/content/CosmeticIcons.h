#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "game/content/PetModelBuilder.h"

namespace game {

// Puts the pictures of the skins and pets ("icon_skin_<id>", "icon_pet_<id>") into the texture
// library: a skin is the runner's egg body wearing the skin's pattern, a pet is its model seen from
// the front. Added once per process, when the icon table is first read; each picture is painted
// when its pixels are first read, so a headless run paints none.
void PaintCosmeticIcons();

// A model of coloured parts seen from the front, outlined and fitted to a square picture.
std::shared_ptr<engine::Texture2D> PaintFrontView(const std::vector<PetPiece>& parts,
                                                  const std::string& name);

inline constexpr int kCosmeticIconSize = 128;
inline constexpr int kSkinCount = 52;

}  // namespace game
