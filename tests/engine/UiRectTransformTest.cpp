/*
 * Checks the layout arithmetic that turns anchors, pivot, size and offsets into rects. Expected
 * screen rects are in pixels with the origin at the bottom left, while the setters take canvas
 * units. Further tests cover nested parents, the link between local and anchored positions, and
 * the canvas scale. Two of the tests change the screen size, which the fixture's destructor puts
 * back.
 */
#include <cmath>

#include "engine/UiFixture.h"

using namespace engine;

namespace {

// EXPECT does not stop at a failure, so all four values are checked, each with the case's label.
void ExpectRect(const Rect& r, Rect want, const char* label) {
    EXPECT_NEAR(r.x, want.x, 1e-3f) << label;
    EXPECT_NEAR(r.y, want.y, 1e-3f) << label;
    EXPECT_NEAR(r.width, want.width, 1e-3f) << label;
    EXPECT_NEAR(r.height, want.height, 1e-3f) << label;
}

class UiRectTransformTest : public UiFixture {};

TEST_F(UiRectTransformTest, AnchorsPlaceRectsOnAHalfScaleScreen) {
    struct Case {
        const char* name;
        // The pivot lands at the anchor point plus anchoredPosition. For "centre moved" that is
        // (540 + 100, 960 - 200) = (640, 760) units; taking off half of 200 × 100 gives a corner
        // at (540, 710), or (270, 355) pixels. Between spread anchors sizeDelta is added to the
        // anchored span: 1080 - 80 = 1000 units, 500 pixels.
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect screen;  // expected, pixels
    };
    // Canvas 1080 × 1920 units on 540 × 960 pixels.
    const Case cases[] = {
        {"stretch full", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 540, 960}},
        {"stretch with 40-unit margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-80, -80},
         {20, 20, 500, 920}},
        {"centre 200x100", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {220, 455, 100, 50}},
        {"centre moved",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, -200},
         {200, 100},
         {270, 355, 100, 50}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 100}, {0, 0, 100, 50}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {200, 100}, {440, 910, 100, 50}},
        {"top-left, pivot centre", {0, 1}, {0, 1}, {0.5f, 0.5f}, {100, -50}, {200, 100}, {0, 910, 100, 50}},
        {"top bar stretched across", {0, 1}, {1, 1}, {0.5f, 1.f}, {0, 0}, {0, 200}, {0, 860, 540, 100}},
        {"left half", {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 270, 960}},
    };
    GameObject* canvas = MakeCanvas("Canvas");
    // Stops the test if the scale is not 0.5, as the expected rects depend on it.
    ASSERT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 0.5f);
    for (const Case& c : cases) {
        RectTransform* rt = Rt(CreateUIObject(c.name, canvas->transform()));
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(rt->ScreenRect(), c.screen, c.name);
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        // Corner 0 lies on the left edge and corner 2 on the top edge, in pixels like the screen
        // rect.
        EXPECT_NEAR(corners[0].x, c.screen.x, 1e-3f) << c.name;
        EXPECT_NEAR(corners[2].y, c.screen.y + c.screen.height, 1e-3f) << c.name;
        // rect() is in canvas units: twice the pixels.
        EXPECT_NEAR(rt->rect().width, c.screen.width * 2.f, 1e-3f) << c.name;
    }
}

TEST_F(UiRectTransformTest, NestedRectsFollowTheParentChainAndOffsets) {
    GameObject* canvas = MakeCanvas("Canvas");
    RectTransform* panel = Rt(CreateUIObject("Panel", canvas->transform()));
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetOffsetMin({100, 200});  // 100 units in from the left, 200 up from the bottom
    panel->SetOffsetMax({-100, -200});
    RectTransform* item = Rt(CreateUIObject("Item", panel->transform()));
    item->SetAnchors({1, 0}, {1, 0});
    item->SetPivot({1, 0});
    item->SetSizeDelta({80, 40});
    item->SetAnchoredPosition({-20, 10});

    ExpectRect(panel->ScreenRect(), {50, 100, 440, 760}, "panel");
    // The item hangs from the panel's bottom-right corner, (490, 100) in pixels. Its offset of 20
    // units is 10 pixels and its width takes 40 more.
    ExpectRect(item->ScreenRect(), {490 - 10 - 40, 100 + 5, 40, 20}, "item");
    EXPECT_EQ(panel->offsetMin(), Vector2(100, 200));
    // sizeDelta is offsetMax minus offsetMin: -100 - 100 and -200 - 200.
    EXPECT_EQ(panel->sizeDelta(), Vector2(-200, -400));

    // A bigger screen keeps every anchor relation; the scale follows.
    Screen::width = 1080;
    Screen::height = 1920;
    // No frame runs after the resize, so the rect must follow the new size when asked.
    ExpectRect(item->ScreenRect(), {980 - 20 - 80, 200 + 10, 80, 40}, "item at full size");
}

TEST_F(UiRectTransformTest, MovesThroughTransformAndAnchoredPositionAgree) {
    GameObject* canvas = MakeCanvas("Canvas");
    RectTransform* rt = Rt(CreateUIObject("Marker", canvas->transform()));
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetAnchoredPosition({100, 50});
    // The local position is measured from the canvas pivot (its centre).
    EXPECT_NEAR(rt->localPosition().x, 100.f - 540.f, 1e-3f);
    // Zero is the canvas centre, which lies (540, 960) units from the bottom-left anchor.
    rt->SetLocalPosition({0.f, 0.f, 0.f});  // e.g. a local-move tween
    EXPECT_NEAR(rt->anchoredPosition().x, 540.f, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().y, 960.f, 1e-3f);
    EXPECT_NEAR(rt->ScreenCenter().x, 270.f, 1e-3f);
    // World space under a screen canvas is pixels.
    EXPECT_NEAR(rt->position().y, 480.f, 1e-3f);
}

TEST_F(UiRectTransformTest, ScaleFactorBlendsWidthAndHeight) {
    struct Case {
        int w, h;
        float match;
        float scale;
    };
    // At 1080 × 2400 the width ratio is 1 and the height ratio 1.25. Match 0 takes the first, 1
    // the second, and 0.5 their geometric mean, sqrt(1 × 1.25).
    const Case cases[] = {
        {540, 960, 0.5f, 0.5f},
        {1080, 2400, 0.f, 1.f},
        {1080, 2400, 1.f, 1.25f},
        {1080, 2400, 0.5f, std::sqrt(1.25f)},
        {2160, 1920, 0.5f, std::sqrt(2.f)},
    };
    Canvas* canvas = MakeCanvas("Canvas")->GetComponent<Canvas>();
    for (const Case& c : cases) {
        Screen::width = c.w;
        Screen::height = c.h;
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h << " match " << c.match;
        ExpectRect(canvas->rectTransform()->ScreenRect(), {0, 0, float(c.w), float(c.h)},
                   "canvas spans the screen");
    }
    Debug::StartCapture();
    // A width ratio of 0 would scale the canvas to nothing, so 1 is expected instead.
    Screen::width = 0;
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.f);
    Debug::StopCapture();
}

}  // namespace
