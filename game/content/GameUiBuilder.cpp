/*
 * Builds the game scene's interface in one pass and returns the three handles in GameUi. The icons
 * are painted first, then the canvases are made at rising sorting orders: background at -100, main
 * screens at 0, claim popups at 20, notices at 100. Most screens follow one pattern: a builder
 * makes the screen under a canvas, the services are assigned to it, and its pointer is stored in
 * the UiController. The controller therefore has to exist before the first screen is built. The
 * small helpers above the entry point make the background and the two plain notices.
 */
#include "game/content/GameUiBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "game/content/InterfaceIcons.h"
#include "game/content/LobbyBuilder.h"
#include "game/content/LoseScreenBuilder.h"
#include "game/content/MetaScreensBuilder.h"
#include "game/content/RewardIcons.h"
#include "game/content/RewardPopupBuilder.h"
#include "game/content/RunCuesBuilder.h"
#include "game/content/ShopBuilder.h"
#include "game/content/ShopIapBuilder.h"
#include "game/content/SpeedLinesBuilder.h"
#include "game/content/WinScreenBuilder.h"
#include "game/flow/Constants.h"
#include "game/ui/LuckyWheel.h"
#include "game/ui/PopupChestKey.h"
#include "game/ui/PopupRewardEndGame.h"
#include "game/ui/PopupShowRewards.h"
#include "game/ui/RunCues.h"
#include "game/ui/ShopCharacter.h"
#include "game/ui/ShopIAP.h"
#include "game/ui/UISetting.h"
#include "game/ui/UiController.h"
#include "game/ui/UiLose.h"
#include "game/ui/UiMainLobby.h"
#include "game/ui/UiTop.h"
#include "game/ui/UiWin.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;

// 20 lies between the main canvas at 0 and the overlay at 100, so the loading and no-connection
// notices still cover an open claim popup.
constexpr int kScreenPopupSortingOrder = 20;  // over the screens and the top bar, under the rating

// The result is used unchecked, so pass only objects that carry a RectTransform, such as those
// made by CreateUIObject.
engine::RectTransform* Rect(engine::GameObject* go) {
    return go->GetComponent<engine::RectTransform>();
}

// Anchors on opposite corners with a zero size delta make the rectangle equal to its parent's,
// whatever the screen's resolution.
engine::GameObject* FullScreen(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::CreateUIObject(name, parent);
    auto* rect = Rect(go);
    rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect->SetSizeDelta({0.f, 0.f});
    return go;
}

engine::Image* Panel(engine::GameObject* go, Color color) {
    auto* image = go->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

// Both anchors sit on one point, so the label keeps the fixed size given by box and does not
// stretch with its parent; the anchor only decides where in the parent it stands.
engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text, int size,
                    Vector2 anchor, Vector2 box, Color color = Color::white()) {
    engine::GameObject* go = engine::CreateUIObject(name, parent);
    auto* rect = Rect(go);
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(box);
    auto* label = go->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = color;
    label->fontStyle = engine::FontStyle::Bold;  // the one face of every text
    // A text lying over a button would otherwise catch the press before the button does.
    label->raycastTarget = false;
    return label;
}

engine::GameObject* BuildNotice(const std::string& name, const std::string& text, Color tint,
                                engine::Transform* parent) {
    engine::GameObject* go = FullScreen(name, parent);
    Panel(go, tint);
    Label("Text", go->transform(), text, 72, {0.5f, 0.5f}, {1000.f, 300.f});
    // A notice starts hidden; it shows once something activates the object held by the controller.
    go->SetActive(false);
    return go;
}

}  // namespace

