#pragma once

#include <string>

#include "game/common/Prefab.h"

namespace game {

struct DataGame;

// The section templates of the track, one per trap type and player count, by name:
// "Water", "HighWall", "Wall", "Abyss" and "Enermy", each with a suffix "1" or "2" for one-player
// and two-player sections ("Water1", "Enermy2", ...). Null for an unknown name.
PrefabRef SectionPrefab(const std::string& name);

// Fills the prefab of every template of the record that has none; unknown names are logged.
void ResolveSectionTemplates(DataGame& dataGame);

}  // namespace game
