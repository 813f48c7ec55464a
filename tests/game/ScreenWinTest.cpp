/*
 * Checks the win screen: the gold it pays, the video bonus, the progress towards the next reward,
 * and the popups that follow a win. The fixture's OpenWin starts a level from the lobby and opens
 * the win screen directly with a chosen amount, so no level has to be played through. Taps, video
 * rewards and passing time then drive the screen, and gold, stored counters and visible popups are
 * compared with the expected values. Tests with several rows boot once and mostly return to the
 * lobby between rows, so stored state carries over unless a row sets it again.
 */
#include <string>
#include <vector>

#include "ScreenLoopSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/PopupRateGame.h"

namespace game_test {
namespace {

using game::FullScreenAdKind;
using game::UiWin;

class ScreenWinTest : public ScreenLoopTest {
protected:
    // From the lobby: play, then the win screen with `gold`.
    void OpenWin(int gold) {
        // Calls the handler itself instead of tapping the button, so the event system plays no
        // part in getting here.
        Lobby().OnClickBtnPlay();
        Ui().OpenUiWin(gold);
        Tick();
    }
};

TEST_F(ScreenWinTest, TheVideoRatioFollowsTheForceAndPaysOnTheGold) {
    struct Row {
        float force;
        int tenths;
        int paidFor150;
    };
    // Ratios are held in whole tenths, so the payment is exact: 150 × 52 / 10 = 780. In these rows
    // the tenths go up to the next even number even when they are already even, as 20 becoming 22
    // shows.
    const Row rows[] = {
        {1.f, 52, 780},    // 5.1 raised to 5.2
        {0.5f, 36, 540},   // 3.5 raised to 3.6
        {0.02f, 22, 330},  // 2.0 raised to 2.2
        {0.f, 20, 300},    // 1.9 raised to 2.0
    };
    Boot();
    VideoReady(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.force);
        EXPECT_EQ(UiWin::RatioTenthsForForce(row.force), row.tenths);
        // The bar is stopped before the screen opens, because the ratio and the bonus text are
        // read right after the opening.
        StopForceBarAt(row.force);
        OpenWin(150);
        EXPECT_FLOAT_EQ(Win().ratioBonus, float(row.tenths) / 10.f);
        EXPECT_EQ(Win().txtCoin->text, "COLLECT 150");
        EXPECT_EQ(Win().txtCoinBonus->text, "+" + std::to_string(row.paidFor150));

        const int before = Gold();
        Press(Win().btnX3Coin.Get());
        EXPECT_EQ(Shows(FullScreenAdKind::Rewarded).back(), "video_x3_gold_end_game");
        GrantVideo();
        // The bonus replaces the plain gold and is not added to it: at full force the wallet grows
        // by 780, not by 930.
        EXPECT_EQ(Gold() - before, row.paidFor150);
        EXPECT_FALSE(Shown(Win().btnX3Coin.Get()));
        // COLLECT is not pressed here, as the granted video leads back to the lobby by itself.
        UntilLobby();
    }
}

TEST_F(ScreenWinTest, OnARaceTheRatioIsThreeWhateverTheBarHolds) {
    Boot();
    // Full force would give 5.2, so a ratio of 3 can only come from the race. The bonus is then
    // 150 × 3 = 450.
    StopForceBarAt(1.f);
    Level().numberPlayer = 2;
    OpenWin(150);
    EXPECT_FLOAT_EQ(Win().ratioBonus, 3.f);
    EXPECT_EQ(Win().txtCoinBonus->text, "+450");
}

TEST_F(ScreenWinTest, TheWinPaysOnceWhateverIsPressedAfterwards) {
    enum class Tap { Collect, Video };
    struct Row {
        const char* name;
        std::vector<Tap> taps;
        int paid;
        std::vector<std::string> interstitials;
    };
    // Whichever tap comes first decides the payment. Collecting pays the plain 150 and shows an
    // interstitial; the video pays 150 × 3.6 = 540 and shows none.
    const Row rows[] = {
        {"collect twice", {Tap::Collect, Tap::Collect}, 150, {"end_game_win"}},
        {"collect, then the video", {Tap::Collect, Tap::Video}, 150, {"end_game_win"}},
        {"the video, then collect", {Tap::Video, Tap::Collect}, 540, {}},
    };
    Boot();
    VideoReady(true);
    InterstitialReady(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The list of shown ads would otherwise still hold those of the previous row.
        mediation.shows.clear();
        StopForceBarAt(0.5f);
        OpenWin(150);
        const int before = Gold();
        for (Tap tap : row.taps) {
            if (tap == Tap::Collect) {
                // Click is used instead of Press because the second tap may be refused, and Press
                // would report that as a failure.
                events_->Click(Win().btnCollectGold.Get());
            } else if (events_->Click(Win().btnX3Coin.Get())) {
                Tick(2);
                // A reward is granted only if the newest ad is a rewarded one. After a collect the
                // newest is the interstitial, and there is nothing to grant.
                if (!mediation.shows.empty() && mediation.shows.back().kind == FullScreenAdKind::Rewarded)
                    GrantVideo();
            }
            Tick(2);
        }
        TickSeconds(0.6f);
        EXPECT_EQ(Gold() - before, row.paid);
        EXPECT_FALSE(Win().IsShow());
        EXPECT_EQ(Shows(FullScreenAdKind::Interstitial), row.interstitials);
        // The loading may or may not be over by now, so both states are accepted.
        EXPECT_TRUE(Manager().IsLevelLoading() || Lobby().IsShow());
        UntilLobby();
    }
}

TEST_F(ScreenWinTest, ThreeWinsFillTheProgressAndTheClaimPopupOpensASecondAfterTheThird) {
    // The first reward of the list needs three wins.
    Boot();
    ASSERT_EQ(Win().dataRewards->Datas.front().NumberWin, 3);
    struct Row {
        std::string percent;
        int counted;
        bool popup;
    };
    // The percentages are cut, not rounded: 2 of 3 wins is 66%. The third win puts the stored
    // count back to 0 while the label still shows 100%.
    const Row rows[] = {{"33%", 1, false}, {"66%", 2, false}, {"100%", 0, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.percent);
        OpenWin(100);
        EXPECT_EQ(Store().GetProcessReceiveRewardEndGame(), row.counted);
        // The count is stored as soon as the screen opens, but the popup waits for one second. The
        // two waits, 0.95 s and then 0.1 s, check it just before and just after that moment.
        TickSeconds(0.95f);
        EXPECT_FALSE(RewardPopup().IsShow());
        TickSeconds(0.1f);
        EXPECT_EQ(Win().txtProcessReward->text, row.percent);
        EXPECT_EQ(RewardPopup().IsShow(), row.popup);
        if (row.popup) {
            EXPECT_EQ(RewardPopup().reward.Type, game::TypeEquipment::SKIN);
            EXPECT_EQ(RewardPopup().reward.Id, Win().dataRewards->Datas.front().Id);
            EXPECT_EQ(RewardPopup().typeDialogReward, game::TypeDialogReward::END_GAME);
            EXPECT_EQ(Store().GetCurrentIndexRewardEndGame(), 0);  // until the popup moves it on
            Press(RewardPopup().btnClose.Get());
            EXPECT_EQ(Store().GetCurrentIndexRewardEndGame(), 1);
        }
        Press(Win().btnCollectGold.Get());
        UntilLobby();
    }

    // The next reward also needs three wins; its first counts down from the 100 % on display.
    OpenWin(100);
    // A few frames in, the number is still on its way from 100 to 33. stoi stops at the percent
    // sign.
    Tick(6);
    const int shown = std::stoi(Win().txtProcessReward->text);
    EXPECT_GT(shown, 33);
    EXPECT_LT(shown, 100);
    TickSeconds(1.f);
    EXPECT_EQ(Win().txtProcessReward->text, "33%");
}

TEST_F(ScreenWinTest, ARewardReachedJustBeforeAQuickCollectStillOpensItsPopup) {
    Boot();
    // Two of the three wins are already counted, so the next win reaches the reward.
    Store().SetProcessReceiveRewardEndGame(2);
    OpenWin(100);
    Press(Win().btnCollectGold.Get());
    UntilLobby();
    // The popup is due a second after the win, and the win screen has already been left by then.
    // Closing that screen must not cancel it.
    TickSeconds(1.f);
    EXPECT_TRUE(RewardPopup().IsShow());
}

// COLLECT between 0.5 and 1 s: the popup opens at 1 s, and the next level's lobby comes after it.
TEST_F(ScreenWinTest, AClaimPopupOpenedBeforeTheLobbyReturnsStaysInFrontUntilAnswered) {
    Boot();
    Store().SetProcessReceiveRewardEndGame(2);
    OpenWin(100);
    TickSeconds(0.7f);
    Press(Win().btnCollectGold.Get());
    UntilLobby();
    ASSERT_TRUE(RewardPopup().IsShow());
    EXPECT_TRUE(engine::Canvas::DrawnInFrontOf(*RewardPopup().gameObject(), *Lobby().gameObject()));

    // A tap on PLAY lands on the popup, and the level does not start under it.
    engine::Button* play = Lobby().BtnPlay();
    auto* playRect = dynamic_cast<engine::RectTransform*>(play->transform());
    const engine::GameObject* hit = events_->RaycastObject(playRect->ScreenCenter());
    // Climbs from the object hit to its parents and ends either at the popup or at null, so a hit
    // on any child of the popup counts as a hit on it.
    for (; hit && hit != RewardPopup().gameObject(); hit = hit->parent()) {
    }
    EXPECT_EQ(hit, RewardPopup().gameObject());
    // This call goes past the raycast, so the lobby itself has to refuse to start while the popup
    // is open.
    Lobby().OnClickBtnPlay();
    Tick();
    EXPECT_EQ(State(), game::GameState::LOBBY);
    EXPECT_TRUE(Lobby().IsShow());

    Press(RewardPopup().btnClose.Get());
    EXPECT_FALSE(RewardPopup().IsShow());
    Press(play);
    EXPECT_EQ(State(), game::GameState::IN_GAME);
}

TEST_F(ScreenWinTest, TheRatingPromptIsOfferedOnceFromItsLevel) {
    struct Row {
        const char* name;
        bool neverOffered;  // "showRate" cleared before this win
        int displayLevel;
        int counted;  // wins already counted towards the first reward (three needed)
        bool offered;
    };
    // The order matters. The second row finds "showRate" still 0 from the first and sets it by
    // being offered; the third finds it set and stays quiet. The last clears it again, but 2 + 1
    // wins reach the reward, whose popup takes precedence.
    const Row rows[] = {
        {"below the level", true, 4, 0, false},
        {"at the level", false, 5, 0, true},
        {"once offered", false, 6, 0, false},
        {"on a win that reaches a reward", true, 7, 2, false},
    };
    Boot();
    game::PopupRateGame* popup = game::PopupRateGame::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isShow());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.neverOffered) engine::PlayerPrefs::SetInt("showRate", 0);
        Manager().DataLevel().SetDisplayLevel(row.displayLevel);
        Store().SetProcessReceiveRewardEndGame(row.counted);
        OpenWin(100);
        // The prompt is due half a second after the win, between these two waits.
        TickSeconds(0.45f);
        EXPECT_FALSE(popup->isShow());
        TickSeconds(0.1f);
        EXPECT_EQ(popup->isShow(), row.offered);
        // The flag is set only by a real offer. On the last row it stays 0, so a win that reaches
        // a reward does not use up the one prompt.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("showRate", 0), row.offered || !row.neverOffered ? 1 : 0);
        if (popup->isShow()) {
            popup->ChooseStar(3);
            popup->Hide();
        }
        Press(Win().btnCollectGold.Get());
        UntilLobby();
        // Only the last row reaches a reward, so only there can this popup be open.
        if (RewardPopup().IsShow()) RewardPopup().OnClickBtnClose();
    }
}

TEST_F(ScreenWinTest, WithoutAVideoTheMessageShowsAndNothingIsPaid) {
    struct Row {
        bool online;
        const char* message;
    };
    // No video is made ready in this test, so the rows differ only in the connection, which
    // decides the message.
    const Row rows[] = {{true, "No Video!"}, {false, "No Internet!"}};
    Boot();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        online = row.online;
        OpenWin(150);
        const int before = Gold();
        Press(Win().btnX3Coin.Get());
        EXPECT_EQ(Message(), row.message);
        EXPECT_EQ(Gold(), before);
        // The screen stays open and COLLECT can still be used, so the player can take the plain
        // gold after a failed video.
        EXPECT_TRUE(Win().IsShow());
        EXPECT_TRUE(Win().btnCollectGold->IsInteractable());
        game::PopupDialogCanvas::Instance()->Hide();
    }
    online = true;
}

}  // namespace
}  // namespace game_test
