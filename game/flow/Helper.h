#pragma once

#include <string>
#include <string_view>

#include "game/common/SoundSettings.h"

namespace game {

// Storage keys, rewarded-ad placements and small helpers shared by the screens.
class Helper {
public:
    static constexpr const char* DataLevel = "DataLevel";
    static constexpr const char* DataMaxLevelReached = "DataMaxLevelReached";
    static constexpr const char* DataTypeSkin = "DataTypeSkin";
    static constexpr const char* DataEquipSkin = "DataEquipSkin";
    static constexpr const char* DataNumberWatchVideo = "DataNumberWatchVideo";
    static constexpr const char* GOLD = "GOLD";
    static constexpr const char* KEY = "KEY";
    static constexpr const char* CurrentRewardEndGame = "CurrentRewardEndGame";
    static constexpr const char* ProcessReceiveEndGame = "ProcessReceiveEndGame";
    static constexpr const char* SoundSetting = SoundSettings::SoundKey;
    static constexpr const char* MusicSetting = SoundSettings::MusicKey;

    static constexpr const char* video_shop_pet = "video_shop_pet";
    static constexpr const char* video_shop_skin = "video_shop_skin";
    static constexpr const char* video_shop_hat = "video_shop_hat";
    static constexpr const char* video_reward_end_game = "video_reward_end_game";
    static constexpr const char* video_reward_chest_key = "video_reward_chest_key";
    static constexpr const char* video_reward_lucky_wheel = "video_reward_lucky_wheel";
    static constexpr const char* video_reward_revive = "video_reward_revive";
    static constexpr const char* video_reward_x3_gold_end_game = "video_x3_gold_end_game";
    static constexpr const char* video_reward_gift_box = "video_reward_gift_box";

    static std::string FormatTime(int minute, int second, bool isSpaceSpecial);
    static std::string FormatTimeIgnoreSecond(int hour, int minute, bool isSpaceSpecial);
    static int GetRandomGoldReward();
    // True from local midnight after the stored moment on; empty or unreadable text counts as a new day.
    static bool CheckNewDay(std::string_view stringTimeCheck, bool isUnbiasedTime);
    // The current local time in the stored text form.
    static std::string NowText();
};

}  // namespace game
