/*
 * Follows an end-of-game reward through the booted game: shown in the popup, then earned with a
 * video, paid as coins, forfeited or merely confirmed. The popup's buttons are pressed as a player
 * would, and the outcome is read from the store: unlocked items, gold, the index of the current
 * reward and the progress towards it. Later tests check that the catalogue and reward list have an
 * icon for every item and that their JSON entries are read with fallbacks. Several tests loop over
 * rows within one boot, so they reset the stored state themselves before each row.
 */
#include <string>
#include <vector>

#include "ScreenLoopSupport.h"
#include "engine/ui/RectTransform.h"
#include "game/data/DataRewardEndGame.h"
#include "game/data/DataShopSkin.h"
#include "game/data/DataTexture.h"
#include "game/ui/PopupRateGame.h"
#include "game/ui/PopupShowRewards.h"
#include "game/ui/RewardIcon.h"

namespace game_test {
namespace {

using game::FullScreenAdKind;
using game::RewardEndGame;
using game::TypeDialogReward;
using game::TypeEquipment;

// Adds shortcuts to the booted game's own popup, icons and store, so these tests work on the
// shipped data and not on a hand-built scene.
class ScreenRewardTest : public ScreenLoopTest {
protected:
    // Goes through the controller, which ignores a reward while the popup is open; a test that
    // opens several has to close each one first. The frame afterwards lets the popup settle before
    // it is inspected.
    void Open(const RewardEndGame& reward, TypeDialogReward type) {
        Ui().OpenPopupReward(reward, type);
        Tick();
    }
    static const game::DataTexture& Icons() { return *Store().DataTexture; }
    static engine::Vector2 IconSize() { return RewardPopup().imgIcon->rectTransform()->sizeDelta(); }
};

// The fields are type, id, wins needed and coins paid instead: hat 1 is worth 300 coins to a
// player who already owns it, skin 6 is worth 400.
const RewardEndGame kHat{TypeEquipment::HAT, 1, 3, 300};
const RewardEndGame kSkin{TypeEquipment::SKIN, 6, 4, 400};

TEST_F(ScreenRewardTest, TheVideoGrantsAndEquipsTheItemAndMovesOnToTheNextReward) {
    Boot();
    VideoReady(true);
    // Starts at 4 and not at 0, so the 5 expected below proves a step forward from the stored
    // index.
    Store().SetCurrentIndexRewardEndGame(4);
    Open(kHat, TypeDialogReward::END_GAME);
    EXPECT_EQ(RewardPopup().imgIcon->sprite, Icons().GetIconHat(1));
    EXPECT_FALSE(Shown(RewardPopup().txtCoinReplace.Get()));
    EXPECT_TRUE(Shown(RewardPopup().btnVideo.Get()));
    EXPECT_TRUE(Shown(RewardPopup().btnClose.Get()));
    // The claim button belongs to items already granted; an end-of-game reward offers the video or
    // closing.
    EXPECT_FALSE(Shown(RewardPopup().btnClaim.Get()));

    const int gold = Gold();
    Press(RewardPopup().btnVideo.Get());
    // Pressing the button only starts the ad. The item is granted when GrantVideo reports the
    // reward.
    EXPECT_EQ(Shows(FullScreenAdKind::Rewarded), std::vector<std::string>{"video_reward_end_game"});
    GrantVideo();
    EXPECT_TRUE(Store().GetUnlockSkin(TypeEquipment::HAT, 1));
    EXPECT_EQ(Store().GetIdEquipSkin(TypeEquipment::HAT), 1);
    // The item was not owned yet, so its 300 replacement coins must not be paid on top of it.
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Store().GetCurrentIndexRewardEndGame(), 5);
    EXPECT_EQ(Store().GetProcessReceiveRewardEndGame(), 0);
    EXPECT_FALSE(RewardPopup().IsShow());
}

TEST_F(ScreenRewardTest, AnOwnedRewardIsShownAndPaidAsCoins) {
    struct Row {
        const char* name;
        bool ownedAtOpen;
    };
    // The item is checked when the popup opens and again when the reward arrives.
    const Row rows[] = {{"owned when opened", true}, {"obtained while the video played", false}};
    Boot();
    VideoReady(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Wipes the unlock and the reward index left by the previous row. Without it the second
        // row would start with the skin owned, and the index would not go from 0 to 1 again.
        engine::PlayerPrefs::DeleteAll();
        if (row.ownedAtOpen) Store().SetUnlockSkin(TypeEquipment::SKIN, kSkin.Id);
        Open(kSkin, TypeDialogReward::END_GAME);
        EXPECT_EQ(RewardPopup().imgIcon->sprite,
                  row.ownedAtOpen ? Icons().IconCoin : Icons().GetIconSkin(kSkin.Id));
        EXPECT_EQ(Shown(RewardPopup().txtCoinReplace.Get()), row.ownedAtOpen);
        if (row.ownedAtOpen) {
            EXPECT_EQ(RewardPopup().txtCoinReplace->text, "+400");
        }

        Press(RewardPopup().btnVideo.Get());
        // Unlocks the skin between the start of the video and its reward, after the popup has
        // already shown it as a skin. The second check has to notice this and pay coins.
        if (!row.ownedAtOpen) Store().SetUnlockSkin(TypeEquipment::SKIN, kSkin.Id);
        // Read only now, so the difference is the payment alone: 400 in both rows.
        const int gold = Gold();
        GrantVideo();
        EXPECT_EQ(Gold() - gold, 400);
        EXPECT_EQ(Store().GetCurrentIndexRewardEndGame(), 1);
        EXPECT_FALSE(RewardPopup().IsShow());
    }
}

// Two independent rules meet here. The remote flag decides whether closing moves the index from 2
// to 3 or leaves it, and the display level decides about the interstitial: none at 10, one at 11.
// In no row may closing unlock the hat.
TEST_F(ScreenRewardTest, ClosingForfeitsTheRewardOnlyWhileTheRemoteFlagSaysSo) {
    struct Row {
        const char* flag;
        int displayLevel;
        int indexAfter;
        std::vector<std::string> interstitials;
    };
    const Row rows[] = {
        {"true", 10, 3, {}},
        {"true", 11, 3, {"no_receive_reward"}},
        {"false", 10, 2, {}},
        {"false", 11, 2, {"no_receive_reward"}},
    };
    Boot();
    InterstitialReady(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.flag) + " at display level " + std::to_string(row.displayLevel));
        Remote("next_reward_end_game_user_lose_it", row.flag);
        // Ads recorded for the previous row would otherwise be counted in this one.
        mediation.shows.clear();
        Store().SetCurrentIndexRewardEndGame(2);
        Store().SetProcessReceiveRewardEndGame(0);  // reset by the win screen as the popup was due
        Manager().DataLevel().SetDisplayLevel(row.displayLevel);
        Open(kHat, TypeDialogReward::END_GAME);
        Press(RewardPopup().btnClose.Get());
        EXPECT_FALSE(RewardPopup().IsShow());
        EXPECT_EQ(Store().GetCurrentIndexRewardEndGame(), row.indexAfter);
        EXPECT_EQ(Store().GetProcessReceiveRewardEndGame(), 0);
        EXPECT_FALSE(Store().GetUnlockSkin(TypeEquipment::HAT, kHat.Id));
        EXPECT_EQ(Shows(FullScreenAdKind::Interstitial), row.interstitials);
    }
}

