#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The engine's string hash (FNV-1a, 32 bit) for animator parameters and shader property ids.
constexpr int StringToHash(std::string_view s) {
    uint32_t h = 2166136261u;
    for (char c : s) {
        h ^= uint8_t(c);
        h *= 16777619u;
    }
    return int(h);
}

}  // namespace engine
