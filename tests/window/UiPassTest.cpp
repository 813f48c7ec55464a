// UI quads as the GL pass draws them: fill methods, the press feedback, sprite regions and
// clipping, checked on the pixels of hand-made UI lists.
#include <epoxy/gl.h>

#include "WindowFixture.h"

using namespace engine;

namespace {

class UiPassTest : public WindowFixture {
protected:
    // A quad over a screen rectangle (pixels, origin bottom-left).
    static UiQuad Quad(Rect r, Color c) {
        UiQuad q;
        q.rect = r;
        q.center = r.center();
        q.corners[0] = {r.x, r.y, 0.f};
        q.corners[1] = {r.x, r.y + r.height, 0.f};
        q.corners[2] = {r.x + r.width, r.y + r.height, 0.f};
        q.corners[3] = {r.x + r.width, r.y, 0.f};
        q.color = c;
        return q;
    }

    platform::FrameImage Draw(const UiDrawList& list) {
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        session.renderer().RenderUi(list);
        return session.ReadFrame();
    }

    static void Add(UiDrawList& list, UiQuad q) {
        list.order.push_back({UiDrawList::Kind::Quad, uint32_t(list.quads.size())});
        list.quads.push_back(std::move(q));
    }

    // Whether the pixel at screen (x, y) is lit (not the black background).
    static bool Lit(const platform::FrameImage& image, float x, float y) {
        return Luma(image.At(int(x), Row(y))) > 0.5f;
    }

