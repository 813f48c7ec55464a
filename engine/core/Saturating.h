#pragma once

#include <climits>

namespace engine {

// Sums of stored counters: a value the store hands back may sit at the edge of int's range, and
// adding to it must stop there instead of wrapping.
inline int SaturatingAdd(int a, int b) {
    int sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? INT_MAX : INT_MIN;
}

}  // namespace engine
