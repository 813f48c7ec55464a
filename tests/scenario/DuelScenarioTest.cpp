#include <algorithm>
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "ParamName.h"
#include "RunScenario.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/DuelArenaBuilder.h"
#include "game/content/FinishWallBuilder.h"
#include "game/duel/BossControll.h"
#include "game/duel/PieceWall.h"
#include "game/duel/ReachedMultiplier.h"
#include "game/duel/WallEndGame.h"
#include "game/pilot/AutoPilot.h"
#include "game/run/BaseEnemy.h"
#include "game/run/BotMorphletController.h"
#include "game/ui/UiController.h"
#include "game/ui/UiLose.h"
#include "game/ui/UiWin.h"

namespace run_scenario {
namespace {

// The end of a level as the autopilot plays it: the duel of a one-player level and the race of a
// two-player one.
class DuelScenarioTest : public RunScenario {
protected:
    static constexpr int kRaceLevel = 6;

    game::AutoPilot* Pilot(uint64_t seed) { return game::AutoPilot::Install(*finger_, {1.f, seed}); }

    static const game::LevelReportEntry* Entry(size_t i) {
        const auto& entries = game::LevelReport::Entries();
        return i < entries.size() ? &entries[i] : nullptr;
    }
    static bool Ended(size_t i) { return Entry(i) && Entry(i)->finished; }

    static bool BossDown() {
        const game::BossControll* boss = Level().Boss.Get();
        const game::BaseEnemy* model = boss ? boss->currentBoss.Get() : nullptr;
        if (!model || !model->animator) return false;
        const auto& log = model->animator->triggerLog();
        return std::any_of(log.begin(), log.end(), [](const auto& r) { return r.name == "Die"; });
    }