// With the lucky wheel type the popup only presents what the player already has. Although the hat
// is owned, no coin text may appear, no coins may be paid and the end-of-game index must stay at
// 0.
TEST_F(ScreenRewardTest, AGrantedItemIsOnlyConfirmedWithTheClaimButton) {
    Boot();
    Store().SetUnlockSkin(TypeEquipment::HAT, kHat.Id);  // granted by the opener
    const int gold = Gold();
    Open(kHat, TypeDialogReward::LUCKY_WHEEL);
    EXPECT_TRUE(Shown(RewardPopup().btnClaim.Get()));
    EXPECT_FALSE(Shown(RewardPopup().btnVideo.Get()));
    EXPECT_FALSE(Shown(RewardPopup().btnClose.Get()));
    EXPECT_FALSE(Shown(RewardPopup().txtCoinReplace.Get()));
    Press(RewardPopup().btnClaim.Get());
    EXPECT_FALSE(RewardPopup().IsShow());
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Store().GetCurrentIndexRewardEndGame(), 0);
}

TEST_F(ScreenRewardTest, ASkinIconIs320SquareOtherIconsTakeTheirSpritesSize) {
    struct Row {
        const char* name;
        RewardEndGame reward;
        bool owned;
        engine::Vector2 size;
    };
    Boot();
    // The coin's width stands for the native size of the hat as well, so both sprites have to be
    // square and equally large. The null test turns a missing coin icon into a failed assertion
    // instead of a crash.
    const float native = Icons().IconCoin ? Icons().IconCoin->rect.width : 0.f;
    ASSERT_GT(native, 0.f);
    // The size follows the reward's type and not the picture: an owned skin shows the coin, yet
    // still at 320 by 320.
    const Row rows[] = {
        {"skin", kSkin, false, {320.f, 320.f}},
        {"owned skin, coin icon", kSkin, true, {320.f, 320.f}},
        {"hat", kHat, false, {native, native}},
        {"owned hat, coin icon", kHat, true, {native, native}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        engine::PlayerPrefs::DeleteAll();
        if (row.owned) Store().SetUnlockSkin(row.reward.Type, row.reward.Id);
        Open(row.reward, TypeDialogReward::END_GAME);
        EXPECT_EQ(IconSize().x, row.size.x);
        EXPECT_EQ(IconSize().y, row.size.y);
        // Closes the popup so that the next row's reward is not dropped by the controller.
        RewardPopup().OnBackPressed();
    }
}

TEST_F(ScreenRewardTest, WithoutAVideoNothingIsRecordedAndThePopupStays) {
    Boot();
    Store().SetCurrentIndexRewardEndGame(2);
    Open(kHat, TypeDialogReward::END_GAME);
    // VideoReady was not called, so there is no ad to show: the player gets a message and can
    // still try again or close.
    Press(RewardPopup().btnVideo.Get());
    EXPECT_EQ(Message(), "No Video!");
    EXPECT_TRUE(RewardPopup().IsShow());
    EXPECT_EQ(Store().GetCurrentIndexRewardEndGame(), 2);
    EXPECT_FALSE(Store().GetUnlockSkin(TypeEquipment::HAT, kHat.Id));
}

TEST_F(ScreenRewardTest, TheStandAloneRewardBlockCountsAStepEachTimeItIsShown) {
    Boot();
    auto* popup = engine::FindObjectOfType<game::PopupShowRewards>(true);
    ASSERT_NE(popup, nullptr);
    // The two calls must add a single step, since the second finds the popup already open. One
    // step out of a goal of three gives the 33% expected below.
    popup->Show(true, true);
    popup->Show(true, true);  // a repeated show only raises it
    TickSeconds(1.1f);
    EXPECT_EQ(Store().GetProcessReceiveRewardEndGame(), 1);
    EXPECT_EQ(popup->txtProcessReward->text, "33%");
    const engine::SpritePtr icon = popup->iconReward->sprite;
    ASSERT_NE(icon, nullptr);
    // The icon takes its sprite's own width, as the non-skin icons in the reward popup do.
    EXPECT_EQ(popup->iconReward->rectTransform()->sizeDelta().x, icon->rect.width);
    popup->OnBackPressed();
    EXPECT_FALSE(popup->IsShow());

    // Its rating check only marks the prompt.
    Manager().DataLevel().SetDisplayLevel(2000);
    // Shown again after being closed, now at a high display level. The stored mark is set within
    // 0.6 s, but the rating prompt itself must stay hidden.
    popup->Show(true, true);
    TickSeconds(0.6f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("showRate", 0), 1);
    EXPECT_FALSE(game::PopupRateGame::Instance()->isShow());
}

}  // namespace
}  // namespace game_test

