/*
 * Checks the lobby and the top bar of the booted game: the level caption, the visible buttons, the
 * save warning, the play button, the gold counter, the key display and the gift box. Changes go in
 * through saved values, the player's wallet or a press; frames then run and the widgets are read
 * back. The lobby object lives on between steps, so tests that alter stored data hide and show it
 * again before reading it. Gift outcomes are made repeatable by seeding the shared random
 * generator right before the reward is granted.
 */
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ScreenLoopSupport.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/DataTexture.h"
#include "game/ui/WaitingCanvas.h"

namespace game_test {
namespace {

using game::FullScreenAdKind;
using game::TypeDialogReward;
using game::TypeEquipment;

class ScreenLobbyTest : public ScreenLoopTest {
protected:
    // Needs plain digits: std::stoi would read "1,000" as 1, and it throws when the text does not
    // start with a number.
    static int TopGoldShown() { return std::stoi(Top().txtGold->text); }
    static int FilledSlots(const std::vector<engine::Handle<engine::Image>>& slots) {
        int n = 0;
        // A slot counts as filled by its sprite, not by being visible.
        for (const auto& slot : slots)
            n += slot->sprite == Store().DataTexture->GetIconKey(true) ? 1 : 0;
        return n;
    }
    static float KeyPanelY() { return Top().objKey->anchoredPosition().y; }
    // A seed whose first draw of 0..99 is (not) below 80: the gift's first roll.
    static uint64_t SeedDrawing(bool item) {
        // Tries seeds in turn until the first roll falls on the wanted side of the threshold: with
        // 80, a roll of 85 is an item and 79 is coins. The roll that found the seed has already
        // been consumed, so the caller must seed again before using it.
        for (uint64_t seed = 1;; ++seed) {
            engine::Random::InitState(seed);
            if ((engine::Random::Range(0, 100) >= game::UiMainLobby::kGiftSkinOrHatFrom) == item) return seed;
        }
    }
    static void OwnAll(const std::vector<game::DataShop>& list, TypeEquipment type) {
        for (const game::DataShop& item : list)
            Store().SetUnlockSkin(type, item.idSkin);
    }
};

TEST_F(ScreenLobbyTest, TheLobbyShowsTheLevelAboutToBePlayedAndOnlyButtonsThatLeadSomewhere) {
    Boot();
    EXPECT_EQ(Lobby().txtCurentLevel->text, "LEVEL 1");
    struct Row {
        const char* name;
        const engine::Component* button;
        bool shown;
    };
    // The top bar has a settings button too, and it must stay hidden while the lobby shows its
    // own.
    const Row rows[] = {
        {"play", Lobby().btnHide.Get(), true},          {"gift", Lobby().btnGift.Get(), true},
        {"wheel", Lobby().btnLuckySpin.Get(), true},    {"character shop", Lobby().btnSkin.Get(), true},
        {"purchase shop", Lobby().btnShop.Get(), true}, {"no ads", Lobby().btnNoAds.Get(), true},
        {"settings", Lobby().btnSetting.Get(), true},   {"top bar settings", Top().btnSetting.Get(), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.button, nullptr);
        EXPECT_EQ(Shown(row.button), row.shown);
    }

    EXPECT_FALSE(Shown(Lobby().txtNotSaved.Get())) << "the save works";

    Manager().DataLevel().SetDisplayLevel(7);
    // Hidden first so that the next Show is a real opening and not a repeat, and the caption picks
    // up the new level.
    Lobby().Show(false, true);
    Lobby().Show(true, true);
    EXPECT_EQ(Lobby().txtCurentLevel->text, "LEVEL 7");
}

TEST_F(ScreenLobbyTest, ASaveThatCannotBeWrittenIsNamedInTheLobby) {
    // A file where the save's folder should be: the store cannot open, whoever runs the test.
    const std::string blocker = (std::filesystem::temp_directory_path() / "morphlet-not-a-folder").string();
    // The temporary stream is closed at the end of this statement, so the file is on disk before
    // the store is opened.
    std::ofstream(blocker) << "x";
    // The order matters: the working store is closed, the new one is opened under a path whose
    // parent is a plain file, and only then is that file removed. Booting comes last, so the game
    // starts with the failed store.
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::Open(blocker + "/prefs.db");
    std::filesystem::remove(blocker);
    Boot();
    ASSERT_NE(Lobby().txtNotSaved.Get(), nullptr);
    EXPECT_TRUE(Shown(Lobby().txtNotSaved.Get()));
    EXPECT_EQ(Lobby().txtNotSaved->text, "Progress is not being saved");
}

TEST_F(ScreenLobbyTest, PlayStartsOnlyALoadedLevel) {
    Boot();
    // Starts a reload, which leaves no current level until the new scene reports; the assertion
    // makes sure the test is inside that gap.
    Manager().LoadLevel();
    ASSERT_EQ(Manager().CurrentLevelManager(), nullptr);
    // Called directly, because Press would run two frames and the level might finish loading in
    // them.
    Lobby().OnClickBtnPlay();
    EXPECT_TRUE(Lobby().IsShow());
    EXPECT_EQ(State(), game::GameState::LOBBY);
    UntilLobby();
    Press(Lobby().BtnPlay());
    EXPECT_EQ(State(), game::GameState::IN_GAME);
    EXPECT_FALSE(Lobby().IsShow());
}

TEST_F(ScreenLobbyTest, TheGoldCountsUpFromTheNumberOnDisplay) {
    // Written before booting, so 100 is the balance the counter starts with.
    engine::PlayerPrefs::SetInt("GOLD", 100);
    Boot();
    EXPECT_EQ(Top().txtGold->text, "100");

    // The first change after start-up counts from the balance shown then, not from 0.
    Manager().Profile()->AddGold(100, "test");
    Tick();
    // One frame into the count from 100 to 200, the number must lie in between; a count starting
    // at 0 would fall below 100.
    EXPECT_GE(TopGoldShown(), 100);
    EXPECT_LT(TopGoldShown(), 200);
    EXPECT_GT(Top().transCoin->localScale().x, 1.f);  // the coin pulses
    TickSeconds(0.1f);
    const int midway = TopGoldShown();
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 200);

