/*
 * Checks what the player is told during and after a run: the coin counter, the level bar and, in a
 * race, the progress strip and the banner naming who was first. The coin and bar tests compare the
 * display with the runner's own count and position in a booted level. The race tests place both
 * racers just short of the finish and call MoveToBoxing to let one arrive, so the order of these
 * calls decides the result that the banner and the end screens have to agree on.
 */
#include <fmt/format.h>
#include <string>

#include "RunTestSupport.h"
#include "engine/core/Find.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/content/PickupBuilder.h"
#include "game/run/BotMorphletController.h"
#include "game/run/BotMorphletRace.h"
#include "game/ui/LevelProgressBar.h"
#include "game/ui/RaceProgressStrip.h"
#include "game/ui/RunCoinCounter.h"
#include "game/ui/UiController.h"
#include "game/ui/UiLose.h"
#include "game/ui/UiWin.h"

namespace game_test {
namespace {

using game::BotMorphletRace;
using game::RaceFirst;

class RunCoinCounterTest : public RunTest {};

// Every coin the runner takes reaches the counter: it never shows more than was taken, and once
// the coins have landed it shows exactly the runner's count, also past the pool of flying coins.
TEST_F(RunCoinCounterTest, TheCounterEndsOnTheCoinsTaken) {
    BootGame();
    auto* counter = engine::FindObjectOfType<game::RunCoinCounter>(true);
    ASSERT_NE(counter, nullptr);
    Tick();
    EXPECT_FALSE(counter->panel->activeSelf());  // the lobby

    Manager().StartCurrentLevel();
    Tick();
    EXPECT_TRUE(counter->panel->activeSelf());
    EXPECT_EQ(counter->txtCoin->text, "+0");
    const engine::Vector3 at = Runner().transform()->position();
    // The coins lie in the runner's own lane, the first 3 units ahead and the last 3 + 0.6 * 13 =
    // 10.8, so running straight on collects them.
    constexpr int kCoins = 14;  // more than there are flying coins
    for (int i = 0; i < kCoins; ++i)
        game::content::BuildCoin(nullptr, at.x, at.z + 3.f + 0.6f * float(i));

    const game::MorphletLooter& looter = *Runner().morphletLooter;
    bool lagged = false;
    // The limit of 300 frames only keeps the loop from running forever; the ASSERT after it fails
    // if the coins were not reached by then.
    for (int frame = 0; frame < 300 && looter.GetCollectedCoin() < kCoins; ++frame) {
        Tick();
        ASSERT_LE(counter->Shown(), looter.GetCollectedCoin());
        lagged = lagged || counter->Shown() < looter.GetCollectedCoin();
    }
    // The track may have coins of its own on the way, so the count can exceed 14. That is why the
    // final checks compare with the looter's count and not with kCoins.
    ASSERT_GE(looter.GetCollectedCoin(), kCoins);
    EXPECT_TRUE(lagged);  // the coins were seen flying
    // The last coin may have taken off in the very last frame, so a full flight time and a little
    // more must pass before none is in the air.
    TickSeconds(game::RunCoinCounter::kFlightTime + 0.05f);
    EXPECT_EQ(counter->InFlight(), 0);
    EXPECT_EQ(counter->Shown(), looter.GetCollectedCoin());
    EXPECT_EQ(counter->txtCoin->text, "+" + std::to_string(looter.GetCollectedCoin()));
}

// While a level runs the top of the screen says which level it is and how far the run has come.
TEST_F(RunCoinCounterTest, TheLevelBarShowsTheDisplayedLevelAndTheWayToTheFinish) {
    BootGame();
    auto* bar = engine::FindObjectOfType<game::LevelProgressBar>(true);
    ASSERT_NE(bar, nullptr);
    Tick();
    EXPECT_FALSE(bar->panel->activeSelf());  // the lobby
    Manager().StartCurrentLevel();
    Tick();
    ASSERT_TRUE(bar->panel->activeSelf());
    EXPECT_EQ(bar->txtLevel->text, fmt::format("LEVEL {0}", Manager().DataLevel().DisplayLevel()));
    const float start = Runner().transform()->position().z;
    EXPECT_NEAR(bar->Progress(), 0.f, 0.02f);
    const float finish = Manager().CurrentLevelManager()->PositionWin->position().z;
    TickSeconds(3.f);
    const float run = Runner().transform()->position().z - start;
    // Demands real movement first, since for a runner standing still the comparison below would
    // pass with 0 on both sides.
    ASSERT_GT(run, 5.f);
    // Progress is the share of the way from the start to PositionWin: 30 units of a 200 unit way
    // would show as 0.15.
    EXPECT_NEAR(bar->Progress(), run / (finish - start), 0.01f);
    EXPECT_NEAR(bar->fill->fillAmount(), bar->Progress(), 1e-6f);
}

// The booted game at the first race, both racers a few units short of the finish.
class RaceResultTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        // Must come before the boot, which then brings the game up at the stored level. The check
        // for two players makes sure that it is a race.
        StoreLevel(6);
        BootGame();
        ASSERT_EQ(Level().numberPlayer, 2);
        bot_ = dynamic_cast<game::BotMorphletController*>(Level().bot.Get());
        ASSERT_NE(bot_, nullptr);
        strip_ = engine::FindObjectOfType<game::RaceProgressStrip>(true);
        ASSERT_NE(strip_, nullptr);
        Manager().StartCurrentLevel();
        Tick();
        const engine::Vector3 spot = Level().PositionWin->position();
        // The player stands 6 units before the finish and the bot 4, so the bot leads by 2, and
        // they are 8 units apart sideways.
        Place(Runner(), {2.f, 0.f, spot.z - 6.f});
        Place(*bot_, {-6.f, 0.f, spot.z - 4.f});
        Tick();
    }
    static void Place(game::MorphletController& racer, engine::Vector3 at) {
        racer.GetComponent<engine::Rigidbody>()->Teleport(at, engine::Quaternion::identity());
    }
    RaceFirst First() { return BotMorphletRace::FirstAcrossTheLine(Level()); }
    // Unlike activeSelf, activeInHierarchy is also false when a parent is hidden, so this tells
    // whether the banner can be seen at all.
    bool BannerShown() { return strip_->banner->activeInHierarchy(); }
    std::string Banner() { return strip_->txtResult->text; }
    game::UiWin& Win() { return *Manager().UiController()->UiWin; }

