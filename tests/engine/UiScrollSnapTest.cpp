/*
 * Drags a four-page scroll view and checks which page it settles on, where the content stops and
 * what it reports. Page n is in place when the content's x is -1080 × n. A slow release goes to
 * the nearest page, a fast one to the next page in the swipe's direction, within the first and
 * last. Code can also request a page, with or without a glide.
 */
#include <vector>

#include "engine/UiFixture.h"
#include "engine/ui/ScrollSnap.h"

using namespace engine;

namespace {

// A full-width view over four pages: a page is 1080 units, 540 px.
class UiScrollSnapTest : public UiFixture {
protected:
    UiScrollSnapTest() {
        GameObject* canvas = MakeCanvas("Canvas");
        GameObject* view = CreateUIObject("View", canvas->transform());
        Rt(view)->SetAnchors({0, 0}, {1, 1});
        Rt(view)->SetSizeDelta({0, 0});
        view->AddComponent<Image>();
        snap = view->AddComponent<ScrollSnap>();
        content = Rt(CreateUIObject("Content", view->transform()));
        snap->content = content;
        for (int i = 0; i < 4; ++i)
            CreateUIObject("Page", content->transform());
        snap->onPageChanged.AddListener([this](int p) { reported.push_back(p); });
        Tick();
    }
    // 30 frames of 1/60 s make half a second, in which a glide has to finish.
    void Settle() { Tick(30); }

    ScrollSnap* snap = nullptr;
    RectTransform* content = nullptr;
    std::vector<int> reported;
};

TEST_F(UiScrollSnapTest, ReleaseSnapsToTheNearestOrTheSwipedPage) {
    struct Case {
        const char* name;
        int startPage;
        float dragPixels;  // negative: towards the next page
        int frames;        // more frames: a slower drag
        int page;
    };
    // A page is 540 pixels, so -300 is past half and -200 is not. Speed comes from the frame
    // count: -60 in 3 frames is 20 pixels a frame, -300 in 100 is 3.
    const Case cases[] = {
        {"slow drag past half a page", 0, -300.f, 100, 1},
        {"slow drag short of half a page", 0, -200.f, 70, 0},
        {"fast short swipe turns the page", 0, -60.f, 3, 1},
        {"fast swipe back", 2, 60.f, 3, 1},
        {"slow drag over one and a half pages", 0, -850.f, 300, 2},
        {"swipe past the last page stays on it", 3, -120.f, 3, 3},
        {"swipe before the first page stays on it", 0, 120.f, 3, 0},
    };
    for (const Case& c : cases) {
        snap->GoToPage(c.startPage, false);
        Tick();
        // Drops anything the jump to the start page reported.
        reported.clear();
        Drag(Px(), Px() + Vector2{c.dragPixels, 0.f}, c.frames);
        Settle();
        EXPECT_EQ(snap->currentPage(), c.page) << c.name;
        EXPECT_NEAR(content->anchoredPosition().x, -1080.f * float(c.page), 1e-3f) << c.name;
        EXPECT_FALSE(snap->isSnapping()) << c.name;
        if (c.page != c.startPage)
            EXPECT_EQ(reported, std::vector<int>{c.page}) << c.name;
        else
            EXPECT_TRUE(reported.empty()) << c.name;
    }
}

TEST_F(UiScrollSnapTest, GlidesOnUnscaledTimeAndGoesToPagesOnRequest) {
    // Static state shared with other tests, so it is set back to 1 below. The checks in between
    // are EXPECTs, which do not return early.
    Time::timeScale = 0.f;  // the game paused under the screen
    snap->GoToPage(2, true);
    // The new page is reported as the glide starts, before any frame has run.
    EXPECT_EQ(reported, std::vector<int>{2});
    Tick();
    float mid = content->anchoredPosition().x;
    EXPECT_LT(mid, 0.f);
    EXPECT_GT(mid, -2160.f);
    Settle();
    EXPECT_NEAR(content->anchoredPosition().x, -2160.f, 1e-3f);
    Time::timeScale = 1.f;

    // Code that puts the content back on page 0 (a tab reset) is reported.
    content->SetAnchoredPosition({0, 0});
    Tick();
    EXPECT_EQ(snap->currentPage(), 0);

    Debug::StartCapture();
    // Pages run from 0 to 3, so 9 is logged and clamped to 3.
    snap->GoToPage(9, false);
    EXPECT_TRUE(Debug::CapturedContains("out of"));
    Debug::StopCapture();
    EXPECT_EQ(snap->currentPage(), 3);
}

}  // namespace
