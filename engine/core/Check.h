#pragma once

namespace engine {

// Reports a broken invariant (to stderr and the log) and stops the process.
[[noreturn]] void CheckFailed(const char* condition, const char* what, const char* file, int line);

}  // namespace engine

// An invariant check that stays on in release builds. Use it only where the test is a comparison
// or two: a broken invariant is a programmer error, and running on past it is undefined behaviour.
#define ENGINE_CHECK(condition, what) \
    ((condition) ? void(0) : ::engine::CheckFailed(#condition, what, __FILE__, __LINE__))
