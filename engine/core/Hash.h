#pragma once

#include <cstdint>
#include <sstream>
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

// A 64-bit FNV-1a hash, for content and state fingerprints that no one relies on for security.
constexpr uint64_t Fnv1a64(std::string_view s) {
    uint64_t h = 14695981039346656037ull;
    for (char c : s) {
        h ^= uint8_t(c);
        h *= 1099511628211ull;
    }
    return h;
}

// A random generator's whole state, in its standard text form, hashed.
template <typename Generator>
uint64_t GeneratorStateHash(const Generator& generator) {
    std::ostringstream text;
    text << generator;
    return Fnv1a64(text.str());
}

}  // namespace engine
