// The scene's edges are smoothed as the settings ask (4× multisampling, the FXAA filter, or
// not at all), the UI stays sharp over them, and the picture read back for a screenshot is
// the smoothed one. A sky gradient behind the world, drawn as colour bands, looks as the
// picture drawn from its texture does.
#include <algorithm>

#include "WindowFixture.h"
#include "engine/assets/Settings.h"
#include "engine/ui/RawImage.h"

using namespace engine;

namespace {

const Color kSky{0.1f, 0.1f, 0.4f, 1.f};

class SceneEdgesTest : public WindowFixture {
protected:
    void TearDown() override { Settings::Clear(); }

    void Reopen(const char* antialiasing, bool gles = true) {
        Settings::Set("graphics.antialiasing", antialiasing);
        session.Close();
        platform::SessionOptions options;
        options.window.offscreen = true;
        options.window.paceFrames = false;
        options.window.preferGles = gles;
        options.audio = false;
        ASSERT_TRUE(session.Open(options)) << "no offscreen GL context";
    }

    // The face's own colour, from a frame without smoothing.
    Color FaceColour() {
        Reopen("off");
        const platform::FrameImage hard = Frame(2);
        const uint8_t* centre = hard.At(kWidth / 2, kHeight / 2);
        return {centre[0] / 255.f, centre[1] / 255.f, centre[2] / 255.f, 1.f};
    }

    // A thin box turned 20° about the view axis, dead ahead: its front face is one flat colour
    // with slanted edges on a flat sky.
    void BuildTiltedSquare() {
        MakeCamera({0.f, 0.f, -10.f}, {0.f, 0.f, 0.f}, kSky);
        MeshRenderer* square =
            MakeShape(PrimitiveType::Cube, {0.f, 0.f, 0.f}, {1.f, 0.9f, 0.2f, 1.f}, {4.f, 4.f, 0.1f});
        square->transform()->SetRotation(Quaternion::Euler(0.f, 0.f, 20.f));
    }

    // Pixels in the frame's middle that are neither the sky nor the face: the smoothed edge.
    static int Blends(const platform::FrameImage& image, engine::Color face) {
        int n = 0;
        for (int y = kHeight / 4; y < kHeight * 3 / 4; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const uint8_t* p = image.At(x, y);
                n += Distance255(p, kSky) > 12.f && Distance255(p, face) > 12.f;
            }
        return n;
    }

