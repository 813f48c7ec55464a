#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/data/DataLuckyWheel.h"
#include "game/data/DataTexture.h"
#include "game/flow/DataLevel.h"
#include "game/flow/TypeEquipment.h"
#include "game/flow/TypeItem.h"

namespace game {

// The player's progress in the preference store. Every setter writes through at once; only the level
// record is also kept in memory.
class PlayerDataManager : public engine::Component {
public:
    // Set by the top bar to refresh its gold or key display; invoked by the wallet.
    std::function<void(TypeItem)> actionUITop;
    // Set by the game manager to dress the level's runner in what the save has equipped.
    std::function<void()> actionDressRunner;
    // Lucky-wheel table; its NumberSpinDaily is the default of the daily video-spin counter.
    std::shared_ptr<game::DataLuckyWheel> DataLuckyWheel;
    // Icons of rewards and items by id.
    std::shared_ptr<game::DataTexture> DataTexture;

    std::shared_ptr<game::DataLevel> GetDataLevel();
    void SetDataLevel(std::shared_ptr<game::DataLevel> record);
    int GetMaxLevelReached() const;

    bool GetUnlockSkin(TypeEquipment type, int id) const;
    // Owns and equips the item, then dresses the level's runner in it.
    void SetUnlockSkin(TypeEquipment type, int id);
    // The save's part of SetUnlockSkin alone, for a grant whose look follows its commit.
    void SaveUnlockSkin(TypeEquipment type, int id);
    // The level's runner wears what the save has equipped.
    void DressRunner() const;
    int GetIdEquipSkin(TypeEquipment type) const;
    void SetIdEquipSkin(TypeEquipment type, int id);
    int GetNumberWatchVideoSkin(TypeEquipment type, int id) const;
    void SetNumberWatchVideoSkin(TypeEquipment type, int id, int number);

    int GetGold() const;
    void SetGold(int _count);
    int GetKey() const;
    void SetKey(int _count);

    int GetCurrentIndexRewardEndGame() const;
    void SetCurrentIndexRewardEndGame(int index);
    int GetProcessReceiveRewardEndGame() const;
    void SetProcessReceiveRewardEndGame(int number);

    int GetNumberWatchDailyVideo() const;
    void SetNumberWatchDailyVideo(int number);
    bool GetFreeSpin() const;
    void SetFreeSpin(bool isFree);
    int GetNumberWatchVideoSpin() const;
    void SetNumberWatchVideoSpin(int count);
    // The wheel slot of a spin whose prize is not paid yet, -1 for none.
    int GetLuckyWheelPendingSlot() const;
    void SetLuckyWheelPendingSlot(int slot);

    std::string GetTimeLoginSpinFreeWheel() const;
    void SetTimeLoginSpinFreeWheel(std::string_view time);
    std::string GetTimeLoginSpinVideo() const;
    void SetTimeLoginSpinVideo(std::string_view time);
    std::string GetTimeLoginOpenGift() const;
    void SetTimeLoginOpenGift(std::string_view time);

    bool GetSoundSetting() const;
    void SetSoundSetting(bool isOn);
    bool GetMusicSetting() const;
    void SetMusicSetting(bool isOn);

    bool IsNoAds() const;
    void SetNoAds();

    int GetNumberPlay() const;
    void SetNumberPlay(int num);

    // The per-item keys: prefix, kind name and id without separator (DataTypeSkinHAT3).
    static std::string ItemKey(std::string_view prefix, TypeEquipment type, int id);
    static std::string KindKey(std::string_view prefix, TypeEquipment type);

private:
    void SetMaxLevelReached(int level);

    std::shared_ptr<game::DataLevel> dataLevel;
};

}  // namespace game
