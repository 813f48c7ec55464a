#pragma once

#include <nlohmann/json.hpp>

#include "game/flow/LevelReport.h"  // one entry per finished level: LevelReport::FinishedLevelsJson()

namespace game {

// Where the game stands, for the command line's --report: the game state, the loaded level
// scene's build index, the level record, gold and keys.
nlohmann::ordered_json BuildGameReport();

}  // namespace game
