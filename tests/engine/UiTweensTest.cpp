/*
 * Runs several widget tweens side by side on one canvas and checks their end values, then what
 * becomes of a tween whose widget is destroyed or null from the start. Tweens move only as Tick
 * advances frames, so each check rests on the ticks before it.
 */
#include "engine/UiFixture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

namespace {

class UiTweensTest : public UiFixture {
protected:
    UiTweensTest() { engine_.AddModule<TweenManager>(); }
};

TEST_F(UiTweensTest, WidgetTweensReachTheirEndsAndDieWithTheWidget) {
    GameObject* canvas = MakeCanvas("Canvas");
    Image* bar = MakeBackdrop("Bar", canvas);
    bar->type = Image::Type::Filled;
    bar->SetFillAmount(0.f);
    auto* group = canvas->AddComponent<CanvasGroup>();
    RectTransform* marker = Rt(CreateUIObject("Marker", canvas->transform()));

    UiTweens::FillAmount(bar, 1.f, 0.5f);
    UiTweens::Fade(group, 0.f, 0.2f);
    UiTweens::Fade(static_cast<Graphic*>(bar), 0.5f, 0.2f);
    UiTweens::AnchorPos(marker, {100, 200}, 0.5f);
    // The two position tweens never overlap in time: the first ends at 0.5 s on (100, 200), this
    // one starts at 0.6 s and takes x to -300, hence (-300, 200).
    UiTweens::AnchorPosX(marker, -300.f, 0.2f).SetDelay(0.6f);  // later: only x moves again
    Tick(20);
    EXPECT_GT(bar->fillAmount(), 0.f);
    EXPECT_LT(bar->fillAmount(), 1.f);
    Tick(60);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.f);
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
    EXPECT_FLOAT_EQ(bar->color.a, 0.5f);
    EXPECT_EQ(marker->anchoredPosition(), Vector2(-300, 200));

    // Beyond the range the image clamps; a destroyed widget takes its tween with it.
    UiTweens::FillAmount(bar, 2.f, 0.1f).SetEase(Ease::Linear);
    Tick(12);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.f);
    // One second far outlasts the two ticks below, so the tween cannot simply have finished.
    Tween pending = UiTweens::FillAmount(bar, 0.f, 1.f);
    Object::Destroy(bar->gameObject());
    Tick(2);
    EXPECT_FALSE(pending.IsActive());

    Debug::StartCapture();
    EXPECT_FALSE(UiTweens::FillAmount(nullptr, 1.f, 1.f).IsActive());
    EXPECT_TRUE(Debug::CapturedContains("no target"));
    Debug::StopCapture();
}

}  // namespace