    // A second change during the count-up carries on from where the counter stands.
    Manager().Profile()->AddGold(100, "test");
    // The target is now 100 + 100 + 100 = 300. Comparing each frame with the one before catches a
    // counter that jumps back to an earlier balance when the second change arrives.
    int last = midway;
    for (int i = 0; i < 20; ++i) {
        Tick();
        EXPECT_GE(TopGoldShown(), last);
        last = TopGoldShown();
    }
    EXPECT_EQ(Top().txtGold->text, "300");
    EXPECT_EQ(Top().tmpCoin, 300);
    EXPECT_FLOAT_EQ(Top().transCoin->localScale().x, 1.f);
}

TEST_F(ScreenLobbyTest, KeySlotsShowAtMostThreeCollectedKeys) {
    Boot();
    struct Row {
        int keys;
        int filled;
    };
    // The last row holds more keys than can be shown: five keys still fill three slots.
    const Row rows[] = {{0, 0}, {1, 1}, {3, 3}, {5, 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.keys);
        Store().SetKey(row.keys);
        // The lobby refreshes its slots when it opens, while the top bar is refreshed by the
        // explicit call below.
        Lobby().Show(false, true);
        Lobby().Show(true, true);
        Top().UpdateLayoutKey(false);
        EXPECT_EQ(FilledSlots(Lobby().listImgKeys), row.filled);
        EXPECT_EQ(FilledSlots(Top().listImgKeys), row.filled);
    }
}

TEST_F(ScreenLobbyTest, TheKeyPanelSlidesInOnlyWhenTheWalletAnnouncesAKey) {
    Boot();
    EXPECT_EQ(KeyPanelY(), game::UiTop::kKeyPanelHiddenY);
    Manager().Profile()->AddKey(3, "test");  // announced by no one
    TickSeconds(1.f);
    EXPECT_EQ(KeyPanelY(), game::UiTop::kKeyPanelHiddenY);
    EXPECT_EQ(FilledSlots(Top().listImgKeys), 0);

    // The wallet now holds 3 + 1 = 4 keys. The slots are filled at once, capped at three, before
    // the panel has had a frame to move.
    Manager().Profile()->AddKey(1, "test");
    EXPECT_EQ(FilledSlots(Top().listImgKeys), 3);
    // The checks fall 1.05, 1.95 and 3.15 seconds after the key: the panel is in, still in, and
    // out again. Half a unit of tolerance absorbs the end of the movement.
    TickSeconds(1.05f);
    EXPECT_NEAR(KeyPanelY(), game::UiTop::kKeyPanelShownY, 0.5f);
    TickSeconds(0.9f);
    EXPECT_NEAR(KeyPanelY(), game::UiTop::kKeyPanelShownY, 0.5f);  // held for a second
    TickSeconds(1.2f);
    EXPECT_NEAR(KeyPanelY(), game::UiTop::kKeyPanelHiddenY, 0.5f);
}

TEST_F(ScreenLobbyTest, TheGiftBoxPaysCoinsOrOneItemInFive) {
    enum class Owned { Nothing, Skins, SkinsAndHats };
    enum class Paid { Coins, Skin, Hat };
    struct Row {
        const char* name;
        bool itemDraw;
        Owned owned;
        Paid paid;
    };
    // An item draw falls back step by step: a skin while one can be given, then a hat, then coins.
    const Row rows[] = {
        {"a coin draw", false, Owned::Nothing, Paid::Coins},
        {"an item draw", true, Owned::Nothing, Paid::Skin},
        {"an item draw with every skin taken", true, Owned::Skins, Paid::Hat},
        {"an item draw with everything taken", true, Owned::SkinsAndHats, Paid::Coins},
    };
    Boot();
    VideoReady(true);
    const game::DataShopSkin& catalogue = *Lobby().dataShopSkin;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Wipes the unlocks, the gold and the stored gift time, so no row depends on the one
        // before. Hiding and showing the lobby then brings the gift button back.
        engine::PlayerPrefs::DeleteAll();
        // Any ownership beyond Nothing includes the skins, so the SkinsAndHats row passes both
        // conditions.
        if (row.owned != Owned::Nothing) OwnAll(catalogue.listDataShopSkins, TypeEquipment::SKIN);
        if (row.owned == Owned::SkinsAndHats) OwnAll(catalogue.listDataShopHats, TypeEquipment::HAT);
        Lobby().Show(false, true);
        Lobby().Show(true, true);
        ASSERT_TRUE(Shown(Lobby().btnGift.Get()));

        Press(Lobby().btnGift.Get());
        EXPECT_EQ(Shows(FullScreenAdKind::Rewarded).back(), "video_reward_gift_box");
        // The video was ready, so no waiting overlay comes up.
        EXPECT_FALSE(game::WaitingCanvas::Instance()->isShow());
        const int gold = Gold();
        const uint64_t seed = SeedDrawing(row.itemDraw);
        // Seeds again right before the grant: the search has used up the first roll, and any draw
        // in between would shift the sequence and change the outcome.
        engine::Random::InitState(seed);
        GrantVideo();
        Tick();

        EXPECT_FALSE(Shown(Lobby().btnGift.Get()));
        EXPECT_FALSE(engine::PlayerPrefs::GetString("TimeLoginOpenGift", "").empty());
        if (row.paid == Paid::Coins) {
            EXPECT_GE(Gold() - gold, 200);
            EXPECT_LE(Gold() - gold, 999);
            EXPECT_FALSE(RewardPopup().IsShow());
            // Coins are paid without a popup, so the item checks below do not apply.
            continue;
        }
        EXPECT_EQ(Gold(), gold);
        ASSERT_TRUE(RewardPopup().IsShow());
        const game::RewardEndGame& gift = RewardPopup().reward;
        EXPECT_EQ(gift.Type, row.paid == Paid::Skin ? TypeEquipment::SKIN : TypeEquipment::HAT);
        EXPECT_EQ(RewardPopup().typeDialogReward, TypeDialogReward::LUCKY_WHEEL);
        EXPECT_TRUE(Store().GetUnlockSkin(gift.Type, gift.Id));
        // The item is already unlocked and equipped here, before the claim button is pressed.
        EXPECT_EQ(Store().GetIdEquipSkin(gift.Type), gift.Id);
        // Shown as the item, not as coins: it was not owned when the popup opened.
        EXPECT_NE(RewardPopup().imgIcon->sprite, Store().DataTexture->IconCoin);
        // Closes the popup so that the next row can reach the lobby's buttons.
        Press(RewardPopup().btnClaim.Get());
    }

