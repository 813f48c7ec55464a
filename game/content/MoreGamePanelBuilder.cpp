/*
 * Builds a row of three promotion slots under a MoreGamePanel component, for whichever screen asks
 * for it. Each slot has its AppInfoItem and video player on the outer object and everything
 * visible in an inner group, which also takes the tap. The panel type is supplied by the caller.
 */
#include "game/content/MoreGamePanelBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/content/ScreenKit.h"
#include "game/promo/MoreGamePanel.h"

namespace game {
namespace {

using content::RectOf;
using content::UiBox;
using content::UiImage;
using content::UiLabel;

constexpr int kSlots = 3;
constexpr float kSlotWidth = 300.f;
constexpr float kSlotHeight = 140.f;

AppInfoItem* BuildSlot(engine::Transform* parent, int index) {
    // Centres the slots in equal thirds: 1/6, 1/2 and 5/6 of the 960-wide panel are 160, 480 and
    // 800, leaving 20 between slots.
    const float x = (float(index) + 0.5f) / float(kSlots);
    engine::GameObject* go =
        UiBox("AppInfoItem" + std::to_string(index), parent, {x, 0.5f}, {kSlotWidth, kSlotHeight});
    auto* item = go->AddComponent<AppInfoItem>();
    item->videoPlayer = go->AddComponent<engine::VideoPlayer>();

    // The content group is the tap target, so a hidden slot cannot be tapped.
    engine::GameObject* ads = content::UiStretch("Ads", go->transform());
    UiImage(ads, "panel_dark", engine::Color::white(), true);
    auto* button = ads->AddComponent<engine::Button>();
    // The listener keeps a handle instead of a plain pointer, so a click that comes after the item
    // is gone does nothing.
    engine::Handle<AppInfoItem> self = item;
    button->onClick.AddListener([self] {
        if (AppInfoItem* slot = self.Get()) slot->OnOpenButtonClick();
    });
    item->gAds = ads;

    engine::GameObject* icon = UiBox("Icon", ads->transform(), {0.5f, 0.62f}, {kSlotWidth - 16.f, 92.f});
    auto* raw = icon->AddComponent<engine::RawImage>();
    // Lets taps on the picture through to the group's image behind it, where the button is.
    raw->raycastTarget = false;
    item->Icon = raw;
    item->Name = UiLabel(UiBox("Name", ads->transform(), {0.5f, 0.14f}, {kSlotWidth - 10.f, 36.f}), "", 30);
    return item;
}

}  // namespace

MoreGamePanel* BuildMoreGamePanel(engine::Transform* parent, engine::Vector2 anchor, TypeMoreGamePanel type) {
    engine::GameObject* go =
        UiBox("MoreGamePanel", parent, anchor, {kSlotWidth * kSlots + 60.f, kSlotHeight});
    auto* panel = go->AddComponent<MoreGamePanel>();
    panel->type = type;
    panel->isDisableWhenClosed = false;
    for (int i = 0; i < kSlots; ++i)
        panel->listGames.push_back(BuildSlot(go->transform(), i));
    return panel;
}

}  // namespace game
