/*
 * Builds one message from the failed condition and its place, writes it to stderr before logging,
 * so a failing logger cannot swallow it, then aborts.
 */
#include "engine/core/Check.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/Debug.h"

namespace engine {

void CheckFailed(const char* condition, const char* what, const char* file, int line) {
    const std::string message =
        fmt::format("invariant broken at {}:{}: {} ({})", file, line, what, condition);
    std::fprintf(stderr, "%s\n", message.c_str());
    Debug::LogError(message);
    std::abort();
}

}  // namespace engine
