/*
 * Builds two popups out of the shared screen helpers: one that shows a new reward and one that
 * asks for a star rating. Each builder makes a dimmed root, a centred panel and its widgets, and
 * stores the widgets in the popup component's fields, which is how the component reaches them. The
 * reward popup goes on the caller's canvas and is returned inactive; the rating popup makes its
 * own canvas and is returned active.
 */
#include "game/content/RewardPopupBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "game/content/ScreenKit.h"
#include "game/ui/PopupRateGame.h"
#include "game/ui/PopupRewardEndGame.h"

namespace game {
namespace {

using content::RectOf;
using content::UiBox;
using content::UiButton;
using content::UiImage;
using content::UiLabel;
using content::UiStretch;
using engine::Color;

constexpr int kRateSortingOrder = 45;  // over the screens and the top bar, under the message popups
constexpr float kIconScale = 1.6f;     // icons at native size read too small on the 1080-wide canvas
using content::kGold;
using content::kInk;

}  // namespace

PopupRewardEndGame* BuildRewardPopup(engine::Transform* canvas) {
    engine::GameObject* go = UiStretch("PopupRewardEndGame", canvas);
    content::UiDimmer(go, 0.75f);
    auto* popup = go->AddComponent<PopupRewardEndGame>();
    engine::GameObject* panel = UiBox("Panel", go->transform(), {0.5f, 0.5f}, {900.f, 1150.f});
    UiImage(panel, "panel");
    engine::Transform* root = panel->transform();
    UiLabel(UiBox("Title", root, {0.5f, 0.91f}, {820.f, 140.f}), "NEW ITEM!", 90, kInk);

    // Shares its anchor with the icon holder, which is made later and so follows it among the
    // panel's children.
    engine::GameObject* rays = UiBox("Rewards", root, {0.5f, 0.6f}, {680.f, 680.f});
    UiImage(rays, "star", Color{1.f, 0.84f, 0.3f, 0.45f});
    popup->objParentRewards = rays;
    rays->SetActive(false);

    // The scale sits on a holder rather than on the icon, so the icon's own scale stays at its
    // default. The 128 unit picture shows at about 205.
    engine::GameObject* holder = UiBox("IconHolder", root, {0.5f, 0.6f}, {100.f, 100.f});
    holder->transform()->SetLocalScale({kIconScale, kIconScale, 1.f});
    popup->imgIcon = UiImage(UiBox("ImgIcon", holder->transform(), {0.5f, 0.5f}, {128.f, 128.f}), "");

    engine::Text* replace =
        UiLabel(UiBox("TxtCoinReplace", root, {0.5f, 0.33f}, {600.f, 100.f}), "+0", 72, kGold);
    popup->txtCoinReplace = replace;
    // Hidden at first like the rays, so each has to be switched on when it is needed.
    replace->gameObject()->SetActive(false);

    engine::Button* video =
        UiButton("BtnVideo", root, "CLAIM", {0.5f, 0.19f}, {640.f, 170.f}, "button_green", 72);
    // Leaves the left quarter of the button, 160 of 640 units, for the video icon, which spans
    // about 41 to 151.
    RectOf(content::CaptionOf(video)->gameObject())->SetAnchors({0.25f, 0.f}, {1.f, 1.f});
    UiImage(UiBox("IconVideo", video->transform(), {0.15f, 0.5f}, {110.f, 110.f}), "icon_video");
    popup->btnVideo = video;
    // Same place, size and caption as the video button, so one can take the other's place without
    // moving anything.
    popup->btnClaim = UiButton("BtnClaim", root, "CLAIM", {0.5f, 0.19f}, {640.f, 170.f}, "button_green", 72);
    popup->btnClose =
        UiButton("BtnClose", root, "NO, THANKS", {0.5f, 0.06f}, {420.f, 96.f}, "button_grey", 44);

    // Done last, once the fields are filled. The caller has to activate the popup to show it.
    go->SetActive(false);
    return popup;
}

PopupRateGame* BuildRatePopup() {
    engine::GameObject* canvas = engine::CreateCanvas("RateCanvas", kRateSortingOrder);
    engine::GameObject* go = UiStretch("PopupRateGame", canvas->transform());
    content::UiDimmer(go, 0.7f);
    engine::GameObject* panel = UiBox("Panel", go->transform(), {0.5f, 0.5f}, {900.f, 720.f});
    UiImage(panel, "panel");
    engine::Transform* root = panel->transform();
    UiLabel(UiBox("Title", root, {0.5f, 0.83f}, {840.f, 120.f}), "ENJOYING THE GAME?", 64, kInk);
    UiLabel(UiBox("Hint", root, {0.5f, 0.7f}, {840.f, 80.f}), "Tap a star to rate it", 44, kInk);

    // Fields first: the popup wakes after the builder and binds its buttons then.
    auto* popup = go->AddComponent<PopupRateGame>();
    // One star picture in two states: grey and gold, the same size.
    popup->listSprStar = {engine::SpriteLibrary::Get("icon_star_empty"),
                          engine::SpriteLibrary::Get("icon_star")};
    for (int i = 0; i < PopupRateGame::kStars; ++i) {
        // Stars stand 0.16 of the panel apart: 144 units for pictures 140 wide, so they nearly
        // touch. The third star falls on 0.5, which means the row is centred only when there are
        // five.
        engine::GameObject* star =
            UiBox("Star" + std::to_string(i + 1), root, {0.18f + 0.16f * float(i), 0.47f}, {140.f, 140.f});
        engine::Image* image = UiImage(star, "icon_star_empty", Color::white(), true);
        // Images and buttons are added in the same pass, so index i means the same star in both
        // lists.
        popup->listImgStar.push_back(image);
        popup->listBtnStar.push_back(star->AddComponent<engine::Button>());
    }
    popup->btnConfirm =
        UiButton("BtnConfirm", root, "RATE", {0.5f, 0.17f}, {480.f, 130.f}, "button_blue", 60);
    // The caption is empty because the sprite itself is the close sign.
    popup->btnClose = UiButton("BtnClose", root, "", {0.95f, 0.94f}, {120.f, 120.f}, "icon_close");
    return popup;
}

}  // namespace game
