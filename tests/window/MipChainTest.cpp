// The smaller levels of a picture, made on the CPU: each pixel is the average of the block it
// covers, odd rows and columns fold into the last block, and a side of 1 stays 1.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/MipChain.h"

namespace {

// A grey image (r = g = b = a) from its values, row 0 first.
std::vector<uint8_t> Grey(const std::vector<int>& values) {
    std::vector<uint8_t> rgba;
    for (int v : values)
        for (int c = 0; c < 4; ++c)
            rgba.push_back(uint8_t(v));
    return rgba;
}

TEST(MipChainTest, EachPixelAveragesTheBlockItCovers) {
    struct Case {
        const char* name;
        int width, height;
        std::vector<int> in, out;
    };
    const Case cases[] = {
        {"2 x 2 blocks", 4, 2, {0, 100, 10, 30, 200, 100, 50, 70}, {100, 40}},
        {"odd width: the last block is 3 wide", 5, 2, {0, 0, 90, 90, 90, 0, 0, 90, 90, 90}, {0, 90}},
        {"odd height too", 2, 3, {0, 60, 0, 60, 90, 90}, {50}},
        {"a column stays one wide", 1, 4, {0, 10, 100, 200}, {5, 150}},
        {"a row stays one tall", 4, 1, {0, 10, 100, 200}, {5, 150}},
        {"rounded to nearest", 2, 2, {0, 0, 0, 1}, {0}},
        {"rounded up from a half", 2, 2, {0, 0, 1, 1}, {1}},
        {"1 x 1 is its own last level", 1, 1, {77}, {77}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::HalfImage(c.width, c.height, Grey(c.in).data()), Grey(c.out));
    }
}

TEST(MipChainTest, ChannelsAreAveragedApart) {
    const std::vector<uint8_t> in = {200, 0, 40, 255, 0, 0, 40, 255, 0, 100, 40, 255, 0, 0, 40, 0};
    EXPECT_EQ(platform::HalfImage(2, 2, in.data()), (std::vector<uint8_t>{50, 25, 40, 191}));
}

}  // namespace
