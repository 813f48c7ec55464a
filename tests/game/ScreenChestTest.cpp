/*
 * Plays the chest popup as a player would: keys are handed out, chests pressed and rewarded videos
 * granted, then gold, keys, unlocks and visible buttons are read back. The fixture opens the popup
 * with a fixed prize, and the number of videos watched decides what a chest holds and which button
 * is offered, so the order of the steps matters. The last two tests cover the ways in: the lobby
 * offering the popup for three keys, and the pickup in a level that supplies them.
 */
#include <string>

#include "ScreenLoopSupport.h"
#include "engine/physics/Collider.h"
#include "game/data/DataRewardEndGame.h"
#include "game/flow/MetaReport.h"
#include "game/run/KeyPickup.h"
#include "game/run/MorphletCollider.h"
#include "game/ui/PopupChestKey.h"

namespace game_test {
namespace {

using game::ItemChest;
using game::PopupChestKey;
using game::TypeEquipment;

class ScreenChestTest : public ScreenLoopTest {
protected:
    static PopupChestKey& Popup() { return *Ui().PopupChestKey.Get(); }
    static ItemChest& Chest(size_t i) { return *Popup().listChest[i].Get(); }
    static int Keys() { return Store().GetKey(); }
    static int KeysShown() {
        // Counts the icons that are visible right now, so they all count as zero while the popup
        // is hidden.
        int n = 0;
        for (const auto& key : Popup().listObjKeys)
            n += key->activeInHierarchy() ? 1 : 0;
        return n;
    }
    // Opens the chest and answers what it paid in gold.
    int OpenChest(size_t i) {
        // The balance is read before the press, and Press runs two frames after the click, so the
        // difference holds what the click paid. A chest with a new prize answers 0.
        const int gold = Gold();
        Press(Chest(i).btnChest.Get());
        return Gold() - gold;
    }
    void Open(int keys) {
        // Sets the balance instead of adding to it, so keys left from an earlier step do not
        // count.
        Store().SetKey(keys);
        Ui().OpenPopupChestKey(prize);
        Tick();
    }
    void WatchVideo() {
        // The video has to be ready before the press, or there is nothing to show; only then can
        // the grant report its reward and its end.
        VideoReady(true);
        Press(Popup().btnVideo.Get());
        GrantVideo();
        Tick();
    }

    // Frames until another level scene has reported and its objects have started.
    void UntilNextLevel() {
        // The current level can be null while the next scene loads, so the loop waits for a
        // pointer that is both set and different, for 600 frames at most. The old pointer is only
        // compared, never dereferenced, because its object may be gone by then.
        const game::GameController* old = Manager().CurrentLevelManager();
        for (int i = 0;
             i < 600 && (Manager().CurrentLevelManager() == old || !Manager().CurrentLevelManager()); ++i)
            Tick();
        ASSERT_NE(Manager().CurrentLevelManager(), old);
        Tick(2);
    }

    game::RewardEndGame prize{TypeEquipment::PET, 5, 3, 450};
};

TEST_F(ScreenChestTest, BeforeAVideoEveryChestHoldsCoinsAndAnEmptyPurseOffersTheVideo) {
    Boot();
    Open(3);
    EXPECT_EQ(KeysShown(), 3);
    EXPECT_FALSE(Shown(Popup().btnVideo.Get()));
    EXPECT_FALSE(Shown(Popup().btnDone.Get()));
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const int paid = OpenChest(i);
        EXPECT_GE(paid, ItemChest::kCoinsMin);
        EXPECT_LE(paid, ItemChest::kCoinsMax);
        EXPECT_EQ(Chest(i).txtAmountCoin->text, "+" + std::to_string(paid));
        EXPECT_FALSE(Shown(Chest(i).btnChest.Get()));
        // One key per chest: starting from 3, the icons read 2, 1 and 0 after chests 0, 1 and 2.
        EXPECT_EQ(KeysShown(), 2 - int(i));
    }
    EXPECT_EQ(Keys(), 0);
    EXPECT_TRUE(Shown(Popup().btnVideo.Get()));
    // Three chests were opened and none held the prize, since no video has been watched yet.
    EXPECT_FALSE(Store().GetUnlockSkin(prize.Type, prize.Id));

