/*
 * Checks the duel HUD by driving it through UiController calls and reading back the bars, the tap
 * button and the force marker, with no level running. SetUp builds the HUD on a canvas and keeps
 * the controller in ui_, through which the accessors reach the heart, tap and force parts. Two
 * parameterised fixtures build on it: one counts the punches that empty the boss's bar, the other
 * maps marker stops to forces. The swing tests advance time in frames, so they compare moving
 * positions within a tolerance.
 */
#include <vector>

#include "ParamName.h"
#include "ScreenTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/DuelHudBuilder.h"
#include "game/duel/ForceBar.h"
#include "game/duel/HeartControll.h"
#include "game/duel/TapControll.h"
#include "game/ui/UiController.h"

namespace game_test {
namespace {

// The duel HUD as the game scene holds it, without a level.
class DuelHudTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        BuildScene([this](engine::Transform* canvas) {
            ui_ = canvas->gameObject()->AddComponent<game::UiController>();
            game::BuildDuelHud(*ui_, {});
        });
        Tick();
    }
    game::HeartControll& Hearts() { return *ui_->HeartControll; }
    game::TapControll& TapBtn() { return *ui_->TapControll; }
    game::ForceBar& Bar() { return *ui_->ForceBar; }
    float Marker() { return Bar().GetPositonHand(); }

    game::UiController* ui_ = nullptr;
};

TEST_F(DuelHudTest, TheResetHidesEverythingWithFullBarsAndTheExchangeText) {
    // The HUD is moved away from its reset state first, so the checks after Init cannot pass on
    // start values. The bars are shown before they are hit because showing refills them.
    ui_->ShowHeart(true);
    ui_->ShowTapBtn(true);
    ui_->TruHeartPlayer(100, 550);
    ui_->TruHeartBoss(200, 1000);
    Hearts().FillBar->SetFillAmount(0.4f);
    TapBtn().Text->text = game::TapControll::kTextKill;
    ui_->OpenUiForceBar(true);

    ui_->Init();
    EXPECT_FALSE(Hearts().HeartPlayer->activeSelf());
    EXPECT_FALSE(Hearts().HeartBoss->activeSelf());
    EXPECT_FLOAT_EQ(Hearts().HeartFillPlayer->fillAmount(), 1.f);
    EXPECT_FLOAT_EQ(Hearts().HeartFillBoss->fillAmount(), 1.f);
    EXPECT_FLOAT_EQ(Hearts().FillBar->fillAmount(), 0.f);
    EXPECT_FALSE(TapBtn().btnTap->gameObject()->activeSelf());
    EXPECT_EQ(TapBtn().Text->text, "TAP TAP TAP");
    EXPECT_FALSE(Bar().isMove);
    EXPECT_FALSE(Bar().gameObject()->activeSelf());
}

TEST_F(DuelHudTest, HidingTheBarsKeepsTheFillsAndShowingRefillsThem) {
    ui_->ShowHeart(true);
    ui_->TruHeartPlayer(100, 550);
    ui_->ShowHeart(false);
    // 100 of 550 leaves about 0.818. Hiding must not touch that value; the refill belongs to the
    // next show.
    EXPECT_NEAR(Hearts().HeartFillPlayer->fillAmount(), 450.f / 550.f, 1e-6f);
    ui_->ShowHeart(true);
    EXPECT_FLOAT_EQ(Hearts().HeartFillPlayer->fillAmount(), 1.f);
    EXPECT_TRUE(Hearts().HeartBoss->activeSelf());
}

struct EndCase {
    int heartBoss;
    int damagePlayer;
    // Counts the punch that overshoots as well: 300 of 1000 takes the fill from 1 to 0.7, 0.4, 0.1
    // and then 0, which makes 4.
    int punchesToEmpty;
};
void PrintTo(const EndCase& c, std::ostream* os) {
    *os << "heart" << c.heartBoss << "_damage" << c.damagePlayer;
}

class DuelBossBarTest : public DuelHudTest, public ::testing::WithParamInterface<EndCase> {};

// Single-precision steps: five of 0.2 leave a remainder, so only the sixth reads exactly 0.
TEST_P(DuelBossBarTest, TheBarReadsExactlyZeroOnlyOnTheLastPunch) {
    const EndCase c = GetParam();
    ui_->ShowHeart(true);
    int punches = 0;
    // The fill is compared with exactly 0, so a tiny remainder costs one more punch. The cap of 50
    // ends the loop if the bar never gets there, and the count below then fails.
    while (Hearts().HeartFillBoss->fillAmount() != 0.f && punches < 50) {
        EXPECT_GT(Hearts().HeartFillBoss->fillAmount(), 0.f);
        ui_->TruHeartBoss(float(c.damagePlayer), float(c.heartBoss));
        ++punches;
    }
    EXPECT_EQ(punches, c.punchesToEmpty);
}

INSTANTIATE_TEST_SUITE_P(Health, DuelBossBarTest,
                         ::testing::Values(EndCase{1000, 200, 6}, EndCase{1000, 250, 4},
                                           EndCase{1000, 300, 4}, EndCase{1000, 100, 10},
                                           EndCase{550, 100, 6}),
                         test_support::ReadableParamName());

