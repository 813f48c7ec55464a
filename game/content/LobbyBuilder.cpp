/*
 * Builds the main lobby screen and the top bar out of the shared screen helpers and hands each
 * widget to the component that drives it. The order of creation is also the drawing order, so
 * panels come before the labels and icons that lie on them. The lobby is returned inactive and its
 * caller has to show it, while the top bar is returned active with its key panel parked out of
 * sight.
 */
#include "game/content/LobbyBuilder.h"

#include <string>

#include "engine/assets/DataAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "game/content/MoreGamePanelBuilder.h"
#include "game/content/ScreenKit.h"
#include "game/data/DataShopSkin.h"
#include "game/ui/UiMainLobby.h"
#include "game/ui/UiTop.h"

namespace game {
namespace {

using content::RectOf;
using content::UiBox;
using content::UiButton;
using content::UiImage;
using content::UiLabel;
using engine::Color;
using engine::Vector2;

constexpr int kTopBarSortingOrder = 10;  // over the screens, under the popups
constexpr float kTopBarHeight = 150.f;
using content::kGold;

// A round side button of the lobby with an icon above its caption.
engine::Button* SideButton(const std::string& name, engine::Transform* parent, const std::string& caption,
                           Vector2 anchor, const std::string& sprite, const std::string& icon) {
    engine::Button* button = UiButton(name, parent, caption, anchor, {210.f, 210.f}, sprite, 44);
    // Keeps the caption in the lower 40% of the button, 84 of its 210 units. The icon, 110 high
    // and centred at 0.64, starts about 79 units up, so the two only just meet.
    RectOf(content::CaptionOf(button)->gameObject())->SetAnchors({0.f, 0.f}, {1.f, 0.4f});
    UiImage(UiBox("Icon", button->transform(), {0.5f, 0.64f}, {110.f, 110.f}), icon);
    return button;
}

}  // namespace

UiMainLobby* BuildLobby(engine::Transform* canvas) {
    engine::GameObject* go = content::UiStretch("UiMainLobby", canvas);
    auto* lobby = go->AddComponent<UiMainLobby>();
    lobby->dataShopSkin = engine::DataAssets::Get<DataShopSkin>("DataShopSkin");
    engine::Transform* root = go->transform();

    // Same anchor as the level text and created before it, so the badge lies behind the words.
    UiImage(UiBox("LevelBadge", root, {0.5f, 0.84f}, {640.f, 170.f}), "panel_dark");
    lobby->txtCurentLevel =
        UiLabel(UiBox("TxtCurentLevel", root, {0.5f, 0.84f}, {900.f, 160.f}), "LEVEL 1", 110);

    // The three key slots under the level number; three keys open the chests.
    engine::GameObject* keys = UiBox("Keys", root, {0.5f, 0.765f}, {390.f, 120.f});
    UiImage(keys, "panel_dark");
    for (int i = 0; i < 3; ++i) {
        // Centres fall at 0.2, 0.5 and 0.8 of the 390-wide panel, that is 78, 195 and 312. With
        // slots 96 wide this leaves gaps of 21.
        engine::GameObject* slot =
            UiBox("Key" + std::to_string(i), keys->transform(), {0.2f + 0.3f * float(i), 0.5f}, {96.f, 96.f});
        // Pushed from left to right, so an index in the list is also the slot's position on
        // screen.
        lobby->listImgKeys.push_back(UiImage(slot, "icon_key_empty"));
    }

    lobby->btnHide =
        UiButton("BtnPlay", root, "TAP TO PLAY", {0.5f, 0.14f}, {680.f, 200.f}, "button_green", 80);
    engine::Text* notSaved = UiLabel(UiBox("TxtNotSaved", root, {0.5f, 0.05f}, {1000.f, 70.f}),
                                     "Progress is not being saved", 44, Color{1.f, 0.55f, 0.45f, 1.f});
    // Hidden from the start; the lobby holds the text and can reach its object through it to show
    // the warning.
    notSaved->gameObject()->SetActive(false);
    lobby->txtNotSaved = notSaved;

    engine::Button* gift = SideButton("BtnGift", root, "GIFT", {0.87f, 0.62f}, "button_orange", "icon_video");
    lobby->btnGift = gift;
    BuildMoreGamePanel(root, {0.5f, 0.25f}, TypeMoreGamePanel::SceneMainHome);

    // Shown only while their screens exist (see UiMainLobby::Init).
    lobby->btnLuckySpin =
        SideButton("BtnLuckySpin", root, "SPIN", {0.13f, 0.62f}, "button_blue", "icon_wheel");
    lobby->btnSkin = SideButton("BtnSkin", root, "SKINS", {0.13f, 0.49f}, "button_blue", "icon_heart");
    lobby->btnShop = SideButton("BtnShop", root, "SHOP", {0.87f, 0.49f}, "button_blue", "icon_shop");
    lobby->btnNoAds = SideButton("BtnNoAds", root, "NO ADS", {0.13f, 0.36f}, "button_red", "icon_no_ads");
    engine::Button* setting =
        UiButton("BtnSetting", root, "", {0.91f, 0.9f}, {120.f, 120.f}, "icon_settings");
    lobby->btnSetting = setting;  // shown while the settings screen exists

    go->SetActive(false);
    return lobby;
}

UiTop* BuildTopBar() {
    engine::GameObject* canvas = engine::CreateCanvas("TopCanvas", kTopBarSortingOrder);
    engine::GameObject* go = engine::CreateUIObject("UiTop", canvas->transform());
    engine::RectTransform* rect = RectOf(go);
    // Anchored to both top corners with the pivot on the top edge: a width delta of 0 means the
    // full canvas width, and the height of 150 grows downwards from the edge.
    rect->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    rect->SetPivot({0.5f, 1.f});
    rect->SetSizeDelta({0.f, kTopBarHeight});
    rect->SetAnchoredPosition({0.f, 0.f});
    auto* top = go->AddComponent<UiTop>();
    engine::Transform* root = go->transform();

    // The key panel waits above the top edge and slides down when a key is collected.
    engine::GameObject* keys = UiBox("KeyPanel", root, {0.5f, 1.f}, {330.f, 110.f});
    UiImage(keys, "panel_dark");
    // The anchor sits on the bar's top edge, so this offset counts from there. The value comes
    // from UiTop, which keeps the hidden position in one place for builder and component.
    RectOf(keys)->SetAnchoredPosition({0.f, UiTop::kKeyPanelHiddenY});
    top->objKey = RectOf(keys);
    for (int i = 0; i < 3; ++i) {
        // The same 0.2, 0.5, 0.8 spacing as in the lobby, here on 330 units: centres at 66, 165
        // and 264, with 19 between the 80-wide slots.
        engine::GameObject* slot =
            UiBox("Key" + std::to_string(i), keys->transform(), {0.2f + 0.3f * float(i), 0.5f}, {80.f, 80.f});
        top->listImgKeys.push_back(UiImage(slot, "icon_key_empty"));
    }

    engine::GameObject* gold = UiBox("GoldPanel", root, {0.18f, 0.45f}, {360.f, 104.f});
    UiImage(gold, "panel_dark");
    engine::GameObject* coin = UiBox("Coin", gold->transform(), {0.15f, 0.5f}, {90.f, 90.f});
    UiImage(coin, "icon_coin");
    // The bar gets the coin's transform as well as the gold text, so the coin's place on screen
    // can be found from the component.
    top->transCoin = coin->transform();
    top->txtGold = UiLabel(UiBox("TxtGold", gold->transform(), {0.6f, 0.5f}, {240.f, 90.f}), "0", 60, kGold);

    engine::Button* setting =
        UiButton("BtnSetting", root, "", {0.92f, 0.45f}, {110.f, 110.f}, "icon_settings");
    top->btnSetting = setting;
    setting->gameObject()->SetActive(false);  // the settings screen is not there yet
    return top;
}

}  // namespace game
