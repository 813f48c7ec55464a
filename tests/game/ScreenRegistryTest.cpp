/*
 * Covers three pieces that the screens rely on: the controller that opens popups, the icon lookup
 * by item id, and the animated image fill. The controller gets a scene with only three of its
 * screens, so the same fixture can test both openers that work and openers whose screen is absent.
 * The icon lookup is filled from inline JSON, and the fill is driven by ticking time.
 */
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScreenTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "game/data/DataTexture.h"
#include "game/ui/PopupChestKey.h"
#include "game/ui/PopupRewardEndGame.h"
#include "game/ui/UIImageFill.h"
#include "game/ui/UiController.h"
#include "game/ui/UiWin.h"

namespace game_test {
namespace {

using game::RewardEndGame;
using game::TypeDialogReward;
using game::TypeEquipment;

// Builds a UiController on the canvas itself and gives it just the reward, chest key and win
// screens; its other screen fields are left unset on purpose.
class ScreenRegistryTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        BuildScene([this](engine::Transform* canvas) {
            ui_ = canvas->gameObject()->AddComponent<game::UiController>();
            // Hides a freshly added screen and hands the same pointer back, so that creating,
            // hiding and registering it fit in one assignment.
            auto screen = [&](auto* component) {
                component->gameObject()->SetActive(false);
                return component;
            };
            ui_->PopupRewardEndGame =
                screen(engine::CreateUIObject("Reward", canvas)->AddComponent<game::PopupRewardEndGame>());
            ui_->PopupChestKey =
                screen(engine::CreateUIObject("Chest", canvas)->AddComponent<game::PopupChestKey>());
            ui_->UiWin = screen(engine::CreateUIObject("Win", canvas)->AddComponent<game::UiWin>());
        });
    }
    game::UiController* ui_ = nullptr;
};

// An open popup keeps its first reward together with its dialog type. The pet sent while the hat
// is showing is neither swapped in nor queued: after the back key it has to be sent again to
// appear.
TEST_F(ScreenRegistryTest, ARewardArrivingWhileThePopupIsOpenIsDropped) {
    const RewardEndGame hat{TypeEquipment::HAT, 2, 3, 100};
    const RewardEndGame pet{TypeEquipment::PET, 5, 4, 200};
    ui_->OpenPopupReward(hat, TypeDialogReward::END_GAME);
    ui_->OpenPopupReward(pet, TypeDialogReward::LUCKY_WHEEL);
    game::PopupRewardEndGame& popup = *ui_->PopupRewardEndGame;
    EXPECT_TRUE(popup.IsShow());
    EXPECT_EQ(popup.reward.Type, TypeEquipment::HAT);
    EXPECT_EQ(popup.reward.Id, 2);
    EXPECT_EQ(popup.typeDialogReward, TypeDialogReward::END_GAME);

    popup.OnBackPressed();
    ui_->OpenPopupReward(pet, TypeDialogReward::LUCKY_WHEEL);
    EXPECT_EQ(popup.reward.Id, 5);
    EXPECT_EQ(popup.typeDialogReward, TypeDialogReward::LUCKY_WHEEL);
}

TEST_F(ScreenRegistryTest, OpenersShowAndThenInitialise) {
    ui_->OpenUiWin(140);
    EXPECT_TRUE(ui_->UiWin->IsShow());
    EXPECT_EQ(ui_->UiWin->_gold, 140);
    // The braces fill Type, Id, NumberWin and NumberCoinReplace in that order, so 7 is the Id
    // checked below.
    ui_->OpenPopupChestKey({TypeEquipment::SKIN, 7, 0, 0});
    EXPECT_TRUE(ui_->PopupChestKey->gameObject()->activeSelf());
    EXPECT_EQ(ui_->PopupChestKey->reward.Id, 7);
}

