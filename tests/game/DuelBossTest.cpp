/*
 * Drives the boss through a duel in simulated time and checks when it strikes, how a punch locks
 * and hurts it, and when the exchange ends. The tests set health, damage and strike interval
 * first, start the exchange, then tick frames and read back the recorded animator triggers, the
 * health bar and the boss's own flags. Times are compared within one and a half frames at 60
 * frames a second, since an event can only happen on a tick. The parameterised tests cover the
 * change of rules between display levels 14 and 15, and how many punches empty the bar.
 */
#include <cmath>

#include "DuelTestSupport.h"
#include "ParamName.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/run/MorphletController.h"

namespace game_test {
namespace {

// Adds a built arena to the duel fixture. The race test at the end uses the plain DuelTest
// instead, because it builds a different level itself.
class DuelBossTest : public DuelTest {
protected:
    void SetUp() override {
        DuelTest::SetUp();
        BuildArena();
    }
};

TEST_F(DuelBossTest, OneOfTheModelsIsPickedAndTheBossWaits) {
    ASSERT_NE(Boss().currentBoss.Get(), nullptr);
    int active = 0;
    for (const auto& model : Boss().hero)
        active += model->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 1);
    EXPECT_TRUE(Boss().currentBoss->gameObject()->activeSelf());
    EXPECT_FALSE(Boss().bossAttackCollider->gameObject()->activeSelf());
    EXPECT_FALSE(Boss().isBoxing);
    EXPECT_FLOAT_EQ(Boss().TimeEachHit, Level().gameConfig->TimeEachHitOfBoss);
}

TEST_F(DuelBossTest, TheFirstStrikeComesOnceTheTimerPassesTheIntervalAndFourTenths) {
    Boss().TimeEachHit = 2.f;
    StartExchange();
    const float start = engine::Time::time;
    // With an interval of 2 s the strike is due just after 2.4 s: none by 2.3 s, exactly one by
    // 2.5 s.
    TickSeconds(2.3f);
    EXPECT_EQ(CountTrigger("Attack"), 0);
    TickSeconds(0.2f);
    ASSERT_EQ(CountTrigger("Attack"), 1);
    const float at = FirstTriggerTime("Attack") - start;
    EXPECT_GT(at, 2.4f);
    EXPECT_LT(at, 2.4f + 1.5f / 60.f);
}

TEST_F(DuelBossTest, TheStrikeWindowOpensFromEighteenToTwentyEightHundredths) {
    // With no interval only the fixed 0.4 s is left before the first strike.
    Boss().TimeEachHit = 0.f;
    StartExchange();
    engine::GameObject* fist = Boss().bossAttackCollider->gameObject();
    while (CountTrigger("Attack") == 0)
        Tick();
    const float struck = engine::Time::time;
    // Time only runs forward, so the calls must come with rising times. Each stops on the first
    // frame at or after the time asked for.
    auto openAt = [&](float t) {
        while (engine::Time::time < struck + t)
            Tick();
        return fist->activeSelf();
    };
    // The samples sit about 0.02 s either side of the edges at 0.18 and 0.28 s, a little more than
    // one frame, so the overshoot of a tick cannot carry a sample across an edge.
    EXPECT_FALSE(openAt(0.16f));
    EXPECT_TRUE(openAt(0.2f));
    EXPECT_TRUE(openAt(0.26f));
    EXPECT_FALSE(openAt(0.3f));
}

struct LockCase {
    int displayLevel;
    float expectedStrike;  // seconds after the exchange starts
};
void PrintTo(const LockCase& c, std::ostream* os) {
    *os << "level" << c.displayLevel;
}

class DuelHitLockTest : public DuelBossTest, public ::testing::WithParamInterface<LockCase> {};

// A punch at 2.3 s locks the boss: up to display level 14 the strike due at 2.4 s waits until the
// lock clears (damage after 0.1 s, then 0.3 s); from 15 it goes ahead while the boss reels.
TEST_P(DuelHitLockTest, AStrikeDueDuringTheHitLock) {
    const LockCase c = GetParam();
    SetDisplayLevel(c.displayLevel);
    Boss().TimeEachHit = 2.f;
    StartExchange();
    const float start = engine::Time::time;
    TickSeconds(2.3f);
    Punch();
    EXPECT_TRUE(Boss().isHitByPlayer);
    // The limit of 4 s turns a strike that never comes into a failed check instead of an endless
    // loop.
    while (CountTrigger("Attack") == 0 && engine::Time::time < start + 4.f)
        Tick();
    EXPECT_NEAR(FirstTriggerTime("Attack") - start, c.expectedStrike, 1.5f / 60.f);
}

// At level 14 the lock runs from 2.3 s for 0.1 + 0.3 s, so the overdue strike comes at 2.7 s. At
// level 15 it keeps its time of 2.4 s.
INSTANTIATE_TEST_SUITE_P(Levels, DuelHitLockTest, ::testing::Values(LockCase{14, 2.7f}, LockCase{15, 2.4f}),
                         test_support::ReadableParamName());

struct DamageCase {
    int displayLevel;
    float damageAfter;
};
void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << "level" << c.displayLevel;
}

