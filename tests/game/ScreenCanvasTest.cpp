/*
 * Checks how a screen is shown and hidden: the activation of its object, its place among siblings,
 * the callbacks queued for opening and closing, and the flags that decide what closing does to the
 * object. The fixture rebuilds two inactive sibling screens for each test, which drives them
 * through Show and reads the result back. The last test builds a popup of its own and follows a
 * press on the background into an overridden Show.
 */
#include <string>
#include <vector>

#include "ParamName.h"
#include "ScreenTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UICanvas.h"
#include "game/ui/UICanvasPopup.h"

namespace game_test {
namespace {

using game::UICanvas;

// Records what its own hiding logic saw, to show that the background goes through the virtual call.
class RecordingPopup : public game::UICanvasPopup {
public:
    void Show(bool _isShown, bool isHideMain) override {
        // Recorded before forwarding, so a call that the base class ignores as a repeat is still
        // counted.
        calls.push_back({_isShown, isHideMain});
        UICanvasPopup::Show(_isShown, isHideMain);
    }
    std::vector<std::pair<bool, bool>> calls;
};

class ScreenCanvasTest : public ScreenTest {
protected:
    // Two sibling screens, both inactive as the game scene holds them.
    void SetUp() override {
        ScreenTest::SetUp();
        BuildScene([this](engine::Transform* canvas) {
            for (UICanvas** screen : {&first_, &second_}) {
                engine::GameObject* go = engine::CreateUIObject("Screen", canvas);
                *screen = go->AddComponent<UICanvas>();
                go->SetActive(false);
            }
        });
    }
    // A higher index is nearer the front. The tests compare two indices with each other and rely
    // on no absolute position.
    static int Index(UICanvas* s) { return s->transform()->GetSiblingIndex(); }

