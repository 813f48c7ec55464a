/*
 * Lets the player's runner collect a level's key once. Start either hides the key or registers it
 * as the current one, and the trigger marks the level record, stores it, credits the wallet and
 * announces the pickup. The collected mark in the record is what stops a second award.
 */
#include "game/run/KeyPickup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/common/SoundManager.h"
#include "game/flow/GameEvents.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerDataManager.h"
#include "game/run/MorphletCollider.h"
#include "game/run/MorphletController.h"

namespace game {
namespace {

// One handle for the whole game, so the key that started last is the one Active reports.
engine::Handle<KeyPickup>& Current() {
    static engine::Handle<KeyPickup> current;
    return current;
}

}  // namespace

bool KeyPickup::LevelOffersKey() const {
    const DataLevel* record = services->Record();
    return record && record->DisplayLevel() >= kFirstLevelWithKey && !record->IsKeyCollected();
}

KeyPickup* KeyPickup::Active() {
    KeyPickup* key = Current().Get();
    return key && key->gameObject()->activeInHierarchy() ? key : nullptr;
}

void KeyPickup::Start() {
    if (!LevelOffersKey()) {
        gameObject()->SetActive(false);
        return;
    }
    Current() = this;
}

void KeyPickup::OnDestroy() {
    // A newer key may have registered already; its entry must survive this one's end.
    if (Current().Get() == this) Current().Reset();
}

void KeyPickup::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    auto* collider = other->gameObject()->GetComponent<MorphletCollider>();
    MorphletController* runner = collider ? collider->morphletController.Get() : nullptr;
    if (!runner || runner->IsBot) return;
    DataLevel* record = services->Record();
    // Checked again at the touch, since the record may have changed since Start.
    if (!record || !LevelOffersKey()) return;
    gameObject()->SetActive(false);
    // Set before the reward, so a further trigger finds no key on offer.
    record->SetIsKeyCollected(true);
    // Hands the level data back to the store after the record changed.
    if (PlayerDataManager* store = services->store.Get()) store->SetDataLevel(store->GetDataLevel());
    if (Profile* wallet = services->Profile()) wallet->AddKey(1, kTag);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundReward();
    GameEvents::Raise(game_event::KeyCollected{});
}

}  // namespace game