namespace game_test {
namespace {

// Every item the catalogue and the reward list name has its icon, so no screen shows an empty one.
TEST_F(ScreenRewardTest, EveryItemOfTheCatalogueAndOfTheRewardListHasAnIcon) {
    Boot();
    const game::DataTexture& icons = *Store().DataTexture;
    const game::DataShopSkin& catalogue = *Lobby().dataShopSkin;
    struct Row {
        TypeEquipment type;
        const std::vector<game::DataShop>* list;
    };
    // Pairs each catalogue list with the type its ids belong to, because the entries are looked up
    // by type and id together.
    const Row rows[] = {{TypeEquipment::SKIN, &catalogue.listDataShopSkins},
                        {TypeEquipment::PET, &catalogue.listDataShopPets},
                        {TypeEquipment::HAT, &catalogue.listDataShopHats},
                        {TypeEquipment::SKILL, &catalogue.listDataShopSkills}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(game::TypeEquipmentName(row.type)));
        EXPECT_FALSE(row.list->empty());
        // Wraps the entry as a reward with a goal of 1 and no coins; those two values only fill
        // the remaining fields.
        for (const game::DataShop& item : *row.list)
            EXPECT_NE(game::RewardIcon(icons, {row.type, item.idSkin, 1, 0}), nullptr) << item.idSkin;
    }
    const auto& rewards = Win().dataRewards->Datas;
    ASSERT_FALSE(rewards.empty());
    for (const RewardEndGame& reward : rewards) {
        EXPECT_NE(game::RewardIcon(icons, reward), nullptr)
            << game::TypeEquipmentName(reward.Type) << reward.Id;
        // A goal of 0 would count as reached before anything was won.
        EXPECT_GE(reward.NumberWin, 1);
    }
    EXPECT_NE(icons.IconCoin, nullptr);
    EXPECT_NE(icons.GetIconKey(true), nullptr);
    EXPECT_NE(icons.GetIconKey(false), nullptr);
}

}  // namespace
}  // namespace game_test