    UICanvas* first_ = nullptr;
    UICanvas* second_ = nullptr;
};

TEST_F(ScreenCanvasTest, ShowingActivatesAndRaisesARepeatedShowOnlyRaises) {
    int opened = 0;
    first_->SetActionOpen([&] { ++opened; });
    first_->Show(true, true);
    EXPECT_TRUE(first_->IsShow());
    EXPECT_TRUE(first_->gameObject()->activeSelf());
    EXPECT_EQ(opened, 1);
    second_->Show(true, true);
    EXPECT_GT(Index(second_), Index(first_));

    // Adds 10 instead of 1, so if the repeated show ran it, opened would read 11 and not 1.
    first_->SetActionOpen([&] { opened += 10; });
    first_->Show(true, true);  // already shown: brought to the front, no callback
    // first_ was built before second_, so it can only stand above it because the repeated show
    // raised it.
    EXPECT_GT(Index(first_), Index(second_));
    EXPECT_EQ(opened, 1);
}

TEST_F(ScreenCanvasTest, WithoutAutoSortingShowingKeepsTheOrder) {
    first_->isAutoSetSortingLayer = false;
    // Shown in reverse of the build order: with sorting on, first_ would be raised last and end in
    // front.
    second_->Show(true, true);
    first_->Show(true, true);
    EXPECT_LT(Index(first_), Index(second_));
}

TEST_F(ScreenCanvasTest, ARepeatedHideDoesNothingAndRunsNoCallback) {
    int closed = 0;
    first_->SetActionClose([&] { ++closed; });
    first_->Show(false, true);  // never shown: already hidden
    EXPECT_EQ(closed, 0);
    first_->Show(true, true);
    first_->Show(false, true);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(first_->gameObject()->activeSelf());
}

TEST_F(ScreenCanvasTest, AnActiveScreenCountsAsHiddenUntilShownOnce) {
    // Activated behind the screen's back: IsShow is tracked apart from activeSelf, so the hide
    // below counts as a repeat and leaves the object active.
    first_->gameObject()->SetActive(true);
    first_->Show(false, true);
    EXPECT_TRUE(first_->gameObject()->activeSelf());
    EXPECT_FALSE(first_->IsShow());
}

TEST_F(ScreenCanvasTest, EachTransitionTakesTheLastPushedCallbackAndLeavesTheRest) {
    std::vector<std::string> ran;
    first_->SetActionOpen([&] { ran.push_back("open A"); });
    first_->SetActionOpen([&] { ran.push_back("open B"); });
    first_->SetActionOpen(nullptr);  // ignored
    first_->SetActionClose([&] { ran.push_back("close A"); });
    first_->SetActionClose([&] { ran.push_back("close B"); });

    // Each kind is a stack of its own: the first round takes the B callbacks, the second the A
    // ones, and the third finds both stacks empty. Six transitions therefore leave four entries.
    first_->Show(true, true);
    first_->Show(false, true);
    first_->Show(true, true);
    first_->Show(false, true);
    first_->Show(true, true);
    first_->Show(false, true);
    EXPECT_EQ(ran, (std::vector<std::string>{"open B", "close B", "open A", "close A"}));
}

TEST_F(ScreenCanvasTest, ACallbackMayQueueTheNextOne) {
    int runs = 0;
    // Pushes another callback while running itself. The new one must wait for the next opening, so
    // runs is 1 after the first show and 1 + 10 = 11 after the second.
    first_->SetActionOpen([&] {
        ++runs;
        first_->SetActionOpen([&] { runs += 10; });
    });
    first_->Show(true, true);
    EXPECT_EQ(runs, 1);
    first_->Show(false, true);
    first_->Show(true, true);
    EXPECT_EQ(runs, 11);
}

// Two flags and the outcome they should give. Disabling wins when both are set, so the object is
// destroyed only with disable off and destroy on; with neither set it is still deactivated.
struct CloseCase {
    bool disable;
    bool destroy;
    bool destroyed;
};
void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << (c.disable ? "disabled" : "enabled") << (c.destroy ? "_destroyed" : "_kept");
}

class ScreenCloseTest : public ScreenCanvasTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ScreenCloseTest, HidingDeactivatesOrDestroys) {
    const CloseCase c = GetParam();
    first_->isDisableWhenClosed = c.disable;
    first_->isDestroyWhenClosed = c.destroy;
    // Taken before closing, because the handle turns null once the object is destroyed and can
    // then be tested without touching the object.
    engine::Handle<engine::GameObject> object = first_->gameObject();
    first_->Show(true, true);
    first_->Show(false, true);
    Tick();
    // Stops the test on a wrong outcome, before the check below could dereference a null handle.
    ASSERT_EQ(!object, c.destroyed);
    if (!c.destroyed) {
        EXPECT_FALSE(object->activeSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(Flags, ScreenCloseTest,
                         ::testing::Values(CloseCase{true, false, false}, CloseCase{true, true, false},
                                           CloseCase{false, true, true}, CloseCase{false, false, false}),
                         test_support::ReadableParamName());

TEST_F(ScreenTest, APopupsBackgroundClosesItThroughItsOwnShow) {
    RecordingPopup* popup = nullptr;
    BuildScene([&](engine::Transform* canvas) {
        engine::GameObject* go = engine::CreateUIObject("Popup", canvas);
        // Anchors at opposite corners with no extra size stretch the popup over its whole parent.
        go->GetComponent<engine::RectTransform>()->SetAnchors({0.f, 0.f}, {1.f, 1.f});
        go->GetComponent<engine::RectTransform>()->SetSizeDelta({0.f, 0.f});
        go->AddComponent<engine::Image>();
        popup = go->AddComponent<RecordingPopup>();
        popup->btnBG = go->AddComponent<engine::Button>();
        go->SetActive(false);
    });
    popup->Show(true, true);
    Press(popup->btnBG.Get());
    EXPECT_FALSE(popup->IsShow());
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    // The first entry is the test's own Show, the second comes from the press. The size is
    // asserted first because calls[1] needs two entries.
    ASSERT_EQ(popup->calls.size(), 2u);
    EXPECT_EQ(popup->calls[1], std::make_pair(false, true));
}

}  // namespace
}  // namespace game_test
