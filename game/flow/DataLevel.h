#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/flow/LevelType.h"

namespace game {

// Where the player stands: stored as JSON under "DataLevel".
class DataLevel {
public:
    int Level() const { return level; }
    void SetLevel(int v) { level = v; }
    game::LevelType LevelType() const { return levelType; }
    void SetLevelType(game::LevelType v) { levelType = v; }
    int DisplayLevel() const { return displayLevel; }
    void SetDisplayLevel(int v) { displayLevel = v; }
    bool IsKeyCollected() const { return isKeyCollected; }
    void SetIsKeyCollected(bool v) { isKeyCollected = v; }

    std::string ToString() const;

    // {"level":..,"levelType":..,"displayLevel":..,"isKeyCollected":..} in this order.
    std::string ToJson() const;
    // Empty when the text is no JSON object of this shape (the reason is logged). Numbers out of
    // their range are logged and moved to the nearest valid value.
    static std::optional<DataLevel> FromJson(std::string_view text);

    bool operator==(const DataLevel&) const = default;

    // Far beyond what anyone plays, and far enough from int's edge that no step can overflow.
    static constexpr int kMaxLevel = 1'000'000;
    // Tutorial and bonus levels start at 1 (one below would advance the record once per missing
    // scene). A normal level below its run is kept: its load falls back to the last two scenes, so
    // it is only held far enough from int's edge that no step can overflow.
    static int MinLevel(game::LevelType type) {
        return type == game::LevelType::NormalLevel ? -kMaxLevel : 1;
    }

    int level = 1;
    game::LevelType levelType = game::LevelType::NormalLevel;
    int displayLevel = 1;
    bool isKeyCollected = false;
};

}  // namespace game
