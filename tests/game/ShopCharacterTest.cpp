// The character shop as a player uses it: opened from the lobby, items unlocked by coins and videos,
// equipped and taken off, pets previewed, pages and tabs turned.
#include <string>

#include "ScreenLoopSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/input/Touch.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollSnap.h"
#include "game/data/DataTexture.h"
#include "game/run/PetController.h"
#include "game/run/SkinCharacterController.h"
#include "game/ui/ItemPet.h"
#include "game/ui/ItemSkin.h"
#include "game/ui/ShopCharacter.h"
#include "game/ui/TabContentPet.h"
#include "game/ui/TabContentSkin.h"
#include "game/ui/WinProgress.h"

namespace game_test {
namespace {

using game::TypeButtonBehavior;
using game::TypeEquipment;

class ShopCharacterTest : public ScreenLoopTest {
protected:
    void OpenShop() {
        Boot();
        Press(Lobby().btnSkin.Get());
        ASSERT_TRUE(Shop().IsShow());
    }
    // Owned and equipped in the store, as an earlier session left it.
    static void OwnBeforeBoot(TypeEquipment type, int id) {
        engine::PlayerPrefs::SetInt(game::PlayerDataManager::ItemKey("DataTypeSkin", type, id), 1);
        engine::PlayerPrefs::SetInt(game::PlayerDataManager::KindKey("DataEquipSkin", type), id);
    }
    static game::ShopCharacter& Shop() { return *Ui().ShopCharater.Get(); }
    static game::TabContentSkin& SkinTab() {
        return *dynamic_cast<game::TabContentSkin*>(Shop().listContents[0].Get());
    }
    static game::TabContentPet& PetTab() {
        return *dynamic_cast<game::TabContentPet*>(Shop().listContents[1].Get());
    }
    // The cell of catalogue entry `index`.
    static game::ItemSkin& SkinCell(int index) { return *SkinTab().listItems[size_t(index)].Get(); }
    static game::ItemPet& PetCell(int index) { return *PetTab().listItems[size_t(index)].Get(); }
    static int PreviewSkin() { return Shop().SkinCharacterController()->ShownSkin(); }
    static game::PetController* ShownPreviewPet() {
        for (const auto& [id, pet] : Shop().dictObjPets)
            if (pet.Get() && pet->gameObject()->activeSelf()) return pet.Get();
        return nullptr;
    }
    static int ActionsOf(const game::PetController& pet) {
        int n = 0;
        for (const auto& record : pet.Animator()->triggerLog())
            n += record.name == "Action" ? 1 : 0;
        return n;
    }
    static int CurrentDot() {
        for (size_t i = 0; i < Shop().listObjTabBottom.size(); ++i)
            if (Shop().listObjTabBottom[i]->IsCurrent()) return int(i);
        return -1;
    }
    void PressBehaviour(game::ItemSkinShop& cell, TypeButtonBehavior behaviour) {
        engine::Button* button = cell.ShownButton(behaviour);
        ASSERT_NE(button, nullptr) << "button " << int(behaviour) << " is hidden";
        Press(button);
    }
    // A drag from right to left across the tab's view turns to the next page.
    void SwipeLeft(game::TabEquipmentCharacter& tab) {
        auto* view = dynamic_cast<engine::RectTransform*>(tab.scrollViewController->transform());
        const engine::Vector2 c = view->ScreenCenter();
        const float reach = view->ScreenRect().width * 0.35f;
        const engine::Vector2 from = c + engine::Vector2{reach, 0.f}, to = c - engine::Vector2{reach, 0.f};
        constexpr int kFrames = 8;
        events_->InjectPointer(0, from, engine::TouchPhase::Began);
        Tick();
        for (int i = 1; i <= kFrames; ++i) {
            events_->InjectPointer(0, from + (to - from) * (float(i) / kFrames), engine::TouchPhase::Moved);
            Tick();
        }
        events_->InjectPointer(0, to, engine::TouchPhase::Ended);
        TickSeconds(0.6f);
    }
};

TEST_F(ShopCharacterTest, TheLobbyOpensTheShopOnTheSkinTabWithTheEquippedSkinOnThePreview) {
    OpenShop();
    EXPECT_EQ(Shop().ActiveTab(), 0);
    EXPECT_EQ(Store().GetIdEquipSkin(TypeEquipment::SKIN), 0);  // stored on the first start
    EXPECT_EQ(PreviewSkin(), 0);
    EXPECT_EQ(CurrentDot(), 0);
    EXPECT_TRUE(Shown(Shop().listObjTabBottom[8].Get()));  // nine pages of skins
    EXPECT_FALSE(Shown(Shop().listObjTabBottom[9].Get()));
    EXPECT_EQ(Shows(game::FullScreenAdKind::Interstitial).size(), 0u);  // none was ready
    // Every cell wears its item's own picture.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(SkinCell(i).icon->sprite, Store().DataTexture->GetIconSkin(i)) << i;
}

// Skin 0 is the look a new player starts in: owned from the first start, so its cell offers no
// price (a "0" coin button once) and the lobby's gift box never draws it as a prize.
TEST_F(ShopCharacterTest, AFreshSaveOwnsSkinZeroSoItIsNeitherSoldNorGiven) {
    OpenShop();
    EXPECT_TRUE(Store().GetUnlockSkin(TypeEquipment::SKIN, 0));
    EXPECT_NE(SkinCell(0).ShownButton(TypeButtonBehavior::REMOVE), nullptr);
    EXPECT_EQ(SkinCell(0).ShownButton(TypeButtonBehavior::UNLOCK_BY_COIN), nullptr);
    for (int i = 0; i < 300; ++i)
        ASSERT_NE(Lobby().GetIdSkin(), 0) << "draw " << i;
}

// An item the win screen gives and the shop never sells says how many wins it takes, counted
// from the reward now in progress through the rewards offered before it.
TEST_F(ShopCharacterTest, AWonItemShowsTheWinsItTakesInPlaceOfAPrice) {
    // Skin 2 is the first win reward (3 wins), skin 6 the fifth (3 + 3 + 4 + 4 + 4 wins).
    Boot();
    Store().SetProcessReceiveRewardEndGame(1);
    Press(Lobby().btnSkin.Get());
    ASSERT_TRUE(Shop().IsShow());
    struct Case {
        int cell;
        const char* caption;
    };
    for (const Case& c : {Case{2, "WINS 1/3"}, Case{6, "WINS 1/18"}}) {
        SCOPED_TRACE(c.cell);
        game::ItemSkin& won = SkinCell(c.cell);
        EXPECT_TRUE(won.objWin->activeInHierarchy());
        EXPECT_EQ(won.txtWin->text, c.caption);
        for (int b = 0; b < game::kTypeButtonBehaviorCount; ++b)
            EXPECT_EQ(won.ShownButton(TypeButtonBehavior(b)), nullptr) << b;
    }
    EXPECT_FALSE(SkinCell(1).objWin->activeInHierarchy());  // sold for coins
    // Once won it is an owned item like any other.
    Store().SetUnlockSkin(TypeEquipment::SKIN, 2);
    SkinCell(2).Init(SkinCell(2).dataShop);
    EXPECT_FALSE(SkinCell(2).objWin->activeInHierarchy());
}

TEST(WinProgressTest, CountsFromTheRewardInProgressRoundTheListAndLeavesOutItemsNeverGiven) {
    using game::RewardEndGame;
    game::DataRewardEndGame rewards;
    rewards.Datas = {RewardEndGame{TypeEquipment::SKIN, 2, 3, 0}, RewardEndGame{TypeEquipment::PET, 1, 0, 0},
                     RewardEndGame{TypeEquipment::SKIN, 6, 4, 0}};
    struct Case {
        int index, process, id;
        TypeEquipment type;
        int done, needed;  // needed 0: not among the rewards
    };
    const Case cases[] = {
        {0, 2, 2, TypeEquipment::SKIN, 2, 3},
        {0, 2, 1, TypeEquipment::PET, 2, 4},   // a reward of no wins still takes one
        {2, 1, 2, TypeEquipment::SKIN, 1, 7},  // round the end of the list
        {7, 0, 6, TypeEquipment::SKIN, 0, 8},  // a stored index past the list counts from the first
        {0, 9, 2, TypeEquipment::SKIN, 2, 3},  // never shown as done before the win that gives it
        {0, 0, 2, TypeEquipment::PET, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.index << " id " << c.id);
        const auto progress = game::WinProgress::Towards(rewards, c.index, c.process, c.type, c.id);
        ASSERT_EQ(progress.has_value(), c.needed > 0);
        if (!progress) continue;
        EXPECT_EQ(progress->done, c.done);
        EXPECT_EQ(progress->needed, c.needed);
    }
}

TEST_F(ShopCharacterTest, CoinsBuyAndEquipAnItemOnlyWhenTheWalletPays) {
    OpenShop();
    game::ItemSkin& blue = SkinCell(1);  // 500 coins
    ASSERT_EQ(blue.txtCoin->text, "500");

    Store().SetGold(499);
    PressBehaviour(blue, TypeButtonBehavior::UNLOCK_BY_COIN);
    EXPECT_TRUE(Shop().objNotEnoughtGold->activeInHierarchy());
    EXPECT_EQ(Shop().objNotEnoughtGold->transform()->parent(), blue.transform());
    EXPECT_FALSE(Store().GetUnlockSkin(TypeEquipment::SKIN, 1));
    EXPECT_EQ(Gold(), 499);
    TickSeconds(1.5f);
    EXPECT_FALSE(Shop().objNotEnoughtGold->activeInHierarchy());  // the notice goes by itself

    Store().SetGold(700);
    PressBehaviour(blue, TypeButtonBehavior::UNLOCK_BY_COIN);
    EXPECT_EQ(Gold(), 200);
    EXPECT_TRUE(Store().GetUnlockSkin(TypeEquipment::SKIN, 1));
    EXPECT_EQ(Store().GetIdEquipSkin(TypeEquipment::SKIN), 1);
    EXPECT_EQ(PreviewSkin(), 1);
    EXPECT_NE(blue.ShownButton(TypeButtonBehavior::REMOVE), nullptr);
    EXPECT_EQ(blue.Background()->sprite, Store().DataTexture->ListSprBgItemShops[1]);
}

TEST_F(ShopCharacterTest, AnItemSoldForCoinsOrVideosLosesBothButtonsOncePaid) {
    OpenShop();
    game::ItemSkin& both = SkinCell(5);  // 625 coins or 4 videos
    EXPECT_NE(both.ShownButton(TypeButtonBehavior::UNLOCK_BY_COIN), nullptr);
    EXPECT_NE(both.ShownButton(TypeButtonBehavior::UNLOCK_BY_VIDEO), nullptr);
    EXPECT_EQ(both.txtVideo->text, "0/4");
    Store().SetGold(625);
    PressBehaviour(both, TypeButtonBehavior::UNLOCK_BY_COIN);
    EXPECT_EQ(both.ShownButton(TypeButtonBehavior::UNLOCK_BY_COIN), nullptr);
    EXPECT_EQ(both.ShownButton(TypeButtonBehavior::UNLOCK_BY_VIDEO), nullptr);
    EXPECT_EQ(Gold(), 0);
}

TEST_F(ShopCharacterTest, TheThirdOfThreeVideosUnlocksAndEquipsTheSkin) {
    OpenShop();
    game::ItemSkin& item = SkinCell(3);  // 625 coins or 3 videos
    VideoReady(true);
    for (int watched = 0; watched < 3; ++watched) {
        SCOPED_TRACE(watched);
        EXPECT_EQ(item.txtVideo->text, std::to_string(watched) + "/3");
        EXPECT_FALSE(Store().GetUnlockSkin(TypeEquipment::SKIN, 3));
        PressBehaviour(item, TypeButtonBehavior::UNLOCK_BY_VIDEO);
        Tick(2);
        GrantVideo();
        Tick(2);
        EXPECT_EQ(Store().GetNumberWatchVideoSkin(TypeEquipment::SKIN, 3), watched + 1);
        EXPECT_EQ(PreviewSkin(), 3);
    }
    EXPECT_TRUE(Store().GetUnlockSkin(TypeEquipment::SKIN, 3));
    EXPECT_EQ(Store().GetIdEquipSkin(TypeEquipment::SKIN), 3);
    EXPECT_NE(item.ShownButton(TypeButtonBehavior::REMOVE), nullptr);
    EXPECT_EQ(Shows(game::FullScreenAdKind::Rewarded), std::vector<std::string>(3, "video_shop_skin"));
}

TEST_F(ShopCharacterTest, RemovingTheSkinShowsTheDefaultLookWithNothingStored) {
    OwnBeforeBoot(TypeEquipment::SKIN, 3);
    OpenShop();
    EXPECT_EQ(PreviewSkin(), 3);
    PressBehaviour(SkinCell(3), TypeButtonBehavior::REMOVE);
    EXPECT_EQ(Store().GetIdEquipSkin(TypeEquipment::SKIN), -1);
    EXPECT_EQ(PreviewSkin(), 0);
    EXPECT_NE(SkinCell(3).ShownButton(TypeButtonBehavior::USE), nullptr);
    PressBehaviour(SkinCell(3), TypeButtonBehavior::USE);
    EXPECT_EQ(Store().GetIdEquipSkin(TypeEquipment::SKIN), 3);
    EXPECT_EQ(PreviewSkin(), 3);
}

TEST_F(ShopCharacterTest, PetsArePreviewedOnATapAndTakenOffWithNoPetLeft) {
    OpenShop();
    Press(Shop().listTabsTop[1]->btnTab.Get());
    ASSERT_EQ(Shop().ActiveTab(), 1);
    EXPECT_EQ(ShownPreviewPet(), nullptr);
    Press(PetCell(2).btnView.Get());  // preview, not bought
    ASSERT_NE(ShownPreviewPet(), nullptr);
    EXPECT_EQ(ShownPreviewPet()->Id(), 2);
    EXPECT_EQ(Store().GetIdEquipSkin(TypeEquipment::PET), -1);

    Store().SetGold(800);
    PressBehaviour(PetCell(0), TypeButtonBehavior::UNLOCK_BY_COIN);
    EXPECT_EQ(ShownPreviewPet()->Id(), 0);
    EXPECT_EQ(Store().GetIdEquipSkin(TypeEquipment::PET), 0);
    PressBehaviour(PetCell(0), TypeButtonBehavior::REMOVE);
    EXPECT_EQ(Store().GetIdEquipSkin(TypeEquipment::PET), -1);
    EXPECT_EQ(ShownPreviewPet(), nullptr);
}

TEST_F(ShopCharacterTest, ReopeningShowsTheEquippedPetAndRestartsItsActionTimer) {
    OwnBeforeBoot(TypeEquipment::PET, 4);
    OpenShop();
    // Made on the first show, with the template's visibility, and no timer yet.
    ASSERT_NE(ShownPreviewPet(), nullptr);
    game::PetController& pet = *ShownPreviewPet();
    Press(Shop().btnBack.Get());
    Press(Lobby().btnSkin.Get());
    ASSERT_EQ(ShownPreviewPet(), &pet);  // the same preview pet, kept hidden meanwhile
    pet.Animator()->ClearTriggerLog();
    TickSeconds(9.8f);
    EXPECT_EQ(ActionsOf(pet), 0);
    TickSeconds(0.4f);
    EXPECT_EQ(ActionsOf(pet), 1);
    TickSeconds(5.f);
    EXPECT_EQ(ActionsOf(pet), 2);
}

TEST_F(ShopCharacterTest, SwitchingTabsBringsBackTheFirstPageAndItsDot) {
    OpenShop();
    SwipeLeft(SkinTab());
    EXPECT_EQ(SkinTab().currentIndex, 1);
    EXPECT_EQ(CurrentDot(), 1);
    Press(Shop().listTabsTop[1]->btnTab.Get());
    EXPECT_EQ(CurrentDot(), 0);
    Press(Shop().listTabsTop[0]->btnTab.Get());
    EXPECT_EQ(SkinTab().currentIndex, 0);
    EXPECT_EQ(SkinTab().scrollViewController->currentPage(), 0);
    EXPECT_EQ(SkinTab().rectTransParent->anchoredPosition().x, 0.f);
    EXPECT_EQ(CurrentDot(), 0);
}

TEST_F(ShopCharacterTest, ClosingHandsTheEquippedSkinAndPetToTheRunnerInTheLobby) {
    OpenShop();
    EXPECT_EQ(Runner().petController.Get(), nullptr);
    Store().SetGold(2000);
    PressBehaviour(SkinCell(1), TypeButtonBehavior::UNLOCK_BY_COIN);
    Press(Shop().listTabsTop[1]->btnTab.Get());
    PressBehaviour(PetCell(0), TypeButtonBehavior::UNLOCK_BY_COIN);
    EXPECT_EQ(Gold(), 1000);
    Press(Shop().btnBack.Get());
    EXPECT_FALSE(Shop().IsShow());
    EXPECT_FALSE(Shop().objPreviewStage->activeSelf());
    ASSERT_NE(Runner().petController.Get(), nullptr);
    EXPECT_EQ(Runner().petController->Id(), 0);
    EXPECT_EQ(Runner().petController->Owner(), &Runner());
    EXPECT_EQ(Runner().skinInGame->ShownSkin(), 1);
}

TEST_F(ShopCharacterTest, AWheelPrizeSendsThePlayerOutOfTheShop) {
    OpenShop();
    PressBehaviour(SkinCell(4), TypeButtonBehavior::SPIN);
    EXPECT_FALSE(Shop().IsShow());
    EXPECT_FALSE(Store().GetUnlockSkin(TypeEquipment::SKIN, 4));
}

}  // namespace
}  // namespace game_test
