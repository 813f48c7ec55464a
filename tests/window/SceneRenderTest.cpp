// The window front end draws an engine scene: lit primitives where the camera looks, the UI
// canvas over them with readable text, far things fading into the fog, culled items skipped.
#include <set>

#include "WindowFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

using namespace engine;

namespace {

const Color kSky{0.55f, 0.75f, 0.95f, 1.f};
const Vector3 kLightDir = Vector3{0.3f, -0.6f, 1.f}.normalized();

class SceneRenderTest : public WindowFixture {
protected:
    // A row of coloured cubes 10 m ahead of the camera, the middle one dead ahead, and a
    // canvas with a white panel carrying black text near the top of the screen.
    void BuildScene() {
        MakeCamera({0.f, 0.f, -10.f}, {0.f, 0.f, 0.f}, kSky);
        MakeLight(kLightDir);
        centre = MakeShape(PrimitiveType::Cube, {0.f, 0.f, 0.f}, kCubeColor, {2.f, 2.f, 2.f});
        MakeShape(PrimitiveType::Cube, {-3.f, 0.f, 0.f}, Color::red());
        MakeShape(PrimitiveType::Cube, {3.f, 0.f, 0.f}, Color::blue());
        GameObject* canvas = CreateCanvas("Canvas");
        panel = MakeWidget<Image>(canvas, {0.f, 700.f}, {900.f, 240.f});
        panel->color = Color::white();
        label = MakeWidget<Text>(canvas, {0.f, 700.f}, {900.f, 240.f});
        label->text = "LEVEL 12";
        label->fontSize = 120;
        label->alignment = TextAnchor::MiddleCenter;
        label->color = Color::black();
    }

    // The pixel where a world point lands.
    static const uint8_t* At(const platform::FrameImage& image, Vector3 world) {
        Vector3 screen = Camera::main()->WorldToScreenPoint(world);
        return image.At(int(screen.x), Row(screen.y));
    }

    // Five yellow particles standing still at `position` for ten seconds.
    static void YellowBurst(Vector3 position, float size) {
        GameObject* burst = GameObject::Create("Burst");
        burst->transform()->SetPosition(position);
        auto* ps = burst->AddComponent<ParticleSystem>();
        ps->startSpeed = 0.f;
        ps->startSize = size;
        ps->startLifetime = 10.f;
        ps->fadeOut = false;
        ps->startColor = Color::yellow();
        ps->burstCount = 5;
        ps->Play();
    }

