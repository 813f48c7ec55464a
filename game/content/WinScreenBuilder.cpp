/*
 * Builds two hidden screens under a canvas, the win screen and a smaller rewards popup, and hands
 * back the component that drives each. Both go through one shared helper for the reward block,
 * which fills in fields the two components have in common. Widgets that change at run time are
 * stored in those components, and the texts given here are only starting values. Each root is left
 * inactive, so the caller has to activate it.
 */
#include "game/content/WinScreenBuilder.h"

#include <string>

#include "engine/assets/DataAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/MoreGamePanelBuilder.h"
#include "game/content/ScreenKit.h"
#include "game/data/DataRewardEndGame.h"
#include "game/ui/PopupShowRewards.h"
#include "game/ui/UiWin.h"

namespace game {
namespace {

using content::CaptionOf;
using content::RectOf;
using content::UiBox;
using content::UiButton;
using content::UiFilledImage;
using content::UiImage;
using content::UiLabel;
using content::UiStretch;
using engine::Color;

using content::kGold;

// The reward block: the icon drawn dim in full and bright up to the progress, the bar and its
// percentage, and the coins that replace an owned item.
void BuildRewardBlock(RewardProgressCanvas& screen, engine::Transform* parent, engine::Vector2 anchor) {
    screen.dataRewards = engine::DataAssets::Get<DataRewardEndGame>("DataRewardEndGame");
    engine::GameObject* block = UiBox("Reward", parent, anchor, {600.f, 600.f});
    UiImage(block, "panel_dark");
    UiLabel(UiBox("Caption", block->transform(), {0.5f, 0.91f}, {560.f, 80.f}), "NEXT REWARD", 48);

    engine::GameObject* bg = UiBox("IconRewardBg", block->transform(), {0.5f, 0.55f}, {300.f, 300.f});
    // The dim and the bright icon share anchor and size, so the partly filled one lies exactly
    // over the other. Move or resize both together.
    screen.iconRewardBg = UiImage(bg, "", Color{1.f, 1.f, 1.f, 0.25f});
    engine::GameObject* icon = UiBox("IconReward", block->transform(), {0.5f, 0.55f}, {300.f, 300.f});
    screen.iconReward = UiFilledImage(icon, "", true);
    engine::Text* replace =
        UiLabel(UiBox("TxtCoinReward", block->transform(), {0.5f, 0.26f}, {500.f, 80.f}), "+0", 64, kGold);
    screen.txtCoinReward = replace;
    // Starts hidden; whoever shows the replacement coins has to activate this object as well as
    // set its text.
    replace->gameObject()->SetActive(false);

    engine::GameObject* bar = UiBox("Progress", block->transform(), {0.5f, 0.11f}, {500.f, 56.f});
    UiImage(bar, "bar_back");
    // Fill and percentage both stretch over the bar, so resizing the bar is enough to resize them.
    screen.imgProcessReward = UiFilledImage(UiStretch("Fill", bar->transform()), "bar_fill_green", false);
    screen.txtProcessReward = UiLabel(UiStretch("TxtProcessReward", bar->transform()), "0%", 40);
}

}  // namespace

UiWin* BuildWinScreen(engine::Transform* canvas) {
    engine::GameObject* go = UiStretch("UiWin", canvas);
    // The colour is assigned after the dimmer is made, so this dark blue with alpha 0.85 replaces
    // whatever tint the helper chose.
    content::UiDimmer(go, 0.8f)->color = Color{0.05f, 0.12f, 0.2f, 0.85f};
    auto* win = go->AddComponent<UiWin>();
    win->group = go->AddComponent<engine::CanvasGroup>();
    engine::Transform* root = go->transform();

    engine::GameObject* fx = UiBox("Fx", root, {0.5f, 0.86f}, {760.f, 760.f});
    UiImage(fx, "star", Color{1.f, 1.f, 1.f, 0.35f});
    win->objFx = fx;
    // Only the star starts inactive here, so showing the screen does not show it; it needs its own
    // activation through objFx.
    fx->SetActive(false);
    win->txtTitle = UiLabel(UiBox("Title", root, {0.5f, 0.86f}, {1040.f, 200.f}), UiWin::kTitle, 92, kGold);

    BuildRewardBlock(*win, root, {0.5f, 0.6f});

    engine::Button* video =
        UiButton("BtnX3Coin", root, "+0", {0.5f, 0.31f}, {720.f, 200.f}, "button_green", 84);
    win->btnX3Coin = video;
    // This is the button's own caption, so writing the bonus relabels the button.
    win->txtCoinBonus = CaptionOf(video);
    // Leaves the left quarter of the button to the icon: of 720 units the caption starts at 180,
    // while the icon, 120 wide and centred at 108, ends at 168.
    RectOf(CaptionOf(video)->gameObject())->SetAnchors({0.25f, 0.f}, {1.f, 1.f});
    UiImage(UiBox("IconVideo", video->transform(), {0.15f, 0.5f}, {120.f, 120.f}), "icon_video");
    // The ratio the video multiplies by, on a pill over the button's corner.
    engine::GameObject* pill = UiBox("Ratio", root, {0.82f, 0.357f}, {230.f, 110.f});
    // The pill is a child of the root, not of the button, so moving or hiding the button does not
    // carry it along.
    UiImage(pill, "panel_dark");
    win->txtRatio = UiLabel(UiStretch("TxtRatio", pill->transform()), "x2.0", 70, kGold);

    engine::Button* collect =
        UiButton("BtnCollectGold", root, "COLLECT 0", {0.5f, 0.17f}, {560.f, 130.f}, "button_grey", 56);
    win->btnCollectGold = collect;
    win->txtCoin = CaptionOf(collect);
    // Between the video button and the reward block: the banner takes the bottom edge.
    BuildMoreGamePanel(root, {0.5f, 0.403f}, TypeMoreGamePanel::EndGame_SceneLevel);

    go->SetActive(false);
    return win;
}

PopupShowRewards* BuildPopupShowRewards(engine::Transform* canvas) {
    engine::GameObject* go = UiStretch("PopupShowRewards", canvas);
    content::UiDimmer(go, 0.75f);
    auto* popup = go->AddComponent<PopupShowRewards>();
    engine::Transform* root = go->transform();
    UiLabel(UiBox("Title", root, {0.5f, 0.8f}, {1000.f, 180.f}), "REWARDS", 100, kGold);
    // The same block as on the win screen, centred slightly lower because no video button has to
    // fit beneath it.
    BuildRewardBlock(*popup, root, {0.5f, 0.55f});
    popup->btnClose = UiButton("BtnClose", root, "OK", {0.5f, 0.3f}, {420.f, 140.f}, "button_blue", 64);
    go->SetActive(false);
    return popup;
}

}  // namespace game
