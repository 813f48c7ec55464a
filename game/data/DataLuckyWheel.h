#pragma once

#include <nlohmann/json.hpp>

namespace game {

// The lucky wheel's designer table (content/DataLuckyWheel.json).
struct DataLuckyWheel {
    int NumberSpinDaily = 3;  // video spins allowed per calendar day
};

inline void from_json(const nlohmann::json& j, DataLuckyWheel& d) {
    d.NumberSpinDaily = j.value("NumberSpinDaily", d.NumberSpinDaily);
}

}  // namespace game
