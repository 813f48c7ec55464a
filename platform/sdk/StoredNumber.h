#pragma once

#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

namespace platform {

// A whole number kept in a file of the data folder, taken only when it is one and lies in [lo, hi]:
// a fraction, a number past 64 bits or text is refused before any conversion could overflow.
inline std::optional<int64_t> StoredInteger(const nlohmann::json& value, int64_t lo, int64_t hi) {
    if (value.is_number_unsigned()) {
        const uint64_t u = value.get<uint64_t>();
        if (hi < 0 || u > uint64_t(hi) || int64_t(u) < lo) return std::nullopt;
        return int64_t(u);
    }
    if (!value.is_number_integer()) return std::nullopt;
    const int64_t i = value.get<int64_t>();
    if (i < lo || i > hi) return std::nullopt;
    return i;
}

}  // namespace platform