    // A vertical gradient `w` × `h` with a bend in the middle, bottom row first.
    static std::shared_ptr<Texture2D> Gradient(int w, int h) {
        auto t = std::make_shared<Texture2D>(w, h, "sky");
        for (int y = 0; y < h; ++y) {
            const float f = float(y) / float(h - 1);
            const float bend = f < 0.5f ? f * 0.4f : 0.2f + (f - 0.5f) * 1.6f;
            for (int x = 0; x < w; ++x)
                t->SetPixel(x, y, uint8_t(30 + 200 * bend), uint8_t(220 - 150 * f), uint8_t(90 + 100 * f));
        }
        return t;
    }
};

TEST_F(SceneEdgesTest, EachSettingSmoothsTheSceneEdgesOrLeavesThemHard) {
    struct Case {
        const char* setting;
        platform::Antialiasing mode;
        bool smooth;
    };
    BuildTiltedSquare();
    const Color face = FaceColour();
    EXPECT_GT(std::fabs(face.r - kSky.r), 0.4f);
    for (const Case& c :
         {Case{"off", platform::Antialiasing::Off, false}, Case{"fxaa", platform::Antialiasing::Fxaa, true},
          Case{"MSAA", platform::Antialiasing::Msaa4, true}}) {
        SCOPED_TRACE(c.setting);
        Reopen(c.setting);
        EXPECT_EQ(session.renderer().antialiasing(), c.mode);
        const platform::FrameImage image = Frame(2);
        ASSERT_FALSE(image.empty());
        // Flat areas keep their colours whatever smooths the edges.
        EXPECT_LE(Distance255(image.At(kWidth / 2, kHeight / 2), face), 2.f);
        EXPECT_LE(Distance255(image.At(10, kHeight / 2), kSky), 2.f);
        // The slanted edges crossing the band: smoothing leaves a trail of in-between colours
        // along them; hard edges leave none.
        const int blends = Blends(image, face);
        if (c.smooth)
            EXPECT_GT(blends, 300);
        else
            EXPECT_EQ(blends, 0);
    }
    // "auto", and a word it cannot read, smooth only where the GPU is not the CPU.
    for (const char* setting : {"auto", "sparkly"}) {
        SCOPED_TRACE(setting);
        Reopen(setting);
        const std::string& gl = session.window().glDescription();
        const bool software = gl.find("llvmpipe") != std::string::npos ||
                              gl.find("softpipe") != std::string::npos ||
                              gl.find("swrast") != std::string::npos;
        EXPECT_EQ(session.renderer().antialiasing(),
                  software ? platform::Antialiasing::Off : platform::Antialiasing::Fxaa)
            << gl;
    }
}

TEST_F(SceneEdgesTest, DesktopGlContextSmoothsEdgesToo) {
    BuildTiltedSquare();
    const Color face = FaceColour();
    for (auto [setting, mode] : {std::pair{"fxaa", platform::Antialiasing::Fxaa},
                                 std::pair{"msaa", platform::Antialiasing::Msaa4}}) {
        SCOPED_TRACE(setting);
        Reopen(setting, false);
        EXPECT_FALSE(session.window().isGles());
        const platform::FrameImage image = Frame(2);
        EXPECT_EQ(session.renderer().antialiasing(), mode);
        EXPECT_LE(Distance255(image.At(kWidth / 2, kHeight / 2), face), 2.f);
        EXPECT_GT(Blends(image, face), 300);
    }
}

TEST_F(SceneEdgesTest, TheUiOverTheSceneStaysSharp) {
    MakeCamera({0.f, 0.f, -10.f}, {0.f, 0.f, 0.f}, kSky);
    GameObject* canvas = CreateCanvas("Canvas");
    auto* panel = MakeWidget<Image>(canvas, {0.f, 0.f}, {400.f, 400.f});
    panel->color = Color::white();
    for (const char* setting : {"fxaa", "msaa"}) {
        SCOPED_TRACE(setting);
        Reopen(setting);
        const platform::FrameImage image = Frame(2);
        // The 200 px panel's border: white inside, sky one pixel outside, nothing between.
        for (int x : {kWidth / 2 - 100 - 1, kWidth / 2 + 100})
            EXPECT_LE(Distance255(image.At(x, kHeight / 2), kSky), 2.f) << x;
        for (int x : {kWidth / 2 - 100, kWidth / 2 + 100 - 1})
            EXPECT_LE(Distance255(image.At(x, kHeight / 2), Color::white()), 2.f) << x;
    }
}

// A window with more pixels than the scene may have: the scene is drawn at a quarter of them
// and scaled up to fill the window, the UI over it drawn at the window's own size.
TEST_F(SceneEdgesTest, ASceneDrawnSmallerFillsTheWindowUnderASharpUi) {
    BuildTiltedSquare();
    GameObject* canvas = CreateCanvas("Canvas");
    auto* panel = MakeWidget<Image>(canvas, {0.f, -700.f}, {400.f, 200.f});
    panel->color = Color::white();
    const Color face = FaceColour();
    // How wide the face is along the frame's middle row.
    auto faceWidth = [&](const platform::FrameImage& image) {
        int n = 0;
        for (int x = 0; x < kWidth; ++x)
            n += Distance255(image.At(x, kHeight / 2), face) <= 12.f;
        return n;
    };
    const int fullWidth = faceWidth(Frame(2));
    ASSERT_GT(fullWidth, 40);
    for (const char* setting : {"off", "fxaa"}) {
        SCOPED_TRACE(setting);
        Reopen(setting);
        session.renderer().SetMaxScenePixels(kWidth * kHeight / 4);
        const platform::FrameImage image = Frame(2);
        ASSERT_FALSE(image.empty());
        EXPECT_EQ(session.renderer().sceneWidth(), kWidth / 2);
        EXPECT_EQ(session.renderer().sceneHeight(), kHeight / 2);
        EXPECT_LE(Distance255(image.At(kWidth / 2, kHeight / 2), face), 2.f);
        for (auto [x, y] : {std::pair{2, 2}, std::pair{kWidth - 3, kHeight - 3}, std::pair{kWidth - 3, 2}})
            EXPECT_LE(Distance255(image.At(x, y), kSky), 2.f) << x << "," << y;
        // As wide as at full size, give or take a smoothed edge pixel each side, doubled.
        EXPECT_NEAR(faceWidth(image), fullWidth, 8);
        // Repeating pixels keeps hard edges hard; the filter's in-between colours come through.
        if (std::string(setting) == "off")
            EXPECT_EQ(Blends(image, face), 0);
        else
            EXPECT_GT(Blends(image, face), 300);
        // The panel's border is sharp at the window's pixels: white one side, sky the other.
        const int row = Row(kHeight / 2.f - 350.f);
        for (int x : {kWidth / 2 - 100 - 1, kWidth / 2 + 100})
            EXPECT_LE(Distance255(image.At(x, row), kSky), 2.f) << x;
        for (int x : {kWidth / 2 - 100, kWidth / 2 + 100 - 1})
            EXPECT_LE(Distance255(image.At(x, row), Color::white()), 2.f) << x;
    }
}

TEST_F(SceneEdgesTest, GradientBackdropLooksAsItsPictureDoes) {
    const auto sky = Gradient(8, 64);
    MakeCamera({0.f, 0.f, -10.f}, {0.f, 0.f, 0.f}, Color::black());
    GameObject* back = CreateCanvas("Backdrop", -100);
    auto* picture = MakeWidget<RawImage>(back, {0.f, 0.f}, {1080.f, 1920.f});
    picture->texture = sky;
    picture->uvRect = {0.f, 0.1f, 1.f, 0.8f};  // a slice: the ends are between rows
    picture->color = {1.f, 0.9f, 0.8f, 1.f};
    const platform::FrameImage banded = Frame(2);
    EXPECT_EQ(session.renderer().stats().ui.quads, 1);

    // The same picture in front of the scene is drawn from its texture.
    back->GetComponent<Canvas>()->sortingOrder = 0;
    const platform::FrameImage textured = Frame(2);
    ASSERT_FALSE(banded.empty());
    ASSERT_FALSE(textured.empty());
    float worst = 0.f;
    for (int y = 0; y < kHeight; ++y)
        for (int x : {0, kWidth / 2, kWidth - 1}) {
            const uint8_t* a = banded.At(x, y);
            const uint8_t* b = textured.At(x, y);
            for (int ch = 0; ch < 3; ++ch)
                worst = std::max(worst, std::fabs(float(a[ch]) - float(b[ch])));
        }
    EXPECT_LE(worst, 2.f);
    // It is a gradient, not one colour.
    EXPECT_GT(std::abs(int(banded.At(kWidth / 2, 5)[1]) - int(banded.At(kWidth / 2, kHeight - 5)[1])), 60);
}

TEST_F(SceneEdgesTest, BackdropThatIsNoGradientIsDrawnFromItsTexture) {
    auto checker = std::make_shared<Texture2D>(2, 2, "checker");
    checker->SetPixel(0, 0, 255, 0, 0);
    checker->SetPixel(1, 1, 255, 0, 0);
    checker->SetPixel(1, 0, 0, 0, 255);
    checker->SetPixel(0, 1, 0, 0, 255);
    MakeCamera({0.f, 0.f, -10.f}, {0.f, 0.f, 0.f}, Color::black());
    GameObject* back = CreateCanvas("Backdrop", -100);
    auto* picture = MakeWidget<RawImage>(back, {0.f, 0.f}, {1080.f, 1920.f});
    picture->texture = checker;
    const platform::FrameImage image = Frame(2);
    // Bottom-left quarter red, bottom-right blue (rows of the texture run bottom up).
    EXPECT_LE(Distance255(image.At(kWidth / 8, kHeight - kHeight / 8), Color::red()), 2.f);
    EXPECT_LE(Distance255(image.At(kWidth - kWidth / 8, kHeight - kHeight / 8), Color::blue()), 2.f);
}

}  // namespace