GameUi BuildGameUi(const ServicesRef& services) {
    PaintRewardIcons();  // the key slots and chests are pictures the screens take by name
    PaintInterfaceIcons();
    GameUi ui;

    // Behind the screens; the lobby's picture is chosen by the display level.
    engine::GameObject* backCanvas = engine::CreateCanvas("BackgroundCanvas", -100);
    engine::GameObject* bg = FullScreen("BG_Game", backCanvas->transform());
    ui.background = Panel(bg, Color::white());
    // The picture fills the whole screen, so it must not count as a target for presses.
    ui.background->raycastTarget = false;

    engine::GameObject* canvas = engine::CreateCanvas("Canvas", 0);
    auto* controller = canvas->AddComponent<UiController>();
    ui.controller = controller;

    // The stick has no graphic of its own, so it never takes a press meant for the track.
    engine::GameObject* stick = engine::CreateUIObject(Constants::MAIN_JOINSTICK, canvas->transform());
    // Equal anchors pin the stick to one point, halfway across and 15% up the screen, so the 360
    // by 360 below is its real size.
    Rect(stick)->SetAnchors({0.5f, 0.15f}, {0.5f, 0.15f});
    Rect(stick)->SetSizeDelta({360.f, 360.f});
    stick->AddComponent<engine::Joystick>();
    controller->ObjJoyStick = stick;
    ui.speedLines = BuildSpeedLines(canvas->transform());
    BuildRunCues(canvas->transform())->services = services;

    // The level loop's screens; a screen shown moves in front of the others.
    UiMainLobby* lobby = BuildLobby(canvas->transform());
    // The builder is given only the parent, so the services arrive after it returns; code inside a
    // builder cannot count on them. The same holds for the screens below.
    lobby->services = services;
    controller->UiMainLobby = lobby;
    UiWin* win = BuildWinScreen(canvas->transform());
    win->services = services;
    controller->UiWin = win;
    UiLose* lose = BuildLoseScreen(canvas->transform());
    lose->services = services;
    controller->UiLose = lose;
    ShopCharacter* shop = BuildShopCharacter(canvas->transform());
    shop->services = services;
    controller->ShopCharater = shop;
    // Needs both the lobby and the skin shop, and reads them back from the controller, so it must
    // stay after the two assignments above.
    HideUnderShop(*controller->ShopCharater.Get(), controller->UiMainLobby->gameObject());
    LuckyWheel* wheel = BuildLuckyWheel(canvas->transform());
    wheel->services = services;
    controller->LuckeyWheel = wheel;
    PopupChestKey* chests = BuildChestPopup(canvas->transform());
    chests->services = services;
    controller->PopupChestKey = chests;
    UISetting* settings = BuildSettings(canvas->transform());
    settings->services = services;
    controller->UISetting = settings;
    // This screen and the top bar are stored without services being assigned here.
    controller->ShopIap = BuildShopIap(canvas->transform());
    controller->UiTop = BuildTopBar();
    // The claim popups on a layer of their own: a screen shown after one opened (the lobby coming
    // back while a reward waits) stays behind it.
    engine::GameObject* popups = engine::CreateCanvas("ScreenPopupCanvas", kScreenPopupSortingOrder);
    // Unlike the end-of-run reward popup below, this one is not stored in the controller.
    BuildPopupShowRewards(popups->transform())->services = services;
    PopupRewardEndGame* reward = BuildRewardPopup(popups->transform());
    reward->services = services;
    controller->PopupRewardEndGame = reward;
    BuildRatePopup();

    engine::GameObject* overlay = engine::CreateCanvas("OverlayCanvas", 100);
    // Alpha 1 hides the scene completely while loading; the network notice below uses 0.8, so the
    // game stays dimly visible behind it.
    controller->Loading =
        BuildNotice("Loading", "LOADING...", Color{0.08f, 0.08f, 0.12f, 1.f}, overlay->transform());
    controller->PopupCheckInternet =
        BuildNotice("PopupCheckInternet", "NO INTERNET CONNECTION\nWaiting for the network",
                    Color{0.f, 0.f, 0.f, 0.8f}, overlay->transform());
    // The struct holds plain pointers, so a copy of it neither owns the objects nor keeps them
    // alive.
    return ui;
}

}  // namespace game
