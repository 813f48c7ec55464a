/*
 * Tests textures painted from JSON recipes and the sprites made from them. Recipes are parsed into
 * TextureLibrary by name, Get hands out one shared texture for each name, and its pixels are
 * painted only when first read. SpriteLibrary builds on the same names and follows a texture that
 * is replaced. Bad recipes and unknown names are reported through the log, so the tests capture it
 * and count the warnings.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Debug.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/TextureRecipe.h"

using namespace engine;

namespace {

using Rgba = Texture2D::Rgba;

class TextureLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The library is static, so it is emptied before and after each test. Otherwise recipes
        // from one test would answer lookups in the next, and the test of the default file needs
        // to start with nothing loaded.
        TextureLibrary::Clear();
        Debug::StartCapture();
    }
    void TearDown() override {
        Debug::StopCapture();
        TextureLibrary::Clear();
    }
    static int Warnings() {
        int n = 0;
        for (const auto& e : Debug::Captured())
            n += e.type != LogType::Log;
        return n;
    }
};

// One small recipe for each feature. A size is either a pair or one number for both sides, so 64
// means 64 by 64. Eight colour digits carry alpha last: #FFFFFF80 ends in 0x80, which is 128. Keep
// the order, because the last test picks the coin by its index, 5.
const char* kRecipes = R"({"textures": [
  {"name": "red", "kind": "solid", "size": [3, 2], "color": "#FF0000"},
  {"name": "fade", "kind": "gradient", "size": [4, 8], "from": "#000000", "to": "#FFFFFF80",
   "direction": "vertical"},
  {"name": "across", "kind": "gradient", "size": [5, 1], "colors": ["#0000FF", "#00FF00", "#FF0000"],
   "direction": "horizontal"},
  {"name": "board", "kind": "checker", "size": 16, "colors": ["#FFFFFF", "#000000"], "cell": 4},
  {"name": "bands", "kind": "stripes", "size": 12, "colors": ["#FF0000", "#00FF00", "#0000FF"], "width": 2,
   "direction": "horizontal"},
  {"name": "coin", "kind": "glyph", "size": 64, "shape": "circle", "color": "#FFC800",
   "background": "#00000000", "text": "$", "textColor": "#FFFFFF"},
  {"name": "badge", "kind": "shape", "size": 32, "shape": "diamond", "color": "#00FF00",
   "border": "#0000FF", "borderWidth": 0.25}
]})";

}  // namespace

TEST_F(TextureLibraryTest, RecipesPaintTheExpectedPixels) {
    ASSERT_EQ(TextureLibrary::LoadRecipesFromString(kRecipes), 7);
    EXPECT_EQ(Warnings(), 0);
    // Rows count from the bottom. For the checker, divide x and y by the cell size of 4 and add:
    // an even sum gives the first colour, an odd one the second. So (4, 4) gives 1 + 1 = 2, white,
    // and (15, 8) gives 3 + 2 = 5, black. On the five-pixel gradient, x = 2 is halfway and hits
    // the middle stop exactly.
    struct Case {
        const char* texture;
        int x, y;
        Rgba expected;
    } cases[] = {
        {"red", 0, 0, {255, 0, 0, 255}},
        {"red", 2, 1, {255, 0, 0, 255}},
        {"fade", 0, 0, {0, 0, 0, 255}},        // "from" on the bottom row
        {"fade", 3, 7, {255, 255, 255, 128}},  // "to" on the top row
        {"across", 0, 0, {0, 0, 255, 255}},
        {"across", 2, 0, {0, 255, 0, 255}},  // middle stop
        {"across", 4, 0, {255, 0, 0, 255}},
        {"board", 0, 0, {255, 255, 255, 255}},
        {"board", 4, 0, {0, 0, 0, 255}},
        {"board", 4, 4, {255, 255, 255, 255}},
        {"board", 15, 8, {0, 0, 0, 255}},
        {"bands", 5, 0, {255, 0, 0, 255}},  // rows 0-1 red, 2-3 green, 4-5 blue, then again
        {"bands", 5, 3, {0, 255, 0, 255}},
        {"bands", 5, 5, {0, 0, 255, 255}},
        {"bands", 5, 7, {255, 0, 0, 255}},
        {"coin", 0, 0, {0, 0, 0, 0}},         // corner outside the circle
        {"coin", 32, 6, {255, 200, 0, 255}},  // inside the circle, below the glyph
        {"badge", 16, 16, {0, 255, 0, 255}},  // fill in the middle
        {"badge", 16, 2, {0, 0, 255, 255}},   // border near the lower tip
        {"badge", 2, 2, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        auto tex = TextureLibrary::Get(c.texture);
        // Compared exactly, with no tolerance, so the points lie where a recipe gives one certain
        // colour.
        Rgba got = tex->GetPixel(c.x, c.y);
        EXPECT_EQ(got, c.expected) << c.texture << " at " << c.x << "," << c.y << " got " << int(got.r) << ","
                                   << int(got.g) << "," << int(got.b) << "," << int(got.a);
    }
    EXPECT_EQ(TextureLibrary::Get("red")->width(), 3);
    EXPECT_EQ(TextureLibrary::Get("red")->height(), 2);
    EXPECT_EQ(TextureLibrary::Get("red"), TextureLibrary::Get("red")) << "painted once";

    // The glyph is drawn in its colour somewhere in the middle of the coin.
    auto coin = TextureLibrary::Get("coin");
    int white = 0;
    // Looks at the middle 32 by 32 pixels. The circle is #FFC800, so pure white can come only from
    // the text. The threshold asks that a glyph is there, not what its exact shape is.
    for (int y = 16; y < 48; ++y)
        for (int x = 16; x < 48; ++x)
            white += coin->GetPixel(x, y) == Rgba{255, 255, 255, 255};
    EXPECT_GT(white, 40);
}

TEST_F(TextureLibraryTest, BadInputIsLoggedAndSkipped) {
    // The JSON breaks off in the middle of an entry. The second argument is only the label the log
    // message uses for the source.
    EXPECT_EQ(TextureLibrary::LoadRecipesFromString("{\"textures\": [ {\"name\": \"a\", ", "broken.json"), 0);
    EXPECT_TRUE(Debug::CapturedContains("broken.json is not valid JSON"));
    EXPECT_EQ(TextureLibrary::LoadRecipesFromString("{\"other\": 1}", "nolist.json"), 0);
    EXPECT_TRUE(Debug::CapturedContains("nolist.json has no \"textures\" list"));
    EXPECT_EQ(TextureLibrary::LoadRecipes("/nonexistent/textures.json"), 0);
    EXPECT_TRUE(Debug::CapturedContains("cannot open /nonexistent/textures.json"));

    const char* mixed = R"({"textures": [
      {"name": "good", "kind": "solid", "color": "#102030"},
      {"name": "swirl", "kind": "spiral", "color": "#102030"},
      {"name": "badColour", "kind": "solid", "color": "red"},
      {"kind": "solid", "color": "#FFFFFF"},
      {"name": "huge", "kind": "solid", "size": 100000, "color": "#FFFFFF"},
      {"name": "oneColourChecker", "kind": "checker", "colors": ["#FFFFFF"]},
      {"name": "badShape", "kind": "glyph", "shape": "hexagon"},
      {"name": "badSize", "kind": "solid", "size": "big", "color": "#FFFFFF"},
      42,
      {"name": "good2", "kind": "glyph", "shape": "star", "text": "\u2605?", "color": "#FF00FF"}
    ]})";
    // The result counts the recipes added, not the entries read.
    EXPECT_EQ(TextureLibrary::LoadRecipesFromString(mixed, "mixed.json"), 2);
    EXPECT_TRUE(Debug::CapturedContains("unknown kind \"spiral\""));
    EXPECT_TRUE(Debug::CapturedContains("bad colour in \"color\""));
    EXPECT_TRUE(Debug::CapturedContains("entry has no \"name\""));
    EXPECT_TRUE(Debug::CapturedContains("unknown shape \"hexagon\""));
    EXPECT_TRUE(TextureLibrary::Has("good"));
    EXPECT_TRUE(TextureLibrary::Has("good2"));
    EXPECT_FALSE(TextureLibrary::Has("swirl"));
    // Six colour digits leave alpha at 255.
    EXPECT_EQ(TextureLibrary::Get("good")->GetPixel(0, 0), (Rgba{0x10, 0x20, 0x30, 255}));
    // The recipe gives no size, so this is the glyph's default.
    EXPECT_EQ(TextureLibrary::Get("good2")->width(), 64);
}

TEST_F(TextureLibraryTest, MissingNamesGetTheMagentaCheckerAndLogOnce) {
    TextureLibrary::LoadRecipesFromString(kRecipes);
    Debug::StartCapture();
    // An unknown name gives a placeholder and not null, so callers can draw with the result. The
    // same name is asked for three times, once through SpriteLibrary, and adds a single warning.
    auto missing = TextureLibrary::Get("no_such_texture");
    TextureLibrary::Get("no_such_texture");
    SpritePtr sprite = SpriteLibrary::Get("no_such_texture");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing, TextureLibrary::Missing());
    EXPECT_EQ(missing->GetPixel(0, 0), (Rgba{255, 0, 255, 255}));
    EXPECT_EQ(missing->GetPixel(4, 0), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(Warnings(), 1);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture, missing);
}

TEST_F(TextureLibraryTest, SpritesCoverTheirWholeTexture) {
    TextureLibrary::LoadRecipesFromString(kRecipes);
    SpritePtr s = SpriteLibrary::Get("fade");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->name, "fade");
    EXPECT_EQ(s->texture, TextureLibrary::Get("fade"));
    // The rect is in pixels and follows the recipe's size of 4 by 8, while the pivot is a
    // fraction, with 0.5 as the middle.
    EXPECT_EQ(s->rect, (Rect{0.f, 0.f, 4.f, 8.f}));
    EXPECT_EQ(s->pivot, Vector2(0.5f, 0.5f));
    EXPECT_EQ(SpriteLibrary::Get("fade"), s) << "one sprite per texture";

    // A texture replaced at run time gets a new sprite.
    TextureLibrary::Add("fade", std::make_shared<Texture2D>(2, 2, "fade"));
    // A sprite kept from before would still say 4 by 8, so the smaller rect proves that a new one
    // was made.
    EXPECT_EQ(SpriteLibrary::Get("fade")->rect, (Rect{0.f, 0.f, 2.f, 2.f}));
}

TEST_F(TextureLibraryTest, ShippedRecipesAllLoadAndPaint) {
    // The game's own content file: every entry must be valid.
    int added = TextureLibrary::LoadDefault();
    // A lower bound and not an exact count, so adding recipes does not break the test.
    EXPECT_GT(added, 50);
    // Loading only parses, and pixels are made on the first read. Painting everything here brings
    // out problems that show only while a recipe paints, and the warning count is checked right
    // after.
    TextureLibrary::PaintAll();
    EXPECT_EQ(Warnings(), 0);
    for (const std::string& name : TextureLibrary::Names()) {
        auto tex = TextureLibrary::Get(name);
        ASSERT_NE(tex, TextureLibrary::Missing()) << name;
        EXPECT_EQ(SpriteLibrary::Get(name)->texture, tex) << name;
    }
    for (const char* name :
         {"ground_0", "ground_3", "skin_0", "bg_5", "icon_coin", "icon_key", "icon_key_empty"})
        EXPECT_TRUE(TextureLibrary::Has(name)) << name;
    // Checked again because the lookups and sprites made since the first check can log warnings of
    // their own.
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(TextureLibraryTest, FirstGetLoadsTheDefaultFile) {
    // Nothing has been loaded at this point, so Get itself has to bring in the default file before
    // it can find the name.
    EXPECT_EQ(TextureLibrary::Get("white")->GetPixel(1, 1), (Rgba{255, 255, 255, 255}));
    EXPECT_NE(TextureLibrary::Get("white"), TextureLibrary::Missing());
}

TEST_F(TextureLibraryTest, TexturesKnowTheirSizeAtOnceAndPaintOnTheFirstRead) {
    ASSERT_EQ(TextureLibrary::LoadRecipesFromString(kRecipes), 7);
    // Sizes and sprites are there without a single pixel painted, as a headless run needs them.
    auto coin = TextureLibrary::Get("coin");
    EXPECT_EQ(coin->width(), 64);
    EXPECT_EQ(coin->height(), 64);
    EXPECT_EQ(SpriteLibrary::Get("fade")->rect, (Rect{0.f, 0.f, 4.f, 8.f}));
    // Ask this before any pixel is read, because a read paints. The sprite made from "fade" above
    // needed only its size, so that texture is unpainted too.
    EXPECT_FALSE(coin->painted());
    EXPECT_FALSE(TextureLibrary::Get("fade")->painted());

    // The first read paints exactly what the recipe paints, once; the version a back end
    // uploads by does not move for it.
    const uint64_t version = coin->version();
    std::string error;
    // Parses the coin's entry a second time, apart from the library, to get a reference picture. A
    // bad recipe gives an empty result and puts the reason in error.
    auto recipe = TextureRecipe::Parse(nlohmann::json::parse(kRecipes)["textures"][5], error);
    ASSERT_TRUE(recipe) << error;
    // pixels() on the left is the coin's first read and triggers the painting; the right side is
    // painted directly from the recipe.
    EXPECT_EQ(coin->pixels(), recipe->Generate()->pixels());
    EXPECT_TRUE(coin->painted());
    EXPECT_EQ(coin->version(), version);
    // Painting fills the same texture object, so pointers handed out earlier stay the ones the
    // library returns.
    EXPECT_EQ(TextureLibrary::Get("coin"), coin);

    // Any access paints first: a pixel read, a write, the pixels to change.
    EXPECT_EQ(TextureLibrary::Get("red")->GetPixel(2, 1), (Rgba{255, 0, 0, 255}));
    auto board = TextureLibrary::Get("board");
    // The first access to this texture is a write. If it did not paint first, a later paint would
    // cover the new pixel or the rest would lack the checker; the two checks below rule out both.
    board->SetPixel(0, 0, 1, 2, 3, 4);
    EXPECT_EQ(board->GetPixel(0, 0), (Rgba{1, 2, 3, 4}));
    EXPECT_EQ(board->GetPixel(4, 0), (Rgba{0, 0, 0, 255})) << "the rest is the painted checker";
}
