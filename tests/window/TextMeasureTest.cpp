// Best-fit sizing measures a text's lines the way the renderer draws them.
#include <cmath>

#include "WindowFixture.h"
#include "platform/sdl/GlTextCache.h"

namespace {

using TextMeasureTest = WindowFixture;

// The line count is worked out from the rendered block: its height divided by the line skip,
// rounded. A block 96 px high with a skip of 48 has two lines.
TEST_F(TextMeasureTest, MeasuredLinesAreTheLinesRendered) {
    const struct {
        const char* text;
        int pixelSize;
        int wrapWidth;
    } cases[] = {
        {"Congratulations", 60, 120},  // one word wider than its line
        {"Congratulations", 60, 0},    {"TAP TO CLAIM YOUR REWARD", 48, 300},
        {"NOT ENOUGH\nGOLD", 40, 400}, {"x", 40, 10},
    };
    platform::GlTextCache fonts;
    ASSERT_TRUE(fonts.Init());
    for (const auto& c : cases) {
        // The wrap width is in the trace because one text appears twice, once wrapped at 120 and
        // once with 0, which means no wrapping.
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.wrapWidth));
        platform::TextStyle style;
        style.pixelSize = c.pixelSize;
        style.wrapWidth = c.wrapWidth;
        int width = 0, lines = 0;
        ASSERT_TRUE(fonts.Measure(c.text, style, width, lines));
        const platform::TextImage* block = fonts.Get(c.text, style);
        ASSERT_NE(block, nullptr);
        const int rendered =
            int(std::lround(float(block->height) / float(fonts.LineSkip(c.pixelSize, false))));
        EXPECT_EQ(lines, rendered);
        // The block may be wider than the measured text, but never narrower, or glyphs would be
        // cut.
        EXPECT_LE(width, block->width);
    }
}

}  // namespace
