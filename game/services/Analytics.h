#pragma once

#include <string>
#include <vector>

#include "platform/sdk/api/IAnalyticsSdk.h"

namespace game {

// Gameplay and monetisation events for the analytics platform. Every call does nothing until the
// platform has started (GameService.FirebaseInitialized); nothing is queued for later.
class Analytics {
public:
    static constexpr const char* tap_to_play = "tap_to_play";
    static constexpr const char* first_use_joystik = "first_use_joystik";
    static constexpr const char* collect_coin_lvl_1 = "collect_coin_lvl_1";
    static constexpr const char* level_win = "level_win_";
    static constexpr const char* level_lose = "level_lose_";
    static constexpr const char* level_hider_win = "level_hider_win_";
    static constexpr const char* level_hider_lose = "level_hider_lose_";
    static constexpr const char* level_seeker_win = "level_seeker_win_";
    static constexpr const char* level_seeker_lose = "level_seeker_lose_";
    static constexpr const char* time_win_level_1 = "time_win_level_1";
    static constexpr const char* time_lose_level_1 = "time_lose_level_1";
    static constexpr const char* lvl_collect_key_the_first = "collect_key_first_lvl_";
    static constexpr const char* lvl_collect_key_the_second = "collect_key_second_lvl_";
    static constexpr const char* lvl_collect_rain_bow_the_first = "collect_rain_bow_first_lvl_";
    static constexpr const char* lvl_collect_rain_bow_the_second = "collect_rain_bow_second_lvl_";

    static void SetUserProperty(const std::string& key, const std::string& value);
    static void LogEventByName(const std::string& name);
    static void LogEventWatchVideo(const std::string& name);
    static void LogEndGameWin(int lvl);
    static void LogEndGameLose(int lvl);

    static void LogTapToPlay();
    static void LogFirstLogJoystick();
    static void LogCollectCoinLevel1(int value);
    static void LogTimeWinLevel1(int value);
    static void LogTimeLoseLevel1(int value);
    static void LogLevelCollectKeyTheFirst(int lvl);
    static void LogLevelCollectKeyTheSecond(int lvl);
    static void LogLevelCollectRainBowTheFirst(int lvl);
    static void LogLevelCollectRainBowTheSecond(int lvl);

    // "level_win_007" and the like: the level with at least three digits.
    static std::string LevelEventName(const char* prefix, int lvl);

private:
    static bool PlatformStarted();
    static void Send(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {});
    // A once-only event: sent while `flag` is 0 (and `after`, when given, is 1); then `flag` is 1.
    static void SendOnce(const std::string& name, const char* flag, const char* after = nullptr);
};

}  // namespace game
