/*
 * Turns gameplay moments into named events for the analytics SDK. Each public call that reports
 * something first asks PlatformStarted and returns if the platform is not up; it then goes through
 * Send, or through SendOnce for events meant to go out a single time. SendOnce keeps its state in
 * PlayerPrefs, so a once-only event stays spent after a restart.
 */
#include "game/services/Analytics.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/FirstTime.h"
#include "engine/store/PlayerPrefs.h"
#include "game/services/GameService.h"
#include "platform/sdk/api/PlatformSdks.h"

namespace game {

using engine::PlayerPrefs;

// Also false while there is no GameService at all, so calls made before the service exists are
// dropped like those made before the platform is up.
bool Analytics::PlatformStarted() {
    GameService* service = GameService::Instance();
    return service && service->FirebaseInitialized;
}

namespace {
IAnalyticsSdk* Sdk() {
    IAnalyticsSdk* sdk = PlatformSdks::Analytics();
    if (!sdk && engine::FirstTime([] {})) {
        engine::Debug::LogWarning(
            "Analytics: the platform started without an analytics SDK; events are dropped");
    }
    return sdk;
}
}  // namespace

void Analytics::Send(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (IAnalyticsSdk* sdk = Sdk()) sdk->LogEvent(name, parameters);
}

// Callers test PlatformStarted before coming here. That order matters: a call made too early
// leaves the flag at 0, and a later one can still send the event.
void Analytics::SendOnce(const std::string& name, const char* flag, const char* after) {
    if (PlayerPrefs::GetInt(flag, 0) != 0) return;
    if (after && PlayerPrefs::GetInt(after, 0) != 1) return;
    Send(name);
    PlayerPrefs::SetInt(flag, 1);
}

// The width is a minimum: level 42 gives "level_win_042", while 1234 keeps all its digits as
// "level_win_1234".
std::string Analytics::LevelEventName(const char* prefix, int lvl) {
    return fmt::format("{}{:03}", prefix, lvl);
}

void Analytics::SetUserProperty(const std::string& key, const std::string& value) {
    if (!PlatformStarted()) return;
    if (IAnalyticsSdk* sdk = Sdk()) sdk->SetUserProperty(key, value);
}

void Analytics::LogEventByName(const std::string& name) {
    if (!PlatformStarted()) return;
    Send(name);
}

void Analytics::LogEventWatchVideo(const std::string& name) {
    if (!PlatformStarted()) return;
    Send("event_watch_video", {{"watch_video", name}});
}

void Analytics::LogEndGameWin(int lvl) {
    if (!PlatformStarted()) return;
    Send(LevelEventName(level_win, lvl));
}

void Analytics::LogEndGameLose(int lvl) {
    if (!PlatformStarted()) return;
    Send(LevelEventName(level_lose, lvl));
}

void Analytics::LogTapToPlay() {
    if (!PlatformStarted()) return;
    Send(tap_to_play);
}

void Analytics::LogFirstLogJoystick() {
    if (!PlatformStarted()) return;
    SendOnce(first_use_joystik, "first_use_joystik");
}

void Analytics::LogCollectCoinLevel1(int value) {
    if (!PlatformStarted()) return;
    Send(collect_coin_lvl_1, {{"coin", int64_t(value)}});
}

void Analytics::LogTimeWinLevel1(int value) {
    if (!PlatformStarted()) return;
    Send(time_win_level_1, {{"time", int64_t(value)}});
}

void Analytics::LogTimeLoseLevel1(int value) {
    if (!PlatformStarted()) return;
    Send(time_lose_level_1, {{"time", int64_t(value)}});
}

void Analytics::LogLevelCollectKeyTheFirst(int lvl) {
    if (!PlatformStarted()) return;
    // The level is part of the event name but not of the flag, so one level at most is reported.
    // After "collect_key_first_lvl_3" has gone out, a first key in level 4 sends nothing.
    SendOnce(lvl_collect_key_the_first + std::to_string(lvl), "collect_key_the_first");
}

void Analytics::LogLevelCollectKeyTheSecond(int lvl) {
    // Needs the first key's flag to be 1. A call before that sends nothing and leaves its own flag
    // at 0, so it can succeed later, even in another level.
    if (!PlatformStarted()) return;
    SendOnce(lvl_collect_key_the_second + std::to_string(lvl), "collect_key_the_second",
             "collect_key_the_first");
}

// The rainbow pair is guarded like the key pair, on flags of its own.
void Analytics::LogLevelCollectRainBowTheFirst(int lvl) {
    if (!PlatformStarted()) return;
    SendOnce(lvl_collect_rain_bow_the_first + std::to_string(lvl), "collect_rain_bow_the_first");
}

void Analytics::LogLevelCollectRainBowTheSecond(int lvl) {
    if (!PlatformStarted()) return;
    SendOnce(lvl_collect_rain_bow_the_second + std::to_string(lvl), "collect_rain_bow_the_second",
             "collect_rain_bow_the_first");
}

}  // namespace game
