/*
 * Keeps the wallet on top of the player data store and gives a new save its starting items. Each
 * operation fetches the store through a handle first, and without one it does nothing or returns
 * 0. Gold changes are also raised as a game event.
 */
#include "game/flow/Profile.h"

#include "engine/core/Debug.h"
#include "engine/core/Saturating.h"
#include "game/flow/GameEvents.h"
#include "game/flow/PlayerDataManager.h"

namespace game {

// Logs on each failed lookup, so callers only need to test for null.
PlayerDataManager* Profile::Store() const {
    PlayerDataManager* store = store_.Get();
    if (!store) engine::Debug::LogError("Profile: no player data manager");
    return store;
}

Profile::Profile(engine::Handle<PlayerDataManager> data) : store_(data) {
    PlayerDataManager* store = Store();
    if (!store) return;
    if (!store->GetUnlockSkin(TypeEquipment::SKILL, 0)) store->SetUnlockSkin(TypeEquipment::SKILL, 0);
    // Covers a save that owns skill 0 but has none equipped; a fresh unlock above has already
    // equipped it.
    if (store->GetIdEquipSkin(TypeEquipment::SKILL) == -1) store->SetIdEquipSkin(TypeEquipment::SKILL, 0);
    // Skin 0 is the look every runner starts in: the player owns it from the first start, so the
    // shop never sells it and the gift box never draws it. A save that wears another skin keeps it.
    if (!store->GetUnlockSkin(TypeEquipment::SKIN, 0)) {
        // Read before the unlock, which equips skin 0. With skin 4 worn, the store goes from 4 to
        // 0 and back to 4; with -1, it stays at 0.
        const int worn = store->GetIdEquipSkin(TypeEquipment::SKIN);
        store->SetUnlockSkin(TypeEquipment::SKIN, 0);
        if (worn != -1) store->SetIdEquipSkin(TypeEquipment::SKIN, worn);
    }
}

void Profile::AddGold(int goldBonus, std::string_view _analytic) {
    PlayerDataManager* store = Store();
    if (!store) return;
    // The event carries the requested amount, even where the balance stops at the integer limit.
    GameEvents::Raise(game_event::GoldChanged{goldBonus, std::string(_analytic)});
    store->SetGold(engine::SaturatingAdd(store->GetGold(), goldBonus));
    if (store->actionUITop) store->actionUITop(TypeItem::Coin);
}

void Profile::AddKey(int amount, std::string_view /*_analytic*/) {
    PlayerDataManager* store = Store();
    if (!store) return;
    store->SetKey(engine::SaturatingAdd(store->GetKey(), amount));
    // Only a single key refreshes the display here; an amount of 3 is saved without the callback.
    if (amount == 1 && store->actionUITop) store->actionUITop(TypeItem::Key);
}

int Profile::GetGold() const {
    PlayerDataManager* store = Store();
    return store ? store->GetGold() : 0;
}

int Profile::GetKey() const {
    PlayerDataManager* store = Store();
    return store ? store->GetKey() : 0;
}

int Profile::GetNumberPlay() const {
    PlayerDataManager* store = Store();
    return store ? store->GetNumberPlay() : 0;
}

void Profile::SetNumberPlay(int num) {
    if (PlayerDataManager* store = Store()) store->SetNumberPlay(num);
}

}  // namespace game
