#include "RunScenario.h"
#include "game/flow/MetaReport.h"
#include "game/flow/PlayerDataManager.h"
#include "game/pilot/AutoPilot.h"

namespace run_scenario {
namespace {

class RunAutopilotTest : public RunScenario {
protected:
    bool PlayLevels(int levels, float seconds) {
        return TickUntil([&] { return game::LevelReport::FinishedLevels() >= levels; }, seconds);
    }
};

// As `morphlet --headless --autoplay --skill 1 --levels 1 --seed 1` plays on an empty data folder.
TEST_F(RunAutopilotTest, APerfectPilotReachesTheFinishOfLevelOneWithoutDying) {
    BootGame();
    game::AutoPilot* pilot = game::AutoPilot::Install(*finger_, {1.f, 1});
    ASSERT_TRUE(PlayLevels(1, 120.f));
    const nlohmann::ordered_json entry = game::LevelReport::FinishedLevelsJson().at(0);
    EXPECT_EQ(entry["reached_finish"], true);
    EXPECT_EQ(entry["deaths"], 0);
    EXPECT_EQ(entry["display_level"], 1);
    EXPECT_EQ(entry["build_index"], 5);
    EXPECT_EQ(entry["players"], 1);
    EXPECT_GE(entry["coins"].get<int>(), 0);
    EXPECT_GT(entry["sim_seconds"].get<double>(), 10.0);
    EXPECT_GT(entry["frames"].get<int>(), 600);
    EXPECT_EQ(pilot->playPresses(), 1);     // through the play button, once nothing covered it
    EXPECT_EQ(pilot->sectionsChosen(), 2);  // level 1 has two sections
    EXPECT_EQ(pilot->passingChoices(), 2);
    // A level counts once it is left: the win screen has paid and the next level waits.
    EXPECT_EQ(Manager().GameStateController()->CurrentGameState(), game::GameState::LOBBY);
    EXPECT_EQ(Manager().DataLevel().DisplayLevel(), 2);
    EXPECT_GT(entry["gold_after"].get<int>(), 0);
}

// Through the win screens, the rating prompt after the fifth win and a two-player level.
TEST_F(RunAutopilotTest, APerfectPilotWinsLevelAfterLevel) {
    BootGame();
    // Two keys from earlier play: the third, on level 3, opens the chests.
    Manager().PlayerDataManager()->SetKey(2);
    game::AutoPilot* pilot = game::AutoPilot::Install(*finger_, {1.f, 3});
    engine::Debug::StartCapture();
    ASSERT_TRUE(PlayLevels(6, 400.f));
    EXPECT_FALSE(engine::Debug::CapturedContains("no end screen came up"));
    EXPECT_GE(pilot->screens().collects() + pilot->screens().videoCollects(), 5);
    const nlohmann::ordered_json levels = game::LevelReport::FinishedLevelsJson();
    EXPECT_EQ(levels[5]["players"], 2);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(levels[size_t(i)]["display_level"], i + 1);
        EXPECT_EQ(levels[size_t(i)]["build_index"], 5 + i);
        EXPECT_EQ(levels[size_t(i)]["reached_finish"], true);
        EXPECT_EQ(levels[size_t(i)]["deaths"], 0);
    }
    // Between the levels: the free spin at the first lobby, the key of level 3 (the only one of
    // these levels that has one), and the chests opened in the lobby after the third key.
    const nlohmann::ordered_json meta = game::MetaReport::ToJson();
    EXPECT_EQ(meta["wheel"]["free"], 1);
    EXPECT_EQ(pilot->lobby().wheelVisits(), 1);
    EXPECT_EQ(meta["chests"]["keys"], 1);
    EXPECT_GE(meta["chests"]["opened"].get<int>(), 3);
}

// A pilot that always picks a wrong pad dies at the first trap; the level ends there in the report
// and is played again. (Level 2: the first section of level 1 passes on every pad.)
TEST_F(RunAutopilotTest, AHopelessPilotDiesAndRetriesTheSameLevel) {
    StoreLevel(2);
    BootGame();
    game::AutoPilot* pilot = game::AutoPilot::Install(*finger_, {0.f, 3});
    ASSERT_TRUE(PlayLevels(2, 120.f));
    const nlohmann::ordered_json levels = game::LevelReport::FinishedLevelsJson();
    for (const auto& level : levels) {
        EXPECT_EQ(level["reached_finish"], false);
        EXPECT_EQ(level["deaths"], 1);
        EXPECT_EQ(level["display_level"], 2);
    }
    EXPECT_EQ(pilot->passingChoices(), 0);
}

// Over seeds, a pilot of skill 0.5 picks a passing pad about half of the time.
TEST_F(RunAutopilotTest, TheSkillIsTheChanceOfAPassingPad) {
    BootGame();
    game::AutoPilot* pilot = game::AutoPilot::Install(*finger_, {0.5f, 11});
    ASSERT_TRUE(PlayLevels(8, 600.f));
    ASSERT_GE(pilot->sectionsChosen(), 10);
    const double share = double(pilot->passingChoices()) / double(pilot->sectionsChosen());
    EXPECT_GT(share, 0.25);
    EXPECT_LT(share, 0.75);
}

// A lobby whose play button never answers: the pilot does not wait there for ever but loads the
// level again once nothing has moved on for its stall limit.
TEST_F(RunAutopilotTest, APilotStuckOnAScreenLoadsTheLevelAgain) {
    SpendTodaysSpins();  // nothing else in the lobby to move on to
    BootGame();
    game::AutoPilot::Install(*finger_, {1.f, 1});
    Manager().UiController()->UiMainLobby->BtnPlay()->interactable = false;
    TickSeconds(game::AutoPilot::kStallLimit - 5.f);
    EXPECT_FALSE(Manager().IsLevelLoading());
    EXPECT_EQ(State(), game::GameState::LOBBY);
    EXPECT_TRUE(TickUntil([] { return Manager().IsLevelLoading(); }, 10.f));
}

}  // namespace
}  // namespace run_scenario
