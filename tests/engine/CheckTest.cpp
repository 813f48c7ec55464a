// Built as a release build would be: the engine's invariant checks must not hang on NDEBUG.
#ifndef NDEBUG
#define NDEBUG
#endif

#include <gtest/gtest.h>

#include "engine/core/Check.h"
#include "engine/core/Engine.h"

namespace {

TEST(CheckDeathTest, ABrokenInvariantStopsTheProcessWithItsReason) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(ENGINE_CHECK(1 + 1 == 3, "arithmetic holds"), "invariant broken at .*: arithmetic holds");
    EXPECT_DEATH(engine::Engine::Current(), "no engine");
}

TEST(CheckDeathTest, AHeldInvariantCostsNothingVisible) {
    int evaluated = 0;
    ENGINE_CHECK(++evaluated == 1, "evaluated once");
    EXPECT_EQ(evaluated, 1);
}

}  // namespace