class DuelDamageDelayTest : public DuelBossTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DuelDamageDelayTest, ThePunchLandsThenTheDamageAndTheLockClearsLater) {
    const DamageCase c = GetParam();
    SetDisplayLevel(c.displayLevel);
    // A long interval keeps the boss from striking while the punch is being timed.
    Boss().TimeEachHit = 100.f;
    Level().dataGame->HeartBoss = 1000;
    Level().dataGame->DamagePlayer = 100;
    StartExchange();
    const float start = engine::Time::time;
    Punch();
    EXPECT_EQ(CountTrigger("TakeDamage"), 1);
    EXPECT_TRUE(Boss().effectHit->activeSelf());
    // The bar is exactly full until the first damage, so the loop ends on the frame the damage
    // lands. With 1000 health and 100 a punch it then reads 0.9.
    while (BossFill() == 1.f && engine::Time::time < start + 1.f)
        Tick();
    EXPECT_NEAR(engine::Time::time - start, c.damageAfter, 1.5f / 60.f);
    EXPECT_FLOAT_EQ(BossFill(), 0.9f);
    while (Boss().isHitByPlayer && engine::Time::time < start + 2.f)
        Tick();
    // The lock outlasts the damage by 0.3 s at both levels, so it clears 0.4 s after the punch at
    // level 14 and 0.3 s at level 15.
    EXPECT_NEAR(engine::Time::time - start, c.damageAfter + 0.3f, 1.5f / 60.f);
    // Brings the time since the punch to about 0.5 s or 0.4 s, past the effect's 0.35 s in both
    // cases.
    TickSeconds(0.1f);
    EXPECT_FALSE(Boss().effectHit->activeSelf());  // shown for 0.35 s
}

INSTANTIATE_TEST_SUITE_P(Levels, DuelDamageDelayTest,
                         ::testing::Values(DamageCase{14, 0.1f}, DamageCase{15, 0.f}),
                         test_support::ReadableParamName());

TEST_F(DuelBossTest, APunchDuringTheHitLockIsIgnoredEntirely) {
    Boss().TimeEachHit = 100.f;
    Level().dataGame->HeartBoss = 1000;
    Level().dataGame->DamagePlayer = 100;
    StartExchange();
    Punch();
    // Well inside the lock, which lasts at least 0.3 s. A second punch that counted would leave
    // the bar at 0.8.
    TickSeconds(0.05f);
    Punch();
    TickSeconds(1.f);
    EXPECT_EQ(CountTrigger("TakeDamage"), 1);
    EXPECT_FLOAT_EQ(BossFill(), 0.9f);
}

TEST_F(DuelBossTest, OnlyThePunchingCollidersCount) {
    StartExchange();
    engine::GameObject* other = engine::GameObject::Create("Block");
    other->tag = "Player";
    auto* box = other->AddComponent<engine::BoxCollider>();
    // Calls the handler directly, with no physics involved: a collider tagged Player is not enough
    // to count as a punch.
    Boss().OnTriggerEnter(box);
    EXPECT_FALSE(Boss().isHitByPlayer);
    Fist()->gameObject()->tag = "LeftHand";
    Punch();
    EXPECT_TRUE(Boss().isHitByPlayer);
}