    const Rect kBox{170.f, 380.f, 200.f, 200.f};  // centre (270, 480)
};

struct FillCase {
    const char* name;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    // Probes relative to the box (0..1 in x and y) and whether each is filled.
    std::vector<std::pair<Vector2, bool>> probes;
};

TEST_F(UiPassTest, FilledImagesShowOnlyTheirFilledPart) {
    using M = Image::FillMethod;
    const std::vector<FillCase> cases = {
        {"horizontal from the left",
         M::Horizontal,
         0,
         true,
         0.3f,
         {{{0.1f, 0.5f}, true}, {{0.5f, 0.5f}, false}}},
        {"horizontal from the right",
         M::Horizontal,
         1,
         true,
         0.3f,
         {{{0.9f, 0.5f}, true}, {{0.5f, 0.5f}, false}}},
        {"vertical from the bottom",
         M::Vertical,
         0,
         true,
         0.6f,
         {{{0.5f, 0.5f}, true}, {{0.5f, 0.8f}, false}}},
        {"vertical from the top", M::Vertical, 1, true, 0.25f, {{{0.5f, 0.9f}, true}, {{0.5f, 0.6f}, false}}},
        // Radial from the top, a quarter clockwise: the top-right quarter only.
        {"radial top clockwise",
         M::Radial360,
         2,
         true,
         0.25f,
         {{{0.7f, 0.7f}, true}, {{0.3f, 0.7f}, false}, {{0.7f, 0.3f}, false}, {{0.3f, 0.3f}, false}}},
        {"radial top anticlockwise",
         M::Radial360,
         2,
         false,
         0.25f,
         {{{0.3f, 0.7f}, true}, {{0.7f, 0.7f}, false}, {{0.7f, 0.3f}, false}}},
        // From the bottom, three quarters clockwise: all but the bottom-right quarter.
        {"radial bottom clockwise",
         M::Radial360,
         0,
         true,
         0.75f,
         {{{0.3f, 0.3f}, true}, {{0.3f, 0.7f}, true}, {{0.7f, 0.7f}, true}, {{0.7f, 0.3f}, false}}},
        {"radial full", M::Radial360, 1, true, 1.f, {{{0.1f, 0.1f}, true}, {{0.9f, 0.9f}, true}}},
        {"empty", M::Horizontal, 0, true, 0.f, {{{0.1f, 0.5f}, false}, {{0.9f, 0.5f}, false}}},
    };
    for (const FillCase& c : cases) {
        UiDrawList list;
        UiQuad q = Quad(kBox, Color::white());
        q.type = Image::Type::Filled;
        q.fillMethod = c.method;
        q.fillOrigin = c.origin;
        q.fillClockwise = c.clockwise;
        q.fillAmount = c.amount;
        Add(list, q);
        platform::FrameImage image = Draw(list);
        for (const auto& [at, filled] : c.probes)
            EXPECT_EQ(Lit(image, kBox.x + at.x * kBox.width, kBox.y + at.y * kBox.height), filled)
                << c.name << " at " << at.x << "," << at.y;
    }
}

TEST_F(UiPassTest, PressedQuadIsDrawnSmallerAboutItsCentre) {
    UiDrawList list;
    UiQuad q = Quad(kBox, Color::white());
    q.pressed = true;
    Add(list, q);
    platform::FrameImage image = Draw(list);
    EXPECT_TRUE(Lit(image, 270.f, 480.f));
    EXPECT_FALSE(Lit(image, kBox.x + 2.f, kBox.y + 100.f));  // the edge moved in
    EXPECT_TRUE(Lit(image, kBox.x + 10.f, kBox.y + 100.f));
}

TEST_F(UiPassTest, SpriteRegionTintAlphaAndClipping) {
    // Left half red, right half green; the quad shows the right half only, tinted, half see-through.
    auto texture = std::make_shared<Texture2D>(2, 1, "halves");
    texture->SetPixel(0, 0, 255, 0, 0);
    texture->SetPixel(1, 0, 0, 255, 0);
    UiDrawList list;
    UiQuad q = Quad(kBox, Color{1.f, 1.f, 1.f, 0.5f});
    q.texture = texture;
    q.uv = {0.75f, 0.f, 0.25f, 1.f};
    q.clipped = true;
    q.clip = {kBox.x, kBox.y, kBox.width * 0.5f, kBox.height};  // a mask over the left half
    Add(list, q);
    platform::FrameImage image = Draw(list);
    const uint8_t* inside = image.At(int(kBox.x + 50.f), Row(480.f));
    EXPECT_NEAR(inside[1], 128, 3);  // green at half alpha over black
    EXPECT_LT(inside[0], 5);
    EXPECT_FALSE(Lit(image, kBox.x + 150.f, 480.f));  // clipped away
}

TEST_F(UiPassTest, TextAlignsInsideItsRectangleAndIsCutWhereItOverflows) {
    auto text = [](Rect r, TextAnchor a, VerticalWrapMode v) {
        UiText t;
        t.rect = r;
        t.center = r.center();
        t.corners[0] = {r.x, r.y, 0.f};
        t.corners[1] = {r.x, r.y + r.height, 0.f};
        t.corners[2] = {r.x + r.width, r.y + r.height, 0.f};
        t.corners[3] = {r.x + r.width, r.y, 0.f};
        t.text = "HI";
        t.fontSize = 60.f;
        t.color = Color::white();
        t.alignment = a;
        t.verticalOverflow = v;
        return t;
    };
    // Columns that hold lit pixels inside a band of rows.
    auto litColumns = [](const platform::FrameImage& image, int x0, int x1, float y0, float y1) {
        int n = 0;
        for (int x = x0; x < x1; ++x)
            for (int y = Row(y1); y <= Row(y0); ++y)
                if (Luma(image.At(x, y)) > 0.5f) {
                    ++n;
                    break;
                }
        return n;
    };
    Rect box{70.f, 400.f, 400.f, 200.f};
    {
        UiDrawList list;
        list.texts.push_back(text(box, TextAnchor::UpperLeft, VerticalWrapMode::Overflow));
        list.order.push_back({UiDrawList::Kind::Text, 0});
        platform::FrameImage image = Draw(list);
        EXPECT_GT(litColumns(image, 70, 170, 520.f, 600.f), 20);  // top-left corner
        EXPECT_EQ(litColumns(image, 300, 470, 400.f, 600.f), 0);  // nothing on the right
        EXPECT_EQ(litColumns(image, 70, 470, 400.f, 500.f), 0);   // nor at the bottom
    }
    {
        UiDrawList list;
        list.texts.push_back(text(box, TextAnchor::LowerRight, VerticalWrapMode::Overflow));
        list.order.push_back({UiDrawList::Kind::Text, 0});
        platform::FrameImage image = Draw(list);
        EXPECT_GT(litColumns(image, 370, 470, 400.f, 480.f), 20);
        EXPECT_EQ(litColumns(image, 70, 300, 400.f, 600.f), 0);
    }
    {
        // A rectangle lower than the text: truncation keeps the glyphs inside it.
        Rect low{70.f, 400.f, 400.f, 20.f};
        UiDrawList list;
        list.texts.push_back(text(low, TextAnchor::MiddleCenter, VerticalWrapMode::Truncate));
        list.texts.push_back(
            text(Rect{70.f, 700.f, 400.f, 20.f}, TextAnchor::MiddleCenter, VerticalWrapMode::Overflow));
        list.order.push_back({UiDrawList::Kind::Text, 0});
        list.order.push_back({UiDrawList::Kind::Text, 1});
        platform::FrameImage image = Draw(list);
        EXPECT_EQ(litColumns(image, 70, 470, 421.f, 440.f), 0);
        EXPECT_GT(litColumns(image, 70, 470, 400.f, 420.f), 10);
        EXPECT_GT(litColumns(image, 70, 470, 721.f, 740.f), 10);  // the overflowing one spills out
    }
}

}  // namespace
