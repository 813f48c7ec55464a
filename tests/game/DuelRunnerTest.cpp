/*
 * Plays the runner's side of the boss duel in a booted game: the jump to the duel spot, taps and
 * punches, the boss's strikes, and the finishing throw. SetUp builds the arena, starts the level
 * and puts the runner near the arena; most tests then call Exchange to begin boxing without the
 * jump. Methods of the runner are called directly, and the results are read from the boss, the
 * HUD, the animator trigger logs and the level result. Timed checks note the start time and sample
 * just before and just after the expected moment.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "DuelTestSupport.h"
#include "ParamName.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameState.h"
#include "game/run/BaseMorphlet.h"
#include "game/run/MorphletController.h"
#include "game/run/MorphletMover.h"

namespace game_test {
namespace {

using game::MorphletState;

// The runner of the first level, running, a few units short of a duel arena.
class DuelRunnerTest : public DuelTest {
protected:
    void SetUp() override {
        DuelTest::SetUp();
        BuildArena();
        Manager().StartCurrentLevel();
        Tick();
        Place({0.f, 0.f, kArenaZ});
        // Strikes are instead made by calling HitByBoss, which keeps their number and timing in
        // the test's hands.
        Boss().TimeEachHit = 100.f;  // no strikes unless a test asks for them
    }

    game::MorphletController& Runner() { return *Level().Player(); }
    void Place(engine::Vector3 at) {
        Runner().GetComponent<engine::Rigidbody>()->Teleport(at, engine::Quaternion::identity());
    }
    // The runner on the duel spot with the exchange running, as after its jump.
    void Exchange() {
        // The spot matters, since a punch has to reach the boss from here. This skips the
        // one-second jump, and the closing frame lets the new state take effect before the test
        // acts.
        Place(Level().PositionWin->position());
        Runner().ChangeFSMState(MorphletState::Idle);
        Runner().StartBoxing();
        Tick();
    }

    // Counts over the whole log of the current morphlet, including triggers set before the test
    // acted. A trigger that may already have fired, such as Run, needs a count taken beforehand to
    // compare with.
    int Count(const char* trigger) {
        int n = 0;
        for (const auto& r : Runner().CurrentMorphlet()->Animator()->triggerLog())
            n += r.name == trigger ? 1 : 0;
        return n;
    }
    engine::Button& TapButton() { return *Ui().TapControll->btnTap; }
    bool TapShown() { return TapButton().gameObject()->activeInHierarchy(); }
    bool HeartsShown() { return Ui().HeartControll->HeartPlayer->activeInHierarchy(); }
    float PlayerFill() { return Ui().HeartControll->HeartFillPlayer->fillAmount(); }
    bool FistOut() { return Runner().attackCollider->gameObject()->activeSelf(); }
    // Frames until `seconds` have passed since `since`.
    void TickUntil(float since, float seconds) {
        // Measured from a fixed start, so several waits in a row do not add up their frame errors.
        // It can overshoot by up to a frame, and it returns at once if the moment has already
        // passed.
        while (engine::Time::time < since + seconds)
            Tick();
    }
};

TEST_F(DuelRunnerTest, TheJumpToTheDuelSpotRisesTwelveAndLandsAfterOneSecond) {
    const float start = engine::Time::time;
    const int runs = Count("Run");
    Runner().MoveToBoxing();
    EXPECT_TRUE(Level().isEndGame);
    EXPECT_FALSE(Runner().morphletMover->CanMove());
    EXPECT_EQ(Runner().FSM().CurrentState(), MorphletState::Idle);
    EXPECT_GT(Count("Run"), runs);  // the jump plays the run cycle
    float peak = 0.f;
    // Sampling stops short of the landing at one second, so the checks that the boss and the tap
    // button are still idle run while the runner is in the air. The peak is taken from whole
    // frames, hence its tolerance of 0.3.
    while (engine::Time::time < start + 0.95f) {
        Tick();
        peak = std::max(peak, Runner().transform()->position().y);
    }
    EXPECT_NEAR(peak, 12.f, 0.3f);
    EXPECT_FALSE(Boss().isBoxingState);
    EXPECT_FALSE(TapShown());
    TickUntil(start, 1.05f);
    EXPECT_EQ(Runner().transform()->position(), Level().PositionWin->position());
    EXPECT_TRUE(Boss().isBoxingState);
    EXPECT_TRUE(Boss().isBoxing);
    EXPECT_TRUE(TapShown());
    EXPECT_TRUE(HeartsShown());
    EXPECT_EQ(Ui().TapControll->Text->text, "TAP TAP TAP");
}

struct BlockCase {
    int displayLevel;
    // Seconds the button stays disabled after a tap. The two cases sit on either side of the
    // change: 0.4 up to display level 10 as tested, 0.15 at level 11.
    float block;
};
void PrintTo(const BlockCase& c, std::ostream* os) {
    *os << "level" << c.displayLevel;
}

class DuelTapBlockTest : public DuelRunnerTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(DuelTapBlockTest, EachTapBlocksTheButton) {
    const BlockCase c = GetParam();
    SetDisplayLevel(c.displayLevel);
    Exchange();
    const float tapped = engine::Time::time;
    Runner().OnTapAttackBoss();
    EXPECT_FALSE(TapButton().enabled());
    // With a block of 0.4 the button is looked at around 0.37 and 0.43 s, leaving room for whole
    // frames on both sides of the end.
    TickUntil(tapped, c.block - 0.03f);
    EXPECT_FALSE(TapButton().enabled());
    TickUntil(tapped, c.block + 0.03f);
    EXPECT_TRUE(TapButton().enabled());
}

INSTANTIATE_TEST_SUITE_P(Levels, DuelTapBlockTest,
                         ::testing::Values(BlockCase{10, 0.4f}, BlockCase{11, 0.15f}),
                         test_support::ReadableParamName());

TEST_F(DuelRunnerTest, APunchReachesOutFromFifteenToTwentyFiveHundredthsAndLandsOnTheBoss) {
    Exchange();
    const float tapped = engine::Time::time;
    Runner().OnTapAttackBoss();
    EXPECT_EQ(Count("Attack"), 1);
    // The four samples bracket both edges of the punch: the collider is off at 0.13, on at 0.17
    // and 0.23, and off again at 0.27 s.
    TickUntil(tapped, 0.13f);
    EXPECT_FALSE(FistOut());
    TickUntil(tapped, 0.17f);
    EXPECT_TRUE(FistOut());
    TickUntil(tapped, 0.23f);
    EXPECT_TRUE(FistOut());
    EXPECT_TRUE(Boss().isHitByPlayer);
    TickUntil(tapped, 0.27f);
    EXPECT_FALSE(FistOut());
    TickUntil(tapped, 0.5f);
    EXPECT_LT(BossFill(), 1.f);
}

TEST_F(DuelRunnerTest, ABlockRunningWhenTheRunnerDiesStillEnds) {
    Exchange();
    Runner().OnTapAttackBoss();
    // Six strikes of 100 exceed the 550 of health, so the runner dies while the button is still
    // blocked. The half second that follows outlasts even the longer block of 0.4 s, and the
    // button must be enabled again although the level is lost.
    for (int strike = 0; strike < 6; ++strike)
        Runner().HitByBoss();
    ASSERT_EQ(Level().result, game::LevelResult::Lose);
    TickSeconds(0.5f);
    EXPECT_TRUE(TapButton().enabled());
}

struct StrikeCase {
    bool bossBarEmpty;
    bool diesOnTheSixth;
};
void PrintTo(const StrikeCase& c, std::ostream* os) {
    *os << (c.bossBarEmpty ? "barEmpty" : "barLeft");
}

class DuelStrikeTest : public DuelRunnerTest, public ::testing::WithParamInterface<StrikeCase> {};

// Each strike takes 100 of 550; the sixth empties the bar and kills, unless the boss's bar is
// already empty, when a strike only hurts.
TEST_P(DuelStrikeTest, StrikesLowerTheBarAndTheSixthDecides) {
    const StrikeCase c = GetParam();
    Exchange();
    // The bar is emptied directly, without punches, so only its fill differs between the two
    // cases.
    if (c.bossBarEmpty) Ui().HeartControll->HeartFillBoss->SetFillAmount(0.f);
    for (int strike = 1; strike <= 5; ++strike) {
        Runner().HitByBoss();
        // The fifth strike leaves 50 of 550, about 0.09, which is why the sixth is the one that
        // decides.
        EXPECT_NEAR(PlayerFill(), 1.f - strike * 100.f / 550.f, 1e-5f) << "strike " << strike;
    }
    EXPECT_EQ(Count("TakeDamage"), 5);
    EXPECT_TRUE(Runner().effectHit->activeSelf());
    TickSeconds(0.4f);
    EXPECT_FALSE(Runner().effectHit->activeSelf());  // shown for 0.35 s

    Runner().HitByBoss();
    // The sixth step would lead to 1 - 600/550, below zero, but the bar must read 0.
    EXPECT_FLOAT_EQ(PlayerFill(), 0.f);
    if (c.diesOnTheSixth) {
        // The fatal strike plays Die in place of another TakeDamage, so that count stays at five.
        EXPECT_EQ(Count("TakeDamage"), 5);
        EXPECT_EQ(Count("Die"), 1);
        EXPECT_EQ(Level().result, game::LevelResult::Lose);
        EXPECT_FALSE(TapShown());
        EXPECT_FALSE(Boss().isBoxingState);
    } else {
        EXPECT_EQ(Count("TakeDamage"), 6);
        EXPECT_EQ(Count("Die"), 0);
        EXPECT_EQ(Level().result, game::LevelResult::NotDecided);
        EXPECT_TRUE(TapShown());
        // The wait catches an end of the game that would come late rather than with the strike
        // itself.
        TickSeconds(2.f);
        EXPECT_NE(Manager().GameStateController()->GetCurrentState(), int(game::GameState::END_GAME));
    }
}

INSTANTIATE_TEST_SUITE_P(BossBar, DuelStrikeTest,
                         ::testing::Values(StrikeCase{false, true}, StrikeCase{true, false}),
                         test_support::ReadableParamName());

TEST_F(DuelRunnerTest, TheFinisherWaitsHalfASecondWithTheForceBarSwinging) {
    Exchange();
    const float start = engine::Time::time;
    Runner().LastAttackToKillBoss();
    EXPECT_EQ(Ui().TapControll->Text->text, "Tap To Kill!");
    EXPECT_FALSE(HeartsShown());
    EXPECT_FALSE(TapShown());
    EXPECT_TRUE(Ui().ForceBar->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Ui().ForceBar->isMove);
    // The half second is checked from both sides. Until it is over neither the bonus time nor the
    // button may be on, so a tap cannot finish the boss too early.
    TickUntil(start, 0.45f);
    EXPECT_FALSE(Runner().IsBonusTime());
    EXPECT_FALSE(TapShown());
    TickUntil(start, 0.55f);
    EXPECT_TRUE(Runner().IsBonusTime());
    EXPECT_TRUE(TapShown());
    EXPECT_TRUE(TapButton().enabled());
}

struct ForceCase {
    float markerShare;  // of MaxPosition
    float force;
};
void PrintTo(const ForceCase& c, std::ostream* os) {
    *os << "marker" << c.markerShare;
}

class DuelFinisherTest : public DuelRunnerTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(DuelFinisherTest, TheFinishingTapThrowsTheBossWithTheForceOfTheMarkerAndWins) {
    const ForceCase c = GetParam();
    Exchange();
    Boss().isBoxingState = false;  // the boss's bar has emptied
    Runner().LastAttackToKillBoss();
    // Outlasts the half-second wait, because a tap counts as the finishing one only during bonus
    // time.
    TickSeconds(0.6f);
    ASSERT_TRUE(Runner().IsBonusTime());
    game::ForceBar& bar = *Ui().ForceBar;
    // No frame passes between placing the marker and the tap, so the swing cannot move it and the
    // stop is exact.
    bar.hand->SetLocalPosition({c.markerShare * bar.MaxPosition, 0.f, 0.f});
    Runner().OnTapAttackBoss();

    EXPECT_FALSE(bar.isMove);
    EXPECT_FALSE(bar.gameObject()->activeInHierarchy());
    EXPECT_NEAR(bar.GetForce(), c.force, 1e-6f);
    const game::GameConfig& config = *Level().gameConfig;
    const engine::Vector3 force = Boss().ForceFinish;
    // The marker's force only scales ForceX1Finish, and BaseForceFinish is added on top. A stop at
    // either end gives force 0 and still throws the boss with the base amount.
    EXPECT_FLOAT_EQ(force.z, c.force * config.ForceX1Finish + config.BaseForceFinish);
    EXPECT_FLOAT_EQ(force.x, 0.f);
    EXPECT_FLOAT_EQ(force.y, 0.f);

    // The punch lands, the boss flies and a second later the level is won.
    TickSeconds(0.3f);
    EXPECT_FALSE(Runner().IsBonusTime());
    EXPECT_EQ(CountTrigger("Fly"), 1);
    // The distance is measured from the runner's duel spot, not from where the boss stood.
    EXPECT_GT(Boss().transform()->position().z, Level().PositionWin->position().z + 4.5f);
    TickSeconds(1.f);
    EXPECT_EQ(Level().result, game::LevelResult::Win);
    EXPECT_EQ(Manager().GameStateController()->GetCurrentState(), int(game::GameState::END_GAME));
}

INSTANTIATE_TEST_SUITE_P(Marker, DuelFinisherTest,
                         ::testing::Values(ForceCase{0.f, 1.f}, ForceCase{0.5f, 0.5f}, ForceCase{1.f, 0.f},
                                           ForceCase{-1.f, 0.f}),
                         test_support::ReadableParamName());

}  // namespace
}  // namespace game_test
