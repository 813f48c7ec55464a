/*
 * Builds the small scene that the ads tests share and gives them short access to its parts. SetUp
 * installs the SDK doubles, BuildRig creates and links the objects, runs one frame and optionally
 * reports the SDK as started, and the test then works through the accessors. The rig keeps handles
 * to its components, so they are usable only after BuildRig and while the objects live.
 */
#pragma once

#include <string>

#include "AdsTestSetup.h"
#include "GameTestSupport.h"
#include "engine/assets/Settings.h"
#include "engine/core/GameObject.h"
#include "game/flow/GameServices.h"
#include "game/flow/PlayerDataManager.h"
#include "game/services/AdManager.h"
#include "game/services/AnalyticsRevenueAds.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/GameService.h"
#include "game/services/MaxMediationController.h"
#include "platform/sdk/api/PlatformSdks.h"

namespace game_test {

// The ads facade and its mediation controller as the game scene holds them, next to the player's
// store and the game manager, on SDK doubles. The game manager's start initialises the facade.
class AdsTest : public GameTest, protected AdsSdkSetup {
protected:
    void SetUp() override {
        GameTest::SetUp();
        InstallAdsSdks();
    }

    // Builds the rig and runs the first frame (the facade's Init); `initialized` also lets the SDK
    // report its start, which prepares the formats.
    void BuildRig(game::TypeAdsMax formats = game::TypeAdsMax::Inter | game::TypeAdsMax::Banner |
                                             game::TypeAdsMax::Reward,
                  bool initialized = true) {
        // The scene is put together when it loads, not at this call, so the format mask is
        // captured by value and members such as platformStarted are read at that point.
        engine::SceneManager::RegisterScene(0, "AdsRig", [this, formats](engine::Scene&) {
            store_ = engine::GameObject::Create("PlayerDataManager")->AddComponent<game::PlayerDataManager>();
            service_ = engine::GameObject::Create("GameService")->AddComponent<game::GameService>();
            service_->FirebaseInitialized = platformStarted;
            if (!platformStarted) analytics.dependencies = game::AnalyticsDependencyStatus::UnavailableOther;
            // Facade and controller sit on one object, so destroying the object of either takes
            // both.
            engine::GameObject* ads = engine::GameObject::Create("AdManager");
            auto* facade = ads->AddComponent<game::AdManager>();
            auto* controller = ads->AddComponent<game::MaxMediationController>();
            controller->TypeAdsUse = formats;
            facade->MaxMediation = controller;
            controller->adsManager = facade;
            facade_ = facade;
            controller_ = controller;
            auto* manager = engine::GameObject::Create("GameManager")->AddComponent<game::GameManager>();
            manager->playerDataManager = store_;
            // One shared set of services goes to the controller and the game service, so both
            // reach the same manager and store.
            auto services = std::make_shared<game::GameServices>();
            services->manager = manager;
            services->store = store_;
            controller->services = services;
            service_->services = services;
        });
        engine::SceneManager::LoadScene(0);
        // All the links above must be in place before this first frame, which initialises the
        // facade.
        Tick();
        if (initialized) mediation.FinishInitialization();
    }

    game::AdManager& Ads() { return *facade_.Get(); }
    game::MaxMediationController& Controller() { return *controller_.Get(); }
    game::PlayerDataManager& Store() { return *store_.Get(); }
    // Clears only what the doubles recorded. Readiness, listeners, the store and the controller's
    // state stay as they were.
    void ClearRecords() {
        mediation.loads.clear();
        mediation.shows.clear();
        mediation.bannerCalls.clear();
        analytics.events.clear();
        attribution.events.clear();
    }

    // Read while the scene is built, so a test that wants a failed platform start must change it
    // before BuildRig.
    bool platformStarted = true;

private:
    engine::Handle<game::AdManager> facade_;
    engine::Handle<game::MaxMediationController> controller_;
    engine::Handle<game::PlayerDataManager> store_;
    engine::Handle<game::GameService> service_;
};

}  // namespace game_test
