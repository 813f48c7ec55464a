#pragma once

#include <string_view>

#include "engine/core/Hash.h"

namespace engine {

// A snapshot of the state an animator is in. normalizedTime counts lengths played: 0.5 half
// way through the first play, 2.25 a quarter into the third loop (non-looping states keep
// counting past 1 while they stay).
struct AnimatorStateInfo {
    int nameHash = 0;
    float length = 0.f;
    float normalizedTime = 0.f;
    float speed = 1.f;
    bool loop = false;

    bool IsName(std::string_view name) const { return nameHash != 0 && nameHash == StringToHash(name); }
};

}  // namespace engine