struct EndCase {
    int damagePlayer;
    int punches;
};
void PrintTo(const EndCase& c, std::ostream* os) {
    *os << "damage" << c.damagePlayer;
}

class DuelExchangeEndTest : public DuelBossTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(DuelExchangeEndTest, TheExchangeEndsOnThePunchThatLeavesTheBarAtExactlyZero) {
    const EndCase c = GetParam();
    Boss().TimeEachHit = 100.f;
    Level().dataGame->HeartBoss = 1000;
    Level().dataGame->DamagePlayer = c.damagePlayer;
    StartExchange();
    int punches = 0;
    // The cap of 20 ends the loop if the exchange never does.
    while (Boss().isBoxingState && punches < 20) {
        Punch();
        ++punches;
        // Longer than the longest lock of 0.4 s, so no punch is swallowed and the count is of
        // punches that landed.
        TickSeconds(0.5f);
    }
    EXPECT_EQ(punches, c.punches);
    EXPECT_FLOAT_EQ(BossFill(), 0.f);
    EXPECT_FALSE(Ui().TapControll->btnTap->enabled());
}

// At 250 a punch the bar drops by quarters, which floats hold exactly, and is empty after 4. At
// 200 it drops by fifths, which have no exact binary form, so the bar is not at exactly zero after
// 5 and the expected count is 6.
INSTANTIATE_TEST_SUITE_P(Health, DuelExchangeEndTest, ::testing::Values(EndCase{200, 6}, EndCase{250, 4}),
                         test_support::ReadableParamName());

TEST_F(DuelBossTest, TheFinishingPunchLowersNoBarAndKeepsTheLock) {
    StartExchange();
    // Ends the exchange by hand while the bar is still full, so the next punch is taken as the
    // finishing blow.
    Boss().isBoxingState = false;
    game::MorphletController* runner = Level().Player();
    runner->SetIsBonusTime(true);
    Punch();
    EXPECT_FALSE(runner->IsBonusTime());
    EXPECT_TRUE(Boss().isHitByPlayer);
    // Far beyond the 0.4 s after which an ordinary punch's lock would have cleared.
    TickSeconds(1.f);
    EXPECT_TRUE(Boss().isHitByPlayer);
    EXPECT_FLOAT_EQ(BossFill(), 1.f);
    EXPECT_EQ(CountTrigger("TakeDamage"), 0);
    EXPECT_FALSE(Boss().effectHit->activeSelf());
}

TEST_F(DuelBossTest, AfterTheBossWinsItStopsStrikingUntilReset) {
    // The first strike is due at about 0.9 s, so the second that follows holds at least one.
    Boss().TimeEachHit = 0.5f;
    StartExchange();
    TickSeconds(1.f);
    const int strikes = CountTrigger("Attack");
    EXPECT_GE(strikes, 1);
    Boss().BossWin();
    TickSeconds(3.f);
    EXPECT_EQ(CountTrigger("Attack"), strikes);

    // Sets the fields to values a duel could leave behind, so the checks prove that Init resets
    // them.
    Boss().isHitByPlayer = true;
    Boss().timerHit = 0.7f;
    Boss().Init();
    EXPECT_FALSE(Boss().isHitByPlayer);
    EXPECT_FALSE(Boss().isBoxingState);
    EXPECT_FLOAT_EQ(Boss().timerHit, 0.f);
    EXPECT_TRUE(Boss().isBoxing);  // the revive path still knows the duel had begun
}

TEST_F(DuelTest, OnARaceTheBossSwitchesItselfOff) {
    BuildArena(2);
    EXPECT_FALSE(Boss().gameObject()->activeSelf());
    EXPECT_EQ(arena_.wall, nullptr);
    // Forced on so that a boss still running would count up its timer; five seconds later it must
    // still read zero.
    Boss().isBoxingState = true;
    TickSeconds(5.f);
    EXPECT_FLOAT_EQ(Boss().timerHit, 0.f);
}

}  // namespace
}  // namespace game_test