TEST_F(DuelHudTest, HidingTheTapControlHidesItsFirstChildAndShowingBringsBackOnlyTheButton) {
    engine::GameObject* hint = TapBtn().transform()->GetChild(0)->gameObject();
    // The hint is switched on by hand so that hiding has something to switch off. The second show
    // must then leave it off while the button returns.
    hint->SetActive(true);
    ui_->ShowTapBtn(true);
    ui_->ShowTapBtn(false);
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_FALSE(TapBtn().btnTap->gameObject()->activeSelf());
    ui_->ShowTapBtn(true);
    EXPECT_TRUE(TapBtn().btnTap->gameObject()->activeSelf());
    EXPECT_FALSE(hint->activeSelf());
}

TEST_F(DuelHudTest, ADisabledTapButtonStaysOnScreenAndIgnoresTaps) {
    int taps = 0;
    TapBtn().btnTap->onClick.AddListener([&] { ++taps; });
    ui_->ShowTapBtn(true);
    Press(TapBtn().btnTap.Get());
    EXPECT_EQ(taps, 1);
    TapBtn().EnableTap(false);
    // The click is still expected to report true on the disabled button, yet the listener must not
    // run. The two frames after it give a late tap time to show up in the count.
    EXPECT_TRUE(events_->Click(TapBtn().btnTap.Get()));
    Tick(2);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(TapBtn().btnTap->gameObject()->activeInHierarchy());
    TapBtn().EnableTap(true);
    Press(TapBtn().btnTap.Get());
    EXPECT_EQ(taps, 2);
}

struct ForceCase {
    float stopAtFractionOfMax;
    float force;
};
void PrintTo(const ForceCase& c, std::ostream* os) {
    *os << "stop" << c.stopAtFractionOfMax;
}

class DuelForceTest : public DuelHudTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(DuelForceTest, TheForceFallsFromTheCentreToEitherEnd) {
    const ForceCase c = GetParam();
    ui_->OpenUiForceBar(true);
    // The marker is placed before StopMove, which stores where it stands. The force is 1 minus the
    // distance from the centre as a share of MaxPosition, so half way out on either side gives 0.5
    // and both ends give 0.
    Bar().hand->SetLocalPosition({Bar().MaxPosition * c.stopAtFractionOfMax, 0.f, 0.f});
    Bar().StopMove();
    EXPECT_FLOAT_EQ(Bar().GetForce(), c.force);
    // The stored stop answers every later reader, wherever the marker goes.
    Bar().hand->SetLocalPosition({0.f, 0.f, 0.f});
    EXPECT_FLOAT_EQ(Bar().GetForce(), c.force);
}

INSTANTIATE_TEST_SUITE_P(Stops, DuelForceTest,
                         ::testing::Values(ForceCase{0.f, 1.f}, ForceCase{0.5f, 0.5f}, ForceCase{-0.5f, 0.5f},
                                           ForceCase{1.f, 0.f}, ForceCase{-1.f, 0.f}),
                         test_support::ReadableParamName());

TEST_F(DuelHudTest, TheMarkerSwingsFromTheLeftEndAndBackWithTheDefaultEase) {
    ui_->OpenUiForceBar(true);
    const float leg = Bar().TimeMove;
    const float span = Bar().MaxPosition - Bar().MinPosition;
    EXPECT_FLOAT_EQ(Marker(), Bar().MinPosition);
    TickSeconds(leg / 2.f);
    // OutQuad is fast at first: at half the time it has covered 1 - 0.5 * 0.5 = 0.75 of the way,
    // so the marker is well past the centre here.
    const float eased = engine::EvaluateEase(engine::Ease::OutQuad, 0.5f);
    EXPECT_NEAR(Marker(), Bar().MinPosition + span * eased, span * 0.03f);
    TickSeconds(leg / 2.f);
    EXPECT_NEAR(Marker(), Bar().MaxPosition, span * 0.03f);
    TickSeconds(leg);
    EXPECT_NEAR(Marker(), Bar().MinPosition, span * 0.03f);
    TickSeconds(leg * 0.3f);
    EXPECT_GT(Marker(), Bar().MinPosition + span * 0.1f);  // on its way right again
}

TEST_F(DuelHudTest, StoppingHoldsTheMarkerAndReopeningStartsOverFromTheLeft) {
    ui_->OpenUiForceBar(true);
    // One and a half legs leave the marker on its way back, away from both ends, so a swing that
    // kept running would visibly move it in the next half second.
    TickSeconds(Bar().TimeMove * 1.5f);
    Bar().StopMove();
    const float stopped = Marker();
    TickSeconds(0.5f);
    EXPECT_FLOAT_EQ(Marker(), stopped);
    ui_->OpenUiForceBar(false);
    ui_->OpenUiForceBar(true);
    // Read before any frame passes: reopening itself must put the marker at the left end.
    EXPECT_FLOAT_EQ(Marker(), Bar().MinPosition);
    EXPECT_TRUE(Bar().isMove);
    TickSeconds(0.1f);
    EXPECT_GT(Marker(), Bar().MinPosition);
}

TEST_F(DuelHudTest, TheResetStopsTheSwing) {
    ui_->OpenUiForceBar(true);
    // The lead of 0.2 s puts the first swing out of step with the second, so a survivor would turn
    // back before the new leg ends.
    TickSeconds(0.2f);
    ui_->Init();
    ui_->OpenUiForceBar(true);
    TickSeconds(Bar().TimeMove);
    // Only one leg runs: the marker is at the right end, not pulled back by a leftover leg.
    EXPECT_NEAR(Marker(), Bar().MaxPosition, 1.f);
}

}  // namespace
}  // namespace game_test
