/*
 * Checks the list of quads and texts that the UI renderer builds from the object tree. Tests set
 * up canvases, images and labels, let a Tick or a pointer press update the list, then read entries
 * back by object name. They compare draw order, group alpha, texture coordinates, button tints and
 * corner positions. The expected pixels follow from the fixture's screen, where one canvas unit is
 * half a pixel and the centre is at (270, 480).
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/UiFixture.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class UiDrawListTest : public UiFixture {
protected:
    Image* MakeImage(const std::string& name, GameObject* parent, Color color) {
        Image* img = CreateUIObject(name, parent->transform())->AddComponent<Image>();
        img->color = color;
        return img;
    }
    std::vector<std::string> QuadNames() const {
        std::vector<std::string> out;
        for (const UiQuad& q : renderer->drawList().quads)
            out.push_back(q.source ? q.source->gameObject()->name : "?");
        return out;
    }
    // The result points into the renderer's own list, so look it up again after the list is
    // rebuilt. With repeated names the first quad wins, and null means that nothing was drawn
    // under that name.
    const UiQuad* QuadOf(const std::string& name) const {
        for (const UiQuad& q : renderer->drawList().quads)
            if (q.source && q.source->gameObject()->name == name) return &q;
        return nullptr;
    }
};

TEST_F(UiDrawListTest, QuadsComeBackToFrontWithEffectiveAlpha) {
    // The popup canvas comes first in the hierarchy but sorts in front.
    GameObject* popups = MakeCanvas("Popups", 5);
    MakeImage("Top", popups, Color::white());
    GameObject* canvas = MakeCanvas("Canvas", 0);
    MakeImage("Back", canvas, Color::red());
    GameObject* panel = CreateUIObject("Panel", canvas->transform());
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    // Group alphas multiply down the tree with the image's own: 0.5 * 0.8 = 0.4 here, and 0.5 *
    // 0.5 * 1 = 0.25 for Quarter.
    MakeImage("Half", panel, Color{1, 1, 1, 0.8f});
    GameObject* inner = CreateUIObject("Inner", panel->transform());
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    MakeImage("Quarter", inner, Color::white());
    GameObject* own = CreateUIObject("Own", panel->transform());
    auto* ownGroup = own->AddComponent<CanvasGroup>();
    ownGroup->alpha = 0.9f;
    // Cuts off Panel's 0.5, so Alone is drawn at 0.9; multiplied through it would be 0.45.
    ownGroup->ignoreParentGroups = true;
    MakeImage("Alone", own, Color::white());
    // A nested canvas with its own sorting order draws in front of everything, faded by its group.
    GameObject* nested = CreateCanvas("Nested", 10, panel->transform());
    nested->GetComponent<Canvas>()->overrideSorting = true;
    MakeImage("Badge", nested, Color::white());
    MakeImage("Hidden", canvas, Color::white())->gameObject()->SetActive(false);
    // A fully transparent image yields no quad, just like the inactive one above.
    MakeImage("Clear", canvas, Color::clear());
    Text* label = CreateUIObject("Label", canvas->transform())->AddComponent<Text>();
    label->text = "LEVEL 3";
    label->fontSize = 60;
    label->fontStyle = FontStyle::Bold;
    label->alignment = TextAnchor::MiddleCenter;
    MakeImage("Last", canvas, Color::blue());
    Tick();

    EXPECT_EQ(QuadNames(),
              (std::vector<std::string>{"Back", "Half", "Quarter", "Alone", "Last", "Top", "Badge"}));
    EXPECT_FLOAT_EQ(QuadOf("Half")->color.a, 0.4f);
    EXPECT_FLOAT_EQ(QuadOf("Quarter")->color.a, 0.25f);
    EXPECT_FLOAT_EQ(QuadOf("Alone")->color.a, 0.9f);
    EXPECT_FLOAT_EQ(QuadOf("Badge")->color.a, 0.5f);
    EXPECT_EQ(QuadOf("Back")->color, Color::red());
    // A 100-unit square at the screen centre is 50 px.
    EXPECT_EQ(QuadOf("Back")->rect, (Rect{245, 455, 50, 50}));

    const UiDrawList& list = renderer->drawList();
    ASSERT_EQ(list.texts.size(), 1u);
    const UiText& t = list.texts[0];
    EXPECT_EQ(t.text, "LEVEL 3");
    EXPECT_FLOAT_EQ(t.fontSize, 30.f);
    EXPECT_TRUE(t.bold);
    EXPECT_EQ(t.alignment, TextAnchor::MiddleCenter);
    // The text sits between "Alone" and "Last" in the interleaved order.
    ASSERT_EQ(list.order.size(), 8u);
    EXPECT_EQ(list.order[4].kind, UiDrawList::Kind::Text);
    EXPECT_EQ(list.order[5].kind, UiDrawList::Kind::Quad);
    // The index counts within the quads alone: Last is entry 5 of the order but quad 4, because
    // the label before it went to texts.
    EXPECT_EQ(list.quads[list.order[5].index].source->gameObject()->name, "Last");
}

TEST_F(UiDrawListTest, QuadsCarryFillTextureTintAndOutlines) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto tex = std::make_shared<Texture2D>(256, 128, "atlas");
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = tex;
    // In the 256 by 128 texture this becomes x 64/256 = 0.25, width 0.25 and height 32/128 = 0.25,
    // the uv checked below. SetNativeSize takes its 64 by 32 from here as well.
    sprite->rect = {64, 0, 64, 32};
    Image* bar = MakeImage("Bar", canvas, Color::green());
    bar->sprite = sprite;
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Radial360;
    bar->fillOrigin = 2;
    bar->SetFillAmount(1.7f);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.f);
    bar->SetFillAmount(0.25f);
    bar->SetNativeSize();
    EXPECT_EQ(Rt(bar->gameObject())->rect().size(), Vector2(64, 32));
    Debug::StartCapture();
    // NaN has no place in the 0 to 1 range, so it is refused with a warning and the fill stays at
    // 0.25, as the quad shows below.
    bar->SetFillAmount(std::nanf(""));
    EXPECT_TRUE(Debug::CapturedContains("not a number"));
    Debug::StopCapture();

    RawImage* raw = CreateUIObject("Raw", canvas->transform())->AddComponent<RawImage>();
    raw->texture = tex;
    raw->uvRect = {0.5f, 0.f, 0.5f, 1.f};

    Button* button = MakeButton("Btn", canvas, {0, 500});
    Text* caption = CreateUIObject("Caption", button->transform())->AddComponent<Text>();
    caption->text = "GO";
    caption->gameObject()->AddComponent<Outline>()->effectDistance = {4, 4};

    // The press is held through the checks below, since the pressed flag is gone after Release.
    Press(Px({0, 500}));
    const UiQuad* q = QuadOf("Bar");
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->type, Image::Type::Filled);
    EXPECT_EQ(q->fillMethod, Image::FillMethod::Radial360);
    EXPECT_EQ(q->fillOrigin, 2);
    EXPECT_FLOAT_EQ(q->fillAmount, 0.25f);
    EXPECT_EQ(q->texture, tex);
    EXPECT_EQ(q->uv, (Rect{0.25f, 0.f, 0.25f, 0.25f}));
    EXPECT_EQ(QuadOf("Raw")->uv, raw->uvRect);

    const UiQuad* pressed = QuadOf("Btn");
    EXPECT_TRUE(pressed->pressed);
    EXPECT_FLOAT_EQ(pressed->color.r, 0.78f);
    EXPECT_FALSE(QuadOf("Bar")->pressed);

    // Four outline copies, 2 px off on the diagonals, then the caption itself.
    const auto& texts = renderer->drawList().texts;
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0].color, (Color{0, 0, 0, 0.5f}));
    // An effectDistance of 4 canvas units is 2 px at half scale. The caption is entry 4, after its
    // copies, so it is drawn over them.
    EXPECT_FLOAT_EQ(texts[0].center.x - texts[4].center.x, 2.f);
    EXPECT_EQ(texts[4].color, caption->color);

    Release(Px({0, 500}));
    EXPECT_FALSE(QuadOf("Btn")->pressed);
    button->interactable = false;
    Tick();
    EXPECT_FLOAT_EQ(QuadOf("Btn")->color.a, 0.5f);  // the disabled tint
}

TEST_F(UiDrawListTest, TheRenderWorldFrameCarriesTheUiList) {
    auto* world = engine_.AddModule<RenderWorld>();  // installed after the UI on purpose
    MakeImage("Panel", MakeCanvas("Canvas"), Color::white());
    Tick();
    // Compares addresses: the world refers to the renderer's list and holds no copy. The names
    // then show that the list was filled within this one Tick.
    EXPECT_EQ(world->drawList().ui, &renderer->drawList());
    EXPECT_EQ(QuadNames(), std::vector<std::string>{"Panel"});
}

TEST_F(UiDrawListTest, RotatedAndScaledElementsKeepTheirCorners) {
    GameObject* canvas = MakeCanvas("Canvas");
    Image* wheel = MakeImage("Wheel", canvas, Color::white());
    // 400 by 200 units, times 0.5 local scale, times 0.5 canvas scale, gives 100 by 50 px. The
    // rect keeps this unturned size, and the rotation is carried separately.
    Rt(wheel->gameObject())->SetSizeDelta({400, 200});
    wheel->transform()->SetLocalEulerAngles({0, 0, 90});
    wheel->transform()->SetLocalScale({0.5f, 0.5f, 1.f});
    Tick();
    const UiQuad* q = QuadOf("Wheel");
    ASSERT_NE(q, nullptr);
    EXPECT_NEAR(q->rotation, 90.f, 1e-3f);
    EXPECT_NEAR(q->rect.width, 100.f, 1e-3f);
    EXPECT_NEAR(q->rect.height, 50.f, 1e-3f);
    EXPECT_NEAR(q->center.x, 270.f, 1e-3f);
    // Bottom-left corner turned a quarter turn anticlockwise about the centre.
    EXPECT_NEAR(q->corners[0].x, 270.f + 25.f, 1e-3f);
    // The unturned corner is (-50, -25) from the centre; a quarter turn maps (x, y) to (-y, x),
    // giving (25, -50).
    EXPECT_NEAR(q->corners[0].y, 480.f - 50.f, 1e-3f);
    // Hits follow the turned shape: the tall thin footprint.
    EXPECT_EQ(events->RaycastObject({270.f, 480.f + 45.f}), wheel->gameObject());
    // 45 px sideways is within the unturned half width of 50 but outside the turned one of 25.
    EXPECT_EQ(events->RaycastObject({270.f + 45.f, 480.f}), nullptr);
}

}  // namespace
