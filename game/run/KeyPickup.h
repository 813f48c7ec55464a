#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "game/flow/GameServices.h"

namespace game {

// A key on the track: the player's runner (never the bot) takes it for one key in the wallet. A level
// gives its key once: after a retry or a revive the key of a level already collected stays away. Keys
// lie on levels from the second displayed level on.
class KeyPickup : public engine::Component {
public:
    static constexpr int kFirstLevelWithKey = 2;
    static constexpr const char* kTag = "key_level";

    ServicesRef services;

    void Start() override;
    void CheckReferences(engine::ReferenceCheck& check) const override {
        services.Require(check, "KeyPickup");
    }
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;

    // Whether the level about to be played offers a key.
    bool LevelOffersKey() const;
    // The key waiting on the track now, if any.
    static KeyPickup* Active();
};

}  // namespace game
