#include "LoopScenario.h"
#include "game/ui/PopupRateGame.h"

namespace run_scenario {
namespace {

class LoopWinTest : public LoopScenario {};

// As `morphlet --headless --autoplay --levels 5 --seed 1 --data-dir DIR` on an empty folder, then
// started again on DIR.
TEST_F(LoopWinTest, FiveLevelsWonAdvanceTheStoredRecordAndASecondRunGoesOnFromThere) {
    BootGame();
    int gold = 0;
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(Ui().UiMainLobby->txtCurentLevel->text, "LEVEL " + std::to_string(level));
        const int before = Store().GetGold();
        WinLevel();
        if (HasFatalFailure()) return;
        // Paid once: the plain coins, or the video's multiple of them.
        const int paid = Store().GetGold() - before;
        EXPECT_GE(paid, game::Constants::GOLD_WIN);
        gold += paid;
    }
    EXPECT_EQ(pilot_.collects() + pilot_.videoCollects(), 5);
    EXPECT_EQ(pilot_.videoCollects(), 5);  // a video was always there to be shown
    EXPECT_EQ(RewardedShows(), 5 + pilot_.rewardsTaken());
    // The rating prompt came with the fifth win and was answered.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("showRate", 0), 1);
    EXPECT_FALSE(game::PopupRateGame::Instance()->isShow());
    EXPECT_EQ(Manager().DataLevel().DisplayLevel(), 6);
    const std::string record = engine::PlayerPrefs::GetString(game::Helper::DataLevel, "");
    EXPECT_NE(record.find("\"displayLevel\":6"), std::string::npos) << record;
    EXPECT_EQ(Store().GetGold(), gold);

    Restart();
    BootGame();
    EXPECT_EQ(Manager().DataLevel().DisplayLevel(), 6);
    EXPECT_EQ(Store().GetGold(), gold);
    EXPECT_TRUE(TickUntil([] { return LobbyReady(); }, 10.f));
    EXPECT_EQ(Ui().UiMainLobby->txtCurentLevel->text, "LEVEL 6");
}

// The first reward needs three wins: the third win's claim popup is taken by video over the win
// screen, and the item is the player's.
TEST_F(LoopWinTest, TheThirdWinsRewardIsTakenByVideo) {
    BootGame();
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        WinLevel();
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(pilot_.rewardsTaken(), 1);
    EXPECT_EQ(Store().GetCurrentIndexRewardEndGame(), 1);
    EXPECT_EQ(Store().GetProcessReceiveRewardEndGame(), 0);
    const auto& first = Ui().UiWin->dataRewards->Datas.front();
    EXPECT_TRUE(Store().GetUnlockSkin(first.Type, first.Id));
}

}  // namespace
}  // namespace run_scenario
