#include <gtest/gtest.h>

#include "engine/core/Debug.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read the capture sink; printing every line would drown the output.
    engine::Debug::SetLogEnabled(false);
    return RUN_ALL_TESTS();
}
