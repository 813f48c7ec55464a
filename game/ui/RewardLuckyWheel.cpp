/*
 * Fills a wheel slot with a prize picture or a coin amount, depending on what the player already
 * owns, and holds both upright. Init makes that choice once from the store's state at the time, so
 * a slot has to be given its data again to reflect an item unlocked later. Start keeps the two
 * transforms that LateUpdate then turns back.
 */
#include "game/ui/RewardLuckyWheel.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/ui/RectTransform.h"
#include "game/data/DataTexture.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerDataManager.h"

namespace game {
namespace {

PlayerDataManager* Store() {
    return GameManager::Instance ? GameManager::Instance->PlayerDataManager() : nullptr;
}

// With no store nothing counts as owned, so Init takes the branch for a new item.
bool Owns(TypeEquipment type, int id) {
    PlayerDataManager* store = Store();
    return store && store->GetUnlockSkin(type, id);
}

}  // namespace

// A widget that is not set leaves its handle empty, and LateUpdate skips it.
void RewardLuckyWheel::Start() {
    if (engine::Image* icon = iconReward.Get()) transIcon_ = icon->transform();
    if (engine::Text* text = txtNumberCoin.Get()) transText_ = text->transform();
}

void RewardLuckyWheel::LateUpdate() {
    if (engine::Transform* t = transIcon_.Get()) t->SetRotation(engine::Quaternion::identity());
    if (engine::Transform* t = transText_.Get()) t->SetRotation(engine::Quaternion::identity());
}

void RewardLuckyWheel::Init(const DataRewardLuckyWheel& data) {
    engine::Image* icon = iconReward.Get();
    engine::Text* text = txtNumberCoin.Get();
    if (!icon || !text) return;
    PlayerDataManager* store = Store();
    const DataTexture* icons = store ? store->DataTexture.get() : nullptr;
    // Gold and prizes already owned both end here. A null sprite is accepted: the number still
    // shows.
    auto coins = [&](const engine::SpritePtr& sprite, int amount) {
        icon->sprite = sprite;
        text->gameObject()->SetActive(true);
        text->text = fmt::format("{0}", amount);
    };
    text->gameObject()->SetActive(true);
    switch (data.Type) {
        case TypeGift::GOLD:
            coins(icons ? icons->IconCoinLuckyWheel : nullptr, data.Amount);
            break;
        case TypeGift::HAT:
            // An owned prize is shown as its coin replacement: with NumberCoinReplace 500 the slot
            // reads 500 beside a coin, while a hat not yet owned shows its own icon and no number.
            if (Owns(TypeEquipment::HAT, data.IdType)) {
                coins(icons ? icons->IconCoinLuckyWheel : nullptr, data.NumberCoinReplace);
            } else {
                icon->sprite = icons ? icons->GetIconHat(data.IdType) : nullptr;
                text->gameObject()->SetActive(false);
            }
            break;
        case TypeGift::SKIN:
            if (Owns(TypeEquipment::SKIN, data.IdType)) {
                coins(icons ? icons->IconCoin : nullptr, data.NumberCoinReplace);
            } else {
                icon->sprite = icons ? icons->GetIconSkin(data.IdType) : nullptr;
                text->gameObject()->SetActive(false);
            }
            break;
        case TypeGift::PET:
            if (Owns(TypeEquipment::PET, data.IdType)) {
                coins(icons ? icons->IconCoin : nullptr, data.NumberCoinReplace);
            } else {
                icon->sprite = icons ? icons->GetIconPet(data.IdType) : nullptr;
                text->gameObject()->SetActive(false);
            }
            break;
        default:
            // Other kinds keep the icon and the number the slot had before.
            break;
    }
    // Skins too: our icons share one size, and a skin at a fixed 360 would cover half the wheel.
    if (icon->sprite) icon->SetNativeSize();
}

}  // namespace game