    // No key left: the next chest stays shut and says so.
    const int gold = Gold();
    Press(Chest(3).btnChest.Get());
    EXPECT_EQ(Message(), PopupChestKey::kNotEnoughKey);
    EXPECT_EQ(Gold(), gold);
    EXPECT_TRUE(Shown(Chest(3).btnChest.Get()));
    // The refused press on the fourth chest is not counted as opened.
    EXPECT_EQ(game::MetaReport::ToJson()["chests"]["opened"], 3);
}

TEST_F(ScreenChestTest, TheFirstChestAfterAVideoHoldsThePrizeOrItsCoins) {
    for (const bool owned : {false, true}) {
        SCOPED_TRACE(owned ? "prize owned" : "prize new");
        Boot();
        if (owned) Store().SetUnlockSkin(prize.Type, prize.Id);
        const int index = Store().GetCurrentIndexRewardEndGame();
        // A single key, spent on the first chest, empties the purse and so brings up the video
        // button that WatchVideo presses.
        Open(1);
        OpenChest(0);
        WatchVideo();
        EXPECT_EQ(Shows(game::FullScreenAdKind::Rewarded).back(), "video_reward_chest_key");
        // The purse was empty, so all three keys come from the video.
        EXPECT_EQ(Keys(), 3);
        EXPECT_EQ(Popup().NumberWatchVideo, 1);
        EXPECT_FALSE(Shown(Popup().btnVideo.Get()));

        const int paid = OpenChest(1);
        EXPECT_TRUE(Popup().IsOpenPrize);
        EXPECT_TRUE(Store().GetUnlockSkin(prize.Type, prize.Id));
        // A new prize is unlocked and pays no gold; one already owned pays its replacement coins
        // instead. The icon shows in both cases, the amount only with coins.
        EXPECT_EQ(paid, owned ? prize.NumberCoinReplace : 0);
        EXPECT_EQ(Shown(Chest(1).txtAmountCoin.Get()), owned);
        EXPECT_TRUE(Shown(Chest(1).imgIconReward.Get()));
        EXPECT_EQ(Store().GetCurrentIndexRewardEndGame(), index + 1);
        // The two keys left open ordinary coin chests, and the reward index must not move again
        // for them.
        for (size_t i : {2u, 3u}) {
            const int coins = OpenChest(i);
            EXPECT_GE(coins, ItemChest::kCoinsMin);
            EXPECT_LE(coins, ItemChest::kCoinsMax);
        }
        EXPECT_EQ(Store().GetCurrentIndexRewardEndGame(), index + 1);  // advanced once
        // Rebuilds the fixture by hand so that the second round boots a fresh game. The SetUp
        // after the last round is matched by the TearDown that GoogleTest runs itself.
        TearDown();
        SetUp();
    }
}

// The button row always holds exactly one thing: the keys' hint, the video or DONE.
TEST_F(ScreenChestTest, AfterTheSecondVideoDoneReplacesTheVideoForGood) {
    // Joins the names of everything visible, so two widgets at once would read like "video done "
    // and fail the exact comparison.
    const auto row = [] {
        std::string shown;
        if (Popup().objHint->activeInHierarchy()) shown += "hint ";
        if (Shown(Popup().btnVideo.Get())) shown += "video ";
        if (Shown(Popup().btnDone.Get())) shown += "done ";
        return shown;
    };
    Boot();
    Open(1);
    EXPECT_EQ(row(), "hint ");
    OpenChest(0);
    EXPECT_EQ(row(), "video ");
    WatchVideo();
    EXPECT_EQ(row(), "hint ");
    for (size_t i = 1; i <= 3; ++i)
        OpenChest(i);
    ASSERT_TRUE(Shown(Popup().btnVideo.Get()));
    EXPECT_EQ(row(), "video ");
    WatchVideo();
    EXPECT_EQ(Popup().NumberWatchVideo, 2);
    // The second video alone does not bring DONE; it appears with the next chest opened, even
    // though two keys are still left then.
    EXPECT_FALSE(Shown(Popup().btnDone.Get()));
    EXPECT_EQ(row(), "hint ");
    for (size_t i = 4; i <= 6; ++i) {
        OpenChest(i);
        EXPECT_TRUE(Shown(Popup().btnDone.Get()));
        EXPECT_FALSE(Shown(Popup().btnVideo.Get()));
        EXPECT_EQ(row(), "done ");
    }
    EXPECT_EQ(Keys(), 0);
    EXPECT_FALSE(Shown(Popup().btnVideo.Get()));
}

TEST_F(ScreenChestTest, CloseForfeitsTheKeysLeftAndDoneKeepsThem) {
    Boot();
    Open(3);
    OpenChest(0);
    Press(Popup().btnClose.Get());
    EXPECT_FALSE(Popup().IsShow());
    // One of three keys was spent, and closing drops the other two.
    EXPECT_EQ(Keys(), 0);
    EXPECT_TRUE(Lobby().IsShow());

    Open(1);
    OpenChest(0);
    WatchVideo();
    for (size_t i = 1; i <= 3; ++i)
        OpenChest(i);
    WatchVideo();
    OpenChest(4);
    ASSERT_TRUE(Shown(Popup().btnDone.Get()));
    Press(Popup().btnDone.Get());
    EXPECT_FALSE(Popup().IsShow());
    // The second video gave three keys and chest 4 took one, so DONE leaves 2.
    EXPECT_EQ(Keys(), 2);
    EXPECT_TRUE(Lobby().IsShow());
}

TEST_F(ScreenChestTest, TheLobbyOpensTheChestsOncePerLevelWhenThreeKeysAreHeld) {
    Boot();
    EXPECT_FALSE(Popup().IsShow());
    // Set after booting, so the offer is made by the Show that follows and not during start-up.
    Store().SetKey(3);
    Lobby().Show(true, true);
    ASSERT_TRUE(Popup().IsShow());
    // The prize is the reward the win screen's progress heads for.
    const auto rewards = engine::DataAssets::Get<game::DataRewardEndGame>("DataRewardEndGame");
    EXPECT_EQ(Popup().reward.Id, rewards->Datas[0].Id);
    EXPECT_EQ(Popup().reward.Type, rewards->Datas[0].Type);
    // The handler is called directly because DONE is not on screen before the second video. The
    // keys stay at 3, so below only the once-per-level rule can keep the popup shut.
    Popup().OnClickDone();
    Tick();
    EXPECT_FALSE(Popup().IsShow());
    EXPECT_EQ(Keys(), 3);
    // Shown again for the same level: not offered a second time.
    Lobby().Show(true, true);
    EXPECT_FALSE(Popup().IsShow());
}

TEST_F(ScreenChestTest, ALevelGivesItsKeyToThePlayerOnceAndNeverToTheBot) {
    Boot();
    // The first two levels have no key; the third has.
    for (int level = 1; level <= 2; ++level) {
        EXPECT_EQ(game::KeyPickup::Active(), nullptr) << level;
        WinLevel();
        Press(Win().btnCollectGold.Get());
        UntilNextLevel();
    }
    game::KeyPickup* key = game::KeyPickup::Active();
    ASSERT_NE(key, nullptr);
    Manager().StartCurrentLevel();
    // The runner's trigger meets the key (the physics world's part is the engine's, tested there).
    auto* trigger = Runner().GetComponentInChildren<game::MorphletCollider>();
    ASSERT_NE(trigger, nullptr);
    engine::Collider* body = trigger->gameObject()->GetComponent<engine::Collider>();
    // The same runner and collider serve both cases, so the flag alone decides whether the key is
    // taken.
    Runner().IsBot = true;
    key->OnTriggerEnter(body);
    EXPECT_EQ(Keys(), 0);
    EXPECT_NE(game::KeyPickup::Active(), nullptr);
    Runner().IsBot = false;
    // Two contacts with no frame between them: the key has to refuse the second one itself, or the
    // count would be 2.
    key->OnTriggerEnter(body);
    key->OnTriggerEnter(body);
    EXPECT_EQ(game::KeyPickup::Active(), nullptr);
    EXPECT_EQ(Keys(), 1);
    EXPECT_TRUE(Manager().DataLevel().IsKeyCollected());
    // The flag must also be in the saved record, not just in memory.
    EXPECT_TRUE(engine::PlayerPrefs::GetString("DataLevel", "").find("\"isKeyCollected\":true") !=
                std::string::npos);

    // A retry of the same level offers no second key.
    Runner().Die();
    // Long enough for the pause after a death to pass, so that the lose screen and its retry
    // button are up.
    TickSeconds(1.6f);
    Press(Lose().btnRetry.Get());
    UntilNextLevel();
    EXPECT_EQ(game::KeyPickup::Active(), nullptr);
    EXPECT_EQ(Keys(), 1);
}

}  // namespace
}  // namespace game_test
