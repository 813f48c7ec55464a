#include <string>
#include <vector>

#include "ScreenLoopSupport.h"
#include "engine/input/KeyCode.h"
#include "game/ui/WaitingCanvas.h"
#include "platform/headless/ScriptedInput.h"

namespace game_test {
namespace {

using game::FullScreenAdKind;
using game::GameState;
using game::TypeDialogReward;

// Escape as the window sends it, and a phone's back button too (both arrive as Escape).
class ScreenBackKeyTest : public ScreenLoopTest {
protected:
    void SetUp() override {
        ScreenLoopTest::SetUp();
        engine_->Module<engine::InputModule>()->SetBackend(&keys_);
    }
    void TearDown() override {
        engine_->Module<engine::InputModule>()->SetBackend(nullptr);
        ScreenLoopTest::TearDown();
    }
    void Back() {
        keys_.Key(engine::KeyCode::Escape, true);
        Tick();
        keys_.Key(engine::KeyCode::Escape, false);
        Tick();
    }

    platform::ScriptedInput keys_;
};

TEST_F(ScreenBackKeyTest, BackAnswersTheRewardPopupAsItsVisibleButtonWould) {
    struct Row {
        const char* name;
        TypeDialogReward type;
        int indexAfter;  // the reward entry after the answer
    };
    // END_GAME: "no thanks", so the reward is forfeited and the index moves on; a gift is claimed.
    const Row rows[] = {{"end of game", TypeDialogReward::END_GAME, 1},
                        {"gift", TypeDialogReward::LUCKY_WHEEL, 0}};
    Boot();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Store().SetCurrentIndexRewardEndGame(0);
        Ui().OpenPopupReward({game::TypeEquipment::HAT, 1, 3, 300}, row.type);
        Tick();
        ASSERT_TRUE(RewardPopup().IsShow());
        Back();
        EXPECT_FALSE(RewardPopup().IsShow());
        EXPECT_TRUE(Lobby().IsShow());  // only the front-most screen closes
        EXPECT_EQ(Store().GetCurrentIndexRewardEndGame(), row.indexAfter);
    }
    // Nothing left that closes on back: the lobby stays.
    Back();
    EXPECT_TRUE(Lobby().IsShow());
    EXPECT_EQ(State(), GameState::LOBBY);
}

TEST_F(ScreenBackKeyTest, BackClosesTheFrontMessageFirstThenRetriesFromTheLoseScreen) {
    Boot();
    VideoReady(false);
    InterstitialReady(false);
    Lobby().OnClickBtnPlay();
    DieInRun();
    ASSERT_TRUE(Lose().IsShow());
    Press(Lose().btnSkipLevel.Get());
    ASSERT_EQ(Message(), "No Video!");

    Back();
    EXPECT_EQ(Message(), "");
    EXPECT_TRUE(Lose().IsShow());

    // The waiting overlay blocks the screens behind it, the back key included.
    game::WaitingCanvas::Instance()->Show();
    Back();
    EXPECT_TRUE(Lose().IsShow());
    game::WaitingCanvas::Instance()->Hide();

    InterstitialReady(true);
    Back();
    EXPECT_FALSE(Lose().IsShow());
    EXPECT_EQ(Shows(FullScreenAdKind::Interstitial), std::vector<std::string>{"end_game_lose"});
    UntilLobby();
    EXPECT_EQ(State(), GameState::LOBBY);
    EXPECT_EQ(Manager().DataLevel().DisplayLevel(), 1);
}

}  // namespace
}  // namespace game_test
