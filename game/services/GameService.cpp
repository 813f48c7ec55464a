/*
 * Brings up the analytics SDK in two stages. Start asks for a dependency check whose answer lands
 * in firebaseReady, and a coroutine polls that field once a frame until it leaves Verifying. Only
 * Done leads on to InitializeFirebase, which starts remote configuration before it sets the user
 * properties and the session length. Exceptions in either stage are caught and logged, so the game
 * carries on without the platform.
 */
#include "game/services/GameService.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/ReferenceCheck.h"
#include "game/flow/DataLevel.h"
#include "game/flow/LocalDateTime.h"
#include "game/services/Analytics.h"
#include "game/services/AnalyticsRevenueAds.h"
#include "game/services/BriskoRemoteConfig.h"
#include "platform/sdk/api/IAnalyticsSdk.h"
#include "platform/sdk/api/PlatformSdks.h"

namespace game {

using engine::Debug;

namespace {
constexpr const char* kAppVersion = "20001";
constexpr double kSessionTimeoutSeconds = 30 * 60;
}  // namespace

void GameService::Start() {
    IAnalyticsSdk* sdk = PlatformSdks::Analytics();
    try {
        if (!sdk) throw std::runtime_error("no analytics SDK on this platform");
        sdk->CheckAndFixDependenciesAsync(
            [handle = engine::Handle<GameService>(this)](AnalyticsDependencyStatus status) {
                // The answer may arrive after this service has been destroyed; the handle then
                // yields null and the answer is dropped.
                GameService* self = handle.Get();
                if (!self) return;
                if (status == AnalyticsDependencyStatus::Available) {
                    self->firebaseReady = VerifyFirebase::Done;
                } else {
                    self->firebaseReady = VerifyFirebase::Error;
                    Debug::LogError("firebase Ready  Error");
                }
            });
    } catch (const std::exception& ex) {
        // The state has to leave Verifying here too, or the coroutine started below would poll for
        // ever.
        firebaseReady = VerifyFirebase::Error;
        Debug::LogError(std::string("firebase Ready Error: ") + ex.what());
    }
    StartCoroutine(WaitForDependencies());
}

engine::Coroutine GameService::WaitForDependencies() {
    while (firebaseReady == VerifyFirebase::Verifying)
        co_await engine::NextFrame{};
    if (firebaseReady == VerifyFirebase::Done) InitializeFirebase();
}

void GameService::InitializeFirebase() {
    try {
        // Raised before the steps below and taken back in the catch, so code called from here
        // already sees it as true.
        FirebaseInitialized = true;
        BriskoRemoteConfig::RemoteConfigFirebaseInit();
        BriskoRemoteConfig::FetchData();
        IAnalyticsSdk* sdk = PlatformSdks::Analytics();
        if (!sdk) throw std::runtime_error("the analytics SDK is gone");
        sdk->SetAnalyticsCollectionEnabled(true);
        Analytics::SetUserProperty("last_login", std::to_string(DayOfYear()));
        Analytics::SetUserProperty("app_version", kAppVersion);
        const DataLevel* record = services->Record();
        const int level = record ? record->level : 1;
        Analytics::SetUserProperty("current_level", std::to_string(level));
        sdk->SetSessionTimeoutDuration(kSessionTimeoutSeconds);
        AnalyticsRevenueAds::Init();
    } catch (const std::exception& ex) {
        Debug::LogError(std::string("Init Firebase Error: ") + ex.what());
        FirebaseInitialized = false;
        IsLoadRemoteConfigSucces = true;
    }
}

int GameService::DayOfYear() {
    const LocalDateTime now = LocalDateTime::Now();
    const LocalDateTime newYear{now.year, 1, 1};
    // Counts midnight to midnight, then adds one because 1 January is day 1: on 1 February the
    // difference is 31 * 86400 seconds, which gives 31 + 1 = 32.
    return int((now.Midnight().CalendarSeconds() - newYear.CalendarSeconds()) / 86400) + 1;
}

}  // namespace game