    // Both are looked up anew in SetUp and belong to the booted game, not to the fixture.
    game::BotMorphletController* bot_ = nullptr;
    game::RaceProgressStrip* strip_ = nullptr;
};

TEST_F(RaceResultTest, WhileTheyRunTheStripHasTheLeaderAheadAndNobodyIsFirst) {
    EXPECT_EQ(First(), RaceFirst::None);
    EXPECT_TRUE(strip_->strip->activeInHierarchy());
    EXPECT_FALSE(BannerShown());
    EXPECT_GT(strip_->botMark->anchoredPosition().x, strip_->playerMark->anchoredPosition().x);
    // The arguments are position, start and finish. Positions before the start or past the finish
    // are clamped to 0 and 1, and a track without length gives 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(game::RaceProgressStrip::Progress(5.f, 0.f, 10.f), 0.5f);
    EXPECT_FLOAT_EQ(game::RaceProgressStrip::Progress(-5.f, 0.f, 10.f), 0.f);
    EXPECT_FLOAT_EQ(game::RaceProgressStrip::Progress(50.f, 0.f, 10.f), 1.f);
    EXPECT_FLOAT_EQ(game::RaceProgressStrip::Progress(3.f, 0.f, 0.f), 0.f);
}

TEST_F(RaceResultTest, TheBotFirstIsNamedOverTheLoseScreen) {
    // Lets the bot arrive at once, without waiting for it to run the last units.
    bot_->MoveToBoxing();
    EXPECT_EQ(First(), RaceFirst::Bot);
    TickSeconds(1.2f);
    ASSERT_TRUE(Manager().UiController()->UiLose->IsShow());
    EXPECT_TRUE(BannerShown());
    EXPECT_EQ(Banner(), BotMorphletRace::kBotFirst);
    EXPECT_FALSE(strip_->strip->activeInHierarchy());

    // The player's later arrival changes nothing.
    Runner().MoveToBoxing();
    TickSeconds(1.2f);
    EXPECT_EQ(First(), RaceFirst::Bot);
    EXPECT_EQ(Banner(), BotMorphletRace::kBotFirst);
}

TEST_F(RaceResultTest, ThePlayerFirstIsNamedByTheWinScreen) {
    Runner().MoveToBoxing();
    EXPECT_EQ(First(), RaceFirst::Player);
    Tick();
    EXPECT_TRUE(BannerShown());  // before the screen opens
    EXPECT_EQ(Banner(), BotMorphletRace::kPlayerFirst);
    bot_->MoveToBoxing();  // second across the line
    EXPECT_EQ(First(), RaceFirst::Player);
    // The win screen opens some time after the arrival, so frames are stepped until it shows, with
    // 400 as the upper limit.
    for (int frame = 0; frame < 400 && !Win().IsShow(); ++frame)
        Tick();
    ASSERT_TRUE(Win().IsShow());
    Tick();
    EXPECT_EQ(Win().txtTitle->text, BotMorphletRace::kPlayerFirst);
    EXPECT_FALSE(BannerShown());  // the heading says it
}

TEST_F(RaceResultTest, OneRacerDeadDecidesNothing) {
    Runner().Die();
    // The wait is kept short because the bot is only 4 units from the line and could otherwise
    // arrive and be first.
    TickSeconds(0.3f);
    EXPECT_EQ(First(), RaceFirst::None);
    EXPECT_FALSE(BannerShown());
}

}  // namespace
}  // namespace game_test