    static game::BotMorphletController& Bot() {
        return *dynamic_cast<game::BotMorphletController*>(Level().bot.Get());
    }
};

// As `morphlet --headless --autoplay --skill 1 --levels 1 --seed 1` plays: the pilot taps through the
// exchange, stops the force bar near its centre and throws the boss into the wall, where it comes
// to rest against the first block that holds.
TEST_F(DuelScenarioTest, APerfectPilotWinsTheDuelOfLevelOneAndTheBossRestsInTheWall) {
    BootGame();
    game::AutoPilot* pilot = Pilot(1);
    ASSERT_TRUE(TickUntil(BossDown, 90.f));
    EXPECT_GT(pilot->duel().taps(), 5);

    game::BossControll& boss = *Level().Boss;
    TickSeconds(0.5f);
    const float restZ = boss.transform()->position().z;
    TickSeconds(0.5f);
    EXPECT_NEAR(boss.transform()->position().z, restZ, 0.05f);
    EXPECT_LT(boss._rigidbody->velocity().magnitude(), 0.2f);

    const game::WallEndGame& wall = *Level().WallEndGame;
    ASSERT_EQ(int(wall.List_WallEndGame.size()), game::FinishWallLayout::kBlocks);
    int solid = -1;
    for (int i = 0; i < int(wall.List_WallEndGame.size()) && solid < 0; ++i)
        if (!wall.List_WallEndGame[size_t(i)]->collider()->isTrigger()) solid = i;
    ASSERT_GT(solid, 0);
    const float solidZ = wall.List_WallEndGame[size_t(solid)]->transform()->position().z;
    EXPECT_GT(restZ, wall.List_WallEndGame[0]->transform()->position().z);
    EXPECT_LT(restZ, solidZ);
    EXPECT_GT(restZ, solidZ - game::FinishWallLayout::kSpacing);

    ASSERT_TRUE(TickUntil([] { return game::LevelReport::FinishedLevels() >= 1; }, 60.f));
    const nlohmann::ordered_json entry = game::LevelReport::FinishedLevelsJson().at(0);
    EXPECT_EQ(entry["result"], "win");
    EXPECT_EQ(entry["players"], 1);
    EXPECT_EQ(entry["deaths"], 0);
    ASSERT_TRUE(entry["force"].is_number());
    const double force = entry["force"].get<double>();
    EXPECT_GE(force, 0.0);
    EXPECT_LE(force, 1.0);
    // The boss went as far as the force lets it: blocks up to ⌊f·n⌋ gave way.
    EXPECT_EQ(solid, std::min(int(force * game::FinishWallLayout::kBlocks) + 1,
                              game::FinishWallLayout::kBlocks - 1));
}

// The blow's payoff: the multiplier the video pays shows big on its own for a good moment before the
// win screen fades in, and the win screen repeats it beside the video's coins.
TEST_F(DuelScenarioTest, TheBlowsMultiplierShowsAloneBeforeTheWinScreenRepeatsIt) {
    BootGame();
    Pilot(1);
    game::UiController& ui = *Manager().UiController();
    game::ReachedMultiplier& reached = *ui.ReachedMultiplier;
    game::UiWin& win = *ui.UiWin;
    ASSERT_TRUE(TickUntil([&] { return reached.IsShown(); }, 90.f));
    const std::string shown = reached.label->text;
    const float start = engine::Time::time;
    // Alone: the win screen, open or not, draws nothing yet.
    ASSERT_TRUE(TickUntil(
        [&] {
            const bool winVisible = win.IsShow() && win.group->alpha > 0.f;
            if (!winVisible) {
                EXPECT_TRUE(reached.IsShown());
            }
            return winVisible;
        },
        10.f));
    EXPECT_GE(engine::Time::time - start, 1.5f);
    ASSERT_TRUE(TickUntil([&] { return win.group->alpha >= 1.f && win.group->interactable; }, 1.f));
    EXPECT_FALSE(reached.IsShown());
    EXPECT_EQ(win.txtRatio->text, shown);
    EXPECT_EQ(shown, fmt::format("x{0:.1f}", win.ratioBonus));
    EXPECT_EQ(win.txtCoinBonus->text, fmt::format("+{0}", win.BonusGold()));
}

struct RaceCase {
    int level;
    uint64_t seed;
};
void PrintTo(const RaceCase& c, std::ostream* os) {
    *os << "level" << c.level << "_seed" << c.seed;
}

class DuelRaceScenarioTest : public DuelScenarioTest, public ::testing::WithParamInterface<RaceCase> {};

// A race run out, whoever wins it: the loser stands on the runner-up spot when the level ends.
TEST_P(DuelRaceScenarioTest, ARaceEndsWithAResultAndTheLoserOnTheRunnerUpSpot) {
    const RaceCase c = GetParam();
    engine::Random::InitState(c.seed);
    StoreLevel(c.level);
    BootGame();
    ASSERT_EQ(Level().numberPlayer, 2);
    const float firstPads = Sections().front()->LootParent->transform()->position().z;
    Pilot(c.seed);
    float botFurthest = 0.f;
    ASSERT_TRUE(TickUntil(
        [&] {
            if (Level().bot && !Level().isEndGame)  // before either racer is placed at the end
                botFurthest = std::max(botFurthest, Bot().transform()->position().z);
            return Ended(0);
        },
        120.f));
    const std::string result = Entry(0)->result;
    ASSERT_TRUE(result == "win" || result == "lose") << result;
    EXPECT_EQ(Entry(0)->deaths, 0);
    const engine::Vector3 runnerUp = Level().vitriso2->position();
    const game::MorphletController& loser = result == "win" ? Bot() : Runner();
    EXPECT_EQ(loser.transform()->position(), runnerUp);
    EXPECT_GT(botFurthest, firstPads);  // the bot raced
    EXPECT_FALSE(Entry(0)->force.has_value());
}

// The seeds are picked so that the two races go different ways (the player wins the first).
INSTANTIATE_TEST_SUITE_P(Races, DuelRaceScenarioTest, ::testing::Values(RaceCase{6, 1}, RaceCase{10, 8}),
                         test_support::ReadableParamName());

// The bot gets a head start to the finish: the player loses the race, is sent to the runner-up
// spot, and the pilot retries the level from the lose screen.
TEST_F(DuelScenarioTest, AfterARaceLostToTheBotThePilotRetries) {
    StoreLevel(kRaceLevel);
    BootGame();
    Pilot(1);
    ASSERT_TRUE(TickUntil([] { return State() == game::GameState::IN_GAME; }, 10.f));
    const float winZ = Level().PositionWin->position().z - game::DuelArenaLayout::kDuelSpotZ;
    Bot().GetComponent<engine::Rigidbody>()->Teleport({Bot().transform()->position().x, 0.f, winZ - 3.f});
    ASSERT_TRUE(TickUntil([] { return Ended(0); }, 10.f));

    EXPECT_EQ(Entry(0)->result, "lose");
    EXPECT_EQ(Entry(0)->deaths, 0);
    EXPECT_EQ(Runner().transform()->position(), Level().vitriso2->position());
    EXPECT_EQ(Bot().transform()->position(), Level().PositionWin->position());
    EXPECT_TRUE(Manager().UiController()->UiLose->IsShow());

    ASSERT_TRUE(TickUntil([] { return Entry(1) != nullptr; }, 20.f));
    EXPECT_EQ(Entry(1)->display_level, kRaceLevel);
    EXPECT_EQ(Entry(1)->players, 2);
    ASSERT_TRUE(TickUntil([] { return Ended(1); }, 120.f));
    const std::string again = Entry(1)->result;
    EXPECT_TRUE(again == "win" || again == "lose") << again;
}

// A level left after a death never reached its duel: a loss, and no force in the report.
TEST_F(DuelScenarioTest, ALevelLeftAfterADeathReportsALossWithoutForce) {
    BootGame();
    game::AutoPilot::Install(*finger_, {0.f, 3});
    ASSERT_TRUE(TickUntil([] { return game::LevelReport::FinishedLevels() >= 1; }, 120.f));
    const nlohmann::ordered_json entry = game::LevelReport::FinishedLevelsJson().at(0);
    EXPECT_GE(entry["deaths"].get<int>(), 1);
    EXPECT_EQ(entry["result"], "lose");
    EXPECT_TRUE(entry["force"].is_null());
}

}  // namespace
}  // namespace run_scenario
