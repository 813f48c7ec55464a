#pragma once

#include <cmath>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace engine {

// Reads the number under `key` of a designer record into `field` when it lies in [lo, hi] (and,
// for an integer field, is whole). A member of another kind or out of its range is logged with the
// record, the key and the range, and `field` takes `fallback`, the value the game ships with; an
// absent member leaves `field` as it is. Returns false when the member was refused.
template <typename T>
bool ReadContentNumber(const nlohmann::json& j, std::string_view record, const char* key, T& field, T lo,
                       T hi, T fallback) {
    static_assert(std::is_arithmetic_v<T>);
    auto it = j.find(key);
    if (it == j.end()) return true;
    bool ok = it->is_number();
    if (ok) {
        // Through double, so that 1e300 or 10^12 are compared, never converted, before they fit.
        const double v = it->is_number_unsigned()  ? double(it->template get<uint64_t>())
                         : it->is_number_integer() ? double(it->template get<int64_t>())
                                                   : it->template get<double>();
        ok = v >= double(lo) && v <= double(hi) && (std::is_floating_point_v<T> || v == std::floor(v));
        if (ok) field = T(v);
    }
    if (!ok) {
        Debug::LogWarning(fmt::format("{}: {} = {} is outside {}..{}; using {}", record, key, it->dump(), lo,
                                      hi, fallback));
        field = fallback;
    }
    return ok;
}

}  // namespace engine
