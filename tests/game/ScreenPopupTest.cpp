/*
 * Checks the message dialog and the waiting overlay in a small scene that holds little more than
 * these two popups. The fixture wires them by hand and keeps raw pointers, while the dialog tests
 * go through the static Instance(), which has to give the same object. Time limits are tested by
 * ticking to just before the limit and then just past it.
 */
#include <string>

#include "ScreenTestSupport.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/PopupDialogCanvas.h"
#include "game/ui/WaitingCanvas.h"

namespace game_test {
namespace {

using game::PopupDialogCanvas;
using game::WaitingCanvas;

engine::GameObject* FullScreen(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::CreateUIObject(name, parent);
    // Anchors in the parent's corners with a zero size delta make the rectangle exactly as large
    // as the parent.
    go->GetComponent<engine::RectTransform>()->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    go->GetComponent<engine::RectTransform>()->SetSizeDelta({0.f, 0.f});
    go->AddComponent<engine::Image>();
    return go;
}

class ScreenPopupTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        BuildScene([this](engine::Transform* canvas) {
            engine::GameObject* dialogObject = FullScreen("Dialog", canvas);
            dialog_ = dialogObject->AddComponent<PopupDialogCanvas>();
            dialog_->text =
                engine::CreateUIObject("Text", dialogObject->transform())->AddComponent<engine::Text>();
            dialog_->btnClose = dialogObject->AddComponent<engine::Button>();
            engine::GameObject* waitingObject = FullScreen("Waiting", canvas);
            waiting_ = waitingObject->AddComponent<WaitingCanvas>();
        });
    }
    // Real seconds pass with every frame, whatever the time scale.
    void TickRealSeconds(float seconds) { TickSeconds(seconds); }

    PopupDialogCanvas* dialog_ = nullptr;
    WaitingCanvas* waiting_ = nullptr;
};

// SetUp deactivates neither object, so the popups have to hide themselves, and Instance() has to
// find them even while they are inactive.
TEST_F(ScreenPopupTest, BothPopupsStartHiddenAndStayReachable) {
    EXPECT_FALSE(dialog_->isShow());
    EXPECT_FALSE(dialog_->gameObject()->activeSelf());
    EXPECT_FALSE(waiting_->gameObject()->activeSelf());
    EXPECT_EQ(PopupDialogCanvas::Instance(), dialog_);
    EXPECT_EQ(WaitingCanvas::Instance(), waiting_);
}

TEST_F(ScreenPopupTest, TheMessageShowsItsTextAndTheCloseButtonHidesIt) {
    PopupDialogCanvas::Instance()->Show("No Video!");
    EXPECT_TRUE(dialog_->isShow());
    EXPECT_TRUE(dialog_->gameObject()->activeSelf());
    PopupDialogCanvas::Instance()->Show("No Internet!");  // replaces the text
    EXPECT_EQ(dialog_->text->text, "No Internet!");
    Press(dialog_->btnClose.Get());
    EXPECT_FALSE(dialog_->isShow());
    EXPECT_FALSE(dialog_->gameObject()->activeSelf());
}

TEST_F(ScreenPopupTest, TheOverlayHidesItselfAtItsTimeLimitEvenWithTimeFrozen) {
    int timedOut = 0;
    engine::Time::timeScale = 0.f;
    waiting_->Show(
        "", [&] { ++timedOut; }, 15.f);
    // With the scale at 0 only unscaled time can reach the limit: 14.9 s is still inside the 15 s,
    // and 0.2 s more makes 15.1 s.
    TickRealSeconds(14.9f);
    EXPECT_TRUE(waiting_->isShow());
    TickRealSeconds(0.2f);
    EXPECT_FALSE(waiting_->isShow());
    EXPECT_FALSE(waiting_->gameObject()->activeSelf());
    EXPECT_EQ(timedOut, 1);
}

TEST_F(ScreenPopupTest, OnlyTheSecondTimeLimitCounts) {
    int first = 0, second = 0;
    waiting_->Show(
        "", [&] { ++first; }, 15.f);
    TickRealSeconds(5.f);
    waiting_->Show(
        "", [&] { ++second; }, 15.f);
    // Now 15.5 s after the first Show but 10.5 s after the second; the next 5 s bring the second
    // to 15.5 s, so only its callback may run.
    TickRealSeconds(10.5f);  // past the first limit
    EXPECT_TRUE(waiting_->isShow());
    TickRealSeconds(5.f);
    EXPECT_FALSE(waiting_->isShow());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(ScreenPopupTest, HidingBeforeTheLimitCancelsIt) {
    int timedOut = 0;
    // No limit is passed, so the default applies.
    waiting_->Show("", [&] { ++timedOut; });
    TickRealSeconds(2.f);
    waiting_->Hide();
    // An inactive handle shows that the timer itself was dropped, not just the overlay hidden.
    EXPECT_FALSE(waiting_->timeOutDisposable.active());
    TickRealSeconds(20.f);
    EXPECT_EQ(timedOut, 0);
    EXPECT_FALSE(waiting_->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game_test