namespace game_test {
namespace {

// Needs no booted game, since the entries are parsed straight from text.
class ScreenRewardDataTest : public GameTest {};

TEST_F(ScreenRewardDataTest, CatalogueAndRewardEntriesReadTheirFormsAndFallBackOnBadValues) {
    using game::TypeUnlockSkin;
    struct UnlockRow {
        const char* json;
        TypeUnlockSkin flags;
        bool warns;
    };
    // The unlock ways are flags and may be written as a list of names, a number or a single name.
    // The number is taken as flags already combined, so 10 reads as SPIN and VIDEO. An unknown
    // name adds no flag and is logged.
    const UnlockRow unlocks[] = {
        {R"({"typeUnlock": ["COIN", "VIDEO"]})", TypeUnlockSkin::COIN | TypeUnlockSkin::VIDEO, false},
        {R"({"typeUnlock": 10})", TypeUnlockSkin::SPIN | TypeUnlockSkin::VIDEO, false},
        {R"({"typeUnlock": "SPIN"})", TypeUnlockSkin::SPIN, false},
        {R"({"typeUnlock": ["WHEEL"]})", TypeUnlockSkin::NONE, true},
    };
    for (const UnlockRow& row : unlocks) {
        SCOPED_TRACE(row.json);
        // The capture starts before parsing because the warning is logged while the entry is read,
        // and each row has its own.
        engine::Debug::StartCapture();
        const auto item = nlohmann::json::parse(row.json).get<game::DataShop>();
        EXPECT_EQ(item.typeUnlock, row.flags);
        EXPECT_EQ(engine::Debug::CapturedContains("unknown unlock type"), row.warns);
        engine::Debug::StopCapture();
    }

    struct RewardRow {
        const char* json;
        RewardEndGame read;
        bool warns;
    };
    // A type may be a name or a number, with 2 meaning HAT, and a missing coin amount reads as 0.
    // Bad values are replaced and logged: an unknown type becomes SKIN, id -2 becomes 0 and a goal
    // of 0 becomes 1.
    const RewardRow rewards[] = {
        {R"({"Type": "PET", "Id": 3, "NumberWin": 4, "NumberCoinReplace": 250})",
         {TypeEquipment::PET, 3, 4, 250},
         false},
        {R"({"Type": 2, "Id": 1, "NumberWin": 2})", {TypeEquipment::HAT, 1, 2, 0}, false},
        {R"({"Type": "CAPE", "Id": 1, "NumberWin": 2})", {TypeEquipment::SKIN, 1, 2, 0}, true},
        // A goal of no win would be reached on every win.
        {R"({"Type": "SKIN", "Id": -2, "NumberWin": 0})", {TypeEquipment::SKIN, 0, 1, 0}, true},
    };
    for (const RewardRow& row : rewards) {
        SCOPED_TRACE(row.json);
        engine::Debug::StartCapture();
        const auto reward = nlohmann::json::parse(row.json).get<RewardEndGame>();
        EXPECT_EQ(reward.Type, row.read.Type);
        EXPECT_EQ(reward.Id, row.read.Id);
        EXPECT_EQ(reward.NumberWin, row.read.NumberWin);
        EXPECT_EQ(reward.NumberCoinReplace, row.read.NumberCoinReplace);
        EXPECT_EQ(engine::Debug::CapturedContains("DataRewardEndGame"), row.warns);
        engine::Debug::StopCapture();
    }
}

}  // namespace
}  // namespace game_test