// A scene without the shops, the wheel, the loading overlay or the duel HUD: their openers leave
// the screens that are there hidden, build nothing and say nothing.
TEST_F(ScreenRegistryTest, OpenersWithoutTheirScreenDoNothing) {
    engine::Transform* canvas = ui_->transform();
    // Counted before the openers run, so that a screen built on demand would show up as an extra
    // child.
    const int children = canvas->childCount();
    engine::Debug::StartCapture();
    ui_->OpenShopCharacter();
    ui_->OpenShopIap();
    ui_->OpenLuckyWheel();
    ui_->OpenLoading(true);
    // Init and a frame are included because they too have to cope with the unset screens without
    // logging.
    ui_->Init();
    Tick();
    EXPECT_TRUE(engine::Debug::StopCapture().empty());
    EXPECT_EQ(canvas->childCount(), children);
    for (engine::Transform* screen :
         {ui_->PopupRewardEndGame->transform(), ui_->PopupChestKey->transform(), ui_->UiWin->transform()})
        EXPECT_FALSE(screen->gameObject()->activeSelf()) << screen->gameObject()->name;
}

class DataTextureTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Reads into the existing member by calling from_json directly. The lists differ in
        // length, so each has its own first id without an icon: 2 for hats, 1 for skins, 3 for
        // pets.
        from_json(nlohmann::json::parse(R"({
            "ListIconHats": ["icon_hat_0", "icon_hat_1"],
            "ListIconSkins": ["icon_skin_0"],
            "ListIconPets": ["icon_pet_0", "icon_pet_1", "icon_pet_2"],
            "ListIconSkills": ["icon_skill_0", "icon_skill_1"],
            "IconCoin": "icon_coin",
            "ListIconSprKey": ["icon_key", "icon_key_empty"]})"),
                  data_);
    }
    // Turns a null sprite into "none", so found and missing icons can be compared as text in one
    // table.
    static std::string NameOf(const engine::SpritePtr& s) { return s ? s->name : "none"; }
    game::DataTexture data_;
};

TEST_F(DataTextureTest, IconsAreFoundByIdAndNoneBeyondTheList) {
    struct Case {
        engine::SpritePtr got;
        const char* expected;
    };
    // An id equal to the list's length gives no icon. Skills differ below zero: -1 gives the first
    // skill icon, whereas a negative pet id gives none, as the next test shows. For keys the flag
    // picks the entry, true the first and false the second.
    const std::vector<Case> cases = {
        {data_.GetIconHat(1), "icon_hat_1"},     {data_.GetIconHat(2), "none"},
        {data_.GetIconSkin(0), "icon_skin_0"},   {data_.GetIconSkin(1), "none"},
        {data_.GetIconPet(2), "icon_pet_2"},     {data_.GetIconSkill(-1), "icon_skill_0"},
        {data_.GetIconSkill(1), "icon_skill_1"}, {data_.GetIconSkill(2), "none"},
        {data_.GetIconKey(true), "icon_key"},    {data_.GetIconKey(false), "icon_key_empty"},
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(NameOf(cases[i].got), cases[i].expected) << "case " << i;
    EXPECT_EQ(NameOf(data_.IconCoin), "icon_coin");
}

TEST_F(DataTextureTest, ANegativeIdIsLoggedAndGivesNoIcon) {
    engine::Debug::StartCapture();
    EXPECT_EQ(data_.GetIconPet(-2), nullptr);
    EXPECT_TRUE(engine::Debug::CapturedContains("negative"));
}

using ImageFillTest = GameTest;

TEST_F(ImageFillTest, TheFillMovesToTheClampedValue) {
    engine::GameObject* go = engine::GameObject::Create("Fill");
    auto* fill = go->AddComponent<game::UIImageFill>();
    fill->image = go->AddComponent<engine::Image>();
    fill->image->SetFillAmount(0.f);

    // A duration of 0 applies the value at once, and 1.7 is cut to the full fill of 1.
    fill->SetValue(1.7f, 0.f);
    EXPECT_FLOAT_EQ(fill->image->fillAmount(), 1.f);

    // Runs from 1 down to 0 over one second; the tolerance leaves room for the frame steps.
    fill->SetValue(0.f, 1.f);
    TickSeconds(0.5f);
    EXPECT_NEAR(fill->image->fillAmount(), 0.5f, 0.03f);  // cubic in-out: halfway at half time
    fill->SetValue(0.25f, 0.f);                           // stops the running change
    // Had the earlier change to 0 gone on, this second would have finished it and overwritten the
    // 0.25.
    TickSeconds(1.f);
    EXPECT_FLOAT_EQ(fill->image->fillAmount(), 0.25f);
}

}  // namespace
}  // namespace game_test
