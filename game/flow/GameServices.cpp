/*
 * Forwards lookups to the game manager through its handle, read afresh on each call, and turns a
 * missing manager into null or the caller's fallback.
 */
#include "game/flow/GameServices.h"

#include <string>

#include "engine/core/ReferenceCheck.h"
#include "game/flow/GameManager.h"

namespace game {

game::Profile* GameServices::Profile() const {
    GameManager* gm = manager.Get();
    return gm ? gm->Profile() : nullptr;
}

GameController* GameServices::Level() const {
    GameManager* gm = manager.Get();
    return gm ? gm->CurrentLevelManager() : nullptr;
}

game::DataLevel* GameServices::Record() const {
    GameManager* gm = manager.Get();
    return gm ? &gm->DataLevel() : nullptr;
}

int GameServices::DisplayLevel(int fallback) const {
    const game::DataLevel* record = Record();
    return record ? record->DisplayLevel() : fallback;
}

const GameServices* ServicesRef::operator->() const {
    // One empty instance is shared by all unset holds, so the arrow operator has an object to
    // point at instead of a null pointer.
    static const GameServices none;
    return services_ ? services_.get() : &none;
}

void ServicesRef::Require(engine::ReferenceCheck& check, std::string_view owner) const {
    check.Require(services_ != nullptr, std::string(owner) + ".services");
}

}  // namespace game