    const Color kCubeColor{0.2f, 0.8f, 0.3f, 1.f};
    MeshRenderer* centre = nullptr;
    Image* panel = nullptr;
    Text* label = nullptr;
};

TEST_F(SceneRenderTest, CubeIsDrawnWhereTheCameraLooksLitByTheSunAndAmbient) {
    BuildScene();
    platform::FrameImage image = Frame(2);
    ASSERT_FALSE(image.empty());

    // Not blank: sky, three cube colours and the panel give many distinct colours.
    std::set<uint32_t> colours;
    for (int y = 0; y < image.height; y += 8)
        for (int x = 0; x < image.width; x += 8) {
            const uint8_t* p = image.At(x, y);
            colours.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
        }
    EXPECT_GE(colours.size(), 5u);

    // The centre pixel shows the cube's front face (normal −z, towards the camera).
    Color expected = Lit(kCubeColor, {0.f, 0.f, -1.f}, kLightDir);
    EXPECT_LE(Distance255(image.At(kWidth / 2, kHeight / 2), expected), 6.f)
        << "centre " << int(image.At(kWidth / 2, kHeight / 2)[0]) << ","
        << int(image.At(kWidth / 2, kHeight / 2)[1]) << "," << int(image.At(kWidth / 2, kHeight / 2)[2]);
    // The side cubes: red on the left of the screen, blue on the right (x right in the engine's space).
    const uint8_t* left = At(image, {-3.f, 0.f, -0.5f});
    const uint8_t* right = At(image, {3.f, 0.f, -0.5f});
    EXPECT_GT(left[0], 100);
    EXPECT_LT(left[2], 40);
    EXPECT_GT(right[2], 100);
    EXPECT_LT(right[0], 40);
    // Above the cubes: the sky, untouched.
    EXPECT_LE(Distance255(image.At(kWidth / 2, kHeight / 2 - 150), kSky), 2.f);
}

TEST_F(SceneRenderTest, UiPanelHoldsTextPixelsOverTheScene) {
    BuildScene();
    platform::FrameImage image = Frame(2);
    // The panel: 900 × 240 canvas units at +700 = 450 × 120 px centred 350 px above the middle.
    int top = Row(480.f + 350.f + 60.f), bottom = Row(480.f + 350.f - 60.f);
    int dark = 0, light = 0;
    for (int y = top + 2; y < bottom - 2; ++y)
        for (int x = 270 - 220; x < 270 + 220; ++x) {
            float l = Luma(image.At(x, y));
            dark += l < 0.25f;
            light += l > 0.9f;
        }
    // Black glyph strokes on white: both plentiful; the panel covers the sky under it.
    EXPECT_GT(dark, 1500);
    EXPECT_GT(light, 20000);
    // The glyphs sit in the panel's middle band, not spread over it: rows near its top edge are plain.
    int darkInTopRows = 0;
    for (int y = top + 2; y < top + 10; ++y)
        for (int x = 50; x < 490; ++x)
            darkInTopRows += Luma(image.At(x, y)) < 0.25f;
    EXPECT_EQ(darkInTopRows, 0);
}

TEST_F(SceneRenderTest, TextIsRenderedOnceAndAgainOnlyWhenItChanges) {
    BuildScene();
    Frame(3);
    int renders = session.renderer().stats().textRenders;
    EXPECT_EQ(renders, 1);
    Frame(3);
    EXPECT_EQ(session.renderer().stats().textRenders, renders);
    label->text = "LEVEL 13";
    Frame(2);
    EXPECT_EQ(session.renderer().stats().textRenders, renders + 1);
}

TEST_F(SceneRenderTest, TexturesUploadOnceAndAgainWhenTheirVersionChanges) {
    BuildScene();
    auto texture = std::make_shared<Texture2D>(4, 4, "checker");
    centre->material()->mainTexture = texture;
    Frame(3);
    int uploads = session.renderer().stats().textureUploads;
    Frame(3);
    EXPECT_EQ(session.renderer().stats().textureUploads, uploads);
    // Painting the texture red shows on the cube at the next frame.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            texture->SetPixel(x, y, 255, 0, 0);
    platform::FrameImage image = Frame(1);
    EXPECT_EQ(session.renderer().stats().textureUploads, uploads + 1);
    Color expected = Lit({kCubeColor.r, 0.f, 0.f, 1.f}, {0.f, 0.f, -1.f}, kLightDir);
    EXPECT_LE(Distance255(image.At(kWidth / 2, kHeight / 2), expected), 6.f);
}

TEST_F(SceneRenderTest, CulledItemsAreSkippedAndFarOnesFadeIntoTheFog) {
    MakeCamera({0.f, 0.f, -10.f}, {0.f, 0.f, 0.f}, kSky);
    MakeLight(kLightDir);
    RenderSettings::fog = true;
    RenderSettings::fogColor = {0.9f, 0.9f, 0.9f, 1.f};
    RenderSettings::fogStartDistance = 20.f;
    RenderSettings::fogEndDistance = 60.f;
    MakeShape(PrimitiveType::Cube, {0.f, 0.f, -30.f}, Color::red());            // behind the camera
    MakeShape(PrimitiveType::Cube, {-1.5f, 0.f, 0.f}, Color::red());            // near: clear
    MakeShape(PrimitiveType::Cube, {6.f, 0.f, 30.f}, Color::red(), {5, 5, 5});  // 40 m off: half fogged
    platform::FrameImage image = Frame(2);
    const auto& stats = session.renderer().stats().scene;
    EXPECT_EQ(stats.meshesSkipped, 1);
    EXPECT_EQ(stats.meshesDrawn, 2);

    Color nearLit = Lit(Color::red(), {0.f, 0.f, -1.f}, kLightDir);
    const uint8_t* nearPx = At(image, {-1.5f, 0.f, -0.5f});
    EXPECT_LE(Distance255(nearPx, nearLit), 6.f);
    // The far cube's face is about 37.5 m from the eye: (60 − 37.5) / 40 of its colour is left.
    Vector3 eye{0.f, 0.f, -10.f}, face{6.f, 0.f, 27.5f};
    float keep = (60.f - Vector3::Distance(eye, face)) / 40.f;
    Color farLit = Lit(Color::red(), {0.f, 0.f, -1.f}, kLightDir);
    Color fogged = Color::Lerp(RenderSettings::fogColor, farLit, keep);
    const uint8_t* farPx = At(image, face);
    EXPECT_LE(Distance255(farPx, fogged), 8.f);
    EXPECT_GT(farPx[1], 80);  // visibly paler than the near red
}

TEST_F(SceneRenderTest, WorldTextSpritesAndParticlesAreDrawnFacingTheCamera) {
    MakeCamera({0.f, 0.f, -10.f}, {0.f, 0.f, 0.f}, Color::black());
    MakeLight(kLightDir);
    GameObject* labelGo = GameObject::Create("Label");
    labelGo->transform()->SetPosition({0.f, 3.f, 0.f});
    auto* text = labelGo->AddComponent<TextMesh>("X5");
    text->color = Color::white();
    text->characterSize = 1.f;  // a line 1 m high: about 80 px from 10 m away

    auto texture = std::make_shared<Texture2D>(1, 1, "magenta");
    texture->SetPixel(0, 0, 255, 0, 255);
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture;
    sprite->rect = {0.f, 0.f, 1.f, 1.f};
    GameObject* bar = GameObject::Create("Bar");
    bar->transform()->SetPosition({0.f, -3.f, 0.f});
    bar->AddComponent<SpriteRenderer>(sprite)->size = {3.f, 1.f};

    YellowBurst({0.f, 0.f, 0.f}, 2.f);

    platform::FrameImage image = Frame(3);
    const auto& stats = session.renderer().stats().scene;
    EXPECT_EQ(stats.texts, 1);
    EXPECT_GT(stats.particles, 0);
    // White glyph pixels in a box around the label, none of them yellow from the burst.
    Vector3 labelAt = Camera::main()->WorldToScreenPoint({0.f, 3.f, 0.f});
    int glyph = 0, rows = 0;
    for (int y = Row(labelAt.y + 45.f); y < Row(labelAt.y - 45.f); ++y) {
        int inRow = 0;
        for (int x = int(labelAt.x) - 70; x < int(labelAt.x) + 70; ++x) {
            const uint8_t* p = image.At(x, y);
            inRow += p[0] > 200 && p[1] > 200 && p[2] > 200;
        }
        glyph += inRow;
        rows += inRow > 0;
    }
    EXPECT_GT(glyph, 800);
    EXPECT_GT(rows, 45);  // cap height is most of the 80 px line
    const uint8_t* bar1 = At(image, {1.f, -3.f, 0.f});
    EXPECT_GT(bar1[0], 240);
    EXPECT_LT(bar1[1], 15);
    EXPECT_GT(bar1[2], 240);
    // The billboard's middle is solid yellow; its rim fades out.
    EXPECT_LE(Distance255(At(image, {0.f, 0.f, 0.f}), Color::yellow()), 4.f);
    EXPECT_LT(Luma(At(image, {0.95f, 0.95f, 0.f})), 0.1f);
}

// An on-top label stays readable behind a burst that lies between it and the camera.
TEST_F(SceneRenderTest, AnOnTopLabelDrawsOverParticles) {
    MakeCamera({0.f, 0.f, -10.f}, {0.f, 0.f, 0.f}, Color::black());
    MakeLight(kLightDir);
    GameObject* labelGo = GameObject::Create("Label");
    auto* text = labelGo->AddComponent<TextMesh>("X5");
    text->color = Color::white();
    text->characterSize = 1.f;
    text->onTop = true;
    YellowBurst({0.f, 0.f, -3.f}, 4.f);

    platform::FrameImage image = Frame(3);
    ASSERT_GT(session.renderer().stats().scene.particles, 0);
    Vector3 labelAt = Camera::main()->WorldToScreenPoint({0.f, 0.f, 0.f});
    int white = 0;
    for (int y = Row(labelAt.y + 45.f); y < Row(labelAt.y - 45.f); ++y)
        for (int x = int(labelAt.x) - 70; x < int(labelAt.x) + 70; ++x) {
            const uint8_t* p = image.At(x, y);
            white += p[0] > 200 && p[1] > 200 && p[2] > 200;
        }
    EXPECT_GT(white, 800);
}

TEST_F(SceneRenderTest, CanvasSortedBelowZeroIsABackdropBehindTheWorld) {
    BuildScene();
    // A full-screen picture on a canvas behind the others, and a see-through pane up on the left
    // with only the backdrop behind it.
    GameObject* back = CreateCanvas("Backdrop", -100);
    auto* picture = MakeWidget<Image>(back, {0.f, 0.f}, {1080.f, 1920.f});
    const Color kBackdrop{0.9f, 0.5f, 0.1f, 1.f};
    picture->color = kBackdrop;
    MeshRenderer* pane = MakeShape(PrimitiveType::Cube, {-2.f, 2.5f, -2.f}, Color::white(), {3.f, 3.f, 0.1f});
    pane->material()->color = {0.f, 0.f, 1.f, 0.5f};
    platform::FrameImage image = Frame(2);

    // The cubes cover the picture; the picture covers the sky; the panel and its text stay in front.
    EXPECT_LE(Distance255(image.At(kWidth / 2, kHeight / 2), Lit(kCubeColor, {0.f, 0.f, -1.f}, kLightDir)),
              6.f);
    EXPECT_LE(Distance255(image.At(kWidth / 2, kHeight / 2 - 150), kBackdrop), 2.f);
    EXPECT_GT(Luma(image.At(kWidth / 2 + 200, Row(480.f + 350.f + 55.f))), 0.9f);
    // The pane over the backdrop blends with it (the lit blue saturates before blending).
    const Color lit = Lit({0.f, 0.f, 1.f, 1.f}, {0.f, 0.f, -1.f}, kLightDir);
    const Color blended = Color::Lerp(kBackdrop, {0.f, 0.f, std::min(lit.b, 1.f), 1.f}, 0.5f);
    EXPECT_LE(Distance255(At(image, {-2.5f, 3.5f, -2.05f}), blended), 6.f);
    EXPECT_EQ(session.renderer().stats().ui.quads, 2);
}

TEST_F(SceneRenderTest, DesktopGlContextDrawsFromTheSameShaders) {
    session.Close();
    platform::SessionOptions options;
    options.window.offscreen = true;
    options.window.paceFrames = false;
    options.window.preferGles = false;
    options.audio = false;
    ASSERT_TRUE(session.Open(options));
    EXPECT_FALSE(session.window().isGles());
    BuildScene();
    platform::FrameImage image = Frame(2);
    EXPECT_LE(Distance255(image.At(kWidth / 2, kHeight / 2), Lit(kCubeColor, {0.f, 0.f, -1.f}, kLightDir)),
              6.f);
    EXPECT_EQ(session.renderer().stats().ui.texts, 1);
}

}  // namespace
