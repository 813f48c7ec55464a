#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {
class ReferenceCheck;
}

namespace game {

class CameraController;
class DataLevel;
class GameController;
class GameManager;
class IapController;
class PlayerDataManager;
class Profile;
class UiController;
struct DataTextureSkin;

// How a component reaches the game's shared parts. The game scene's builder fills one GameServices,
// the level scene builders pass the same one on, and each builder hands it to the components it
// makes (their `services` field), which keep it: no component looks the game manager up. The
// manager is in it for flow commands (states, levels, revive, pause, ads through the manager) and
// for what it owns: the wallet, the level record and the level being played.
struct GameServices {
    engine::Handle<GameManager> manager;
    engine::Handle<UiController> ui;
    engine::Handle<CameraController> camera;
    engine::Handle<PlayerDataManager> store;
    engine::Handle<IapController> iap;
    std::shared_ptr<const DataTextureSkin> skins;

    game::Profile* Profile() const;
    // The level scene being played, once its controller has reported.
    GameController* Level() const;
    // The player's level record; null without a manager.
    game::DataLevel* Record() const;
    int DisplayLevel(int fallback) const;
};

// A component's hold on the game's services. Unset (a component made alone, as in a test) it reads as
// services with every reference empty; a builder that forgets it is reported at load (Require).
class ServicesRef {
public:
    ServicesRef() = default;
    ServicesRef(std::shared_ptr<const GameServices> services) : services_(std::move(services)) {}
    ServicesRef(std::shared_ptr<GameServices> services) : services_(std::move(services)) {}

    const GameServices* operator->() const;
    const GameServices& operator*() const { return *operator->(); }
    explicit operator bool() const { return services_ != nullptr; }

    // The error line for an unset hold, naming the component's field as owner.services.
    void Require(engine::ReferenceCheck& check, std::string_view owner) const;

private:
    std::shared_ptr<const GameServices> services_;
};

}  // namespace game