    // The lobby shown again brings the gift back.
    Lobby().Show(false, true);
    Lobby().Show(true, true);
    EXPECT_TRUE(Shown(Lobby().btnGift.Get()));
}

TEST_F(ScreenLobbyTest, TheGiftDrawsOnlyUnownedItemsNotKeptForTheWheel) {
    Boot();
    const game::DataShopSkin& catalogue = *Lobby().dataShopSkin;
    struct Row {
        const char* name;
        const std::vector<game::DataShop>* list;
        TypeEquipment type;
        // A pointer to the draw method lets one loop test both GetIdSkin and GetIdHat.
        int (game::UiMainLobby::*draw)() const;
    };
    const Row rows[] = {
        {"skins", &catalogue.listDataShopSkins, TypeEquipment::SKIN, &game::UiMainLobby::GetIdSkin},
        {"hats", &catalogue.listDataShopHats, TypeEquipment::HAT, &game::UiMainLobby::GetIdHat},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_GE(row.list->size(), 3u);
        const int owned = row.list->front().idSkin;
        Store().SetUnlockSkin(row.type, owned);
        // Built from the catalogue itself: everything except the item just unlocked and those
        // flagged for the wheel.
        std::set<int> allowed;
        for (const game::DataShop& item : *row.list)
            if (item.idSkin != owned && !game::HasFlag(item.typeUnlock, game::TypeUnlockSkin::SPIN))
                allowed.insert(item.idSkin);
        std::set<int> drawn;
        // Enough draws to meet every allowed id. With ten ids and even odds, the chance of missing
        // a given one is 0.9 to the power of 300, about 2 in 10^14. Comparing the sets then proves
        // both that nothing forbidden is drawn and that nothing allowed is left out.
        for (int i = 0; i < 300; ++i)
            drawn.insert((Lobby().*row.draw)());
        EXPECT_EQ(drawn, allowed);

        OwnAll(*row.list, row.type);
        // With the whole list owned there is nothing to draw, and -1 says so.
        EXPECT_EQ((Lobby().*row.draw)(), -1);
    }
}

TEST_F(ScreenLobbyTest, AGiftWithoutAVideoPaysNothingAndKeepsTheButton) {
    Boot();
    const int gold = Gold();
    // No video was made ready in this test, so the press leads to the waiting overlay and not to a
    // show.
    Press(Lobby().btnGift.Get());
    EXPECT_TRUE(game::WaitingCanvas::Instance()->isShow());
    // A little over two seconds, after which the overlay has given way to the message.
    TickSeconds(2.1f);
    EXPECT_FALSE(game::WaitingCanvas::Instance()->isShow());
    EXPECT_EQ(Message(), "No Video!");
    EXPECT_EQ(Gold(), gold);
    EXPECT_TRUE(Shown(Lobby().btnGift.Get()));
}

}  // namespace
}  // namespace game_test
