/*
 * Maps the player's progress onto keys of PlayerPrefs, with getters supplying the value a new save
 * should show. Per-item values use a composed key, single values a fixed one. The level record is
 * stored as JSON and handed out as a shared object, loaded on first request, and storing one can
 * also raise the highest level reached. Unlocking an item builds on the smaller setters and then
 * calls a hook that dresses the runner.
 */
#include "game/flow/PlayerDataManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/store/PlayerPrefs.h"
#include "game/flow/Helper.h"

namespace game {

using engine::PlayerPrefs;

// The enum's name is part of the key, so renaming a kind or a prefix would leave values already
// saved out of reach.
std::string PlayerDataManager::ItemKey(std::string_view prefix, TypeEquipment type, int id) {
    return std::string(prefix) + std::string(TypeEquipmentName(type)) + std::to_string(id);
}

// One key serves a whole kind: equipping hat 5 overwrites hat 2, so a kind has one equipped item
// at a time.
std::string PlayerDataManager::KindKey(std::string_view prefix, TypeEquipment type) {
    return std::string(prefix) + std::string(TypeEquipmentName(type));
}

// Once the record is cached, callers share the same object. Changing it does not save it; that
// takes SetDataLevel.
std::shared_ptr<game::DataLevel> PlayerDataManager::GetDataLevel() {
    if (dataLevel) return dataLevel;
    std::string text = PlayerPrefs::GetString(Helper::DataLevel, "");
    if (text.empty()) {
        // A first start writes its record at once, so the save is complete from the first frame.
        dataLevel = std::make_shared<game::DataLevel>();
        PlayerPrefs::SetString(Helper::DataLevel, dataLevel->ToJson());
        return dataLevel;
    }
    auto parsed = game::DataLevel::FromJson(text);
    if (!parsed) {
        engine::Debug::LogWarning("DataLevel: using a new default record");
        return std::make_shared<game::DataLevel>();
    }
    dataLevel = std::make_shared<game::DataLevel>(*parsed);
    return dataLevel;
}

// A null record is ignored, so neither the cache nor the store loses the present one.
void PlayerDataManager::SetDataLevel(std::shared_ptr<game::DataLevel> record) {
    if (!record) return;
    dataLevel = record;
    PlayerPrefs::SetString(Helper::DataLevel, record->ToJson());
    // The maximum never falls here: with 7 reached, a record at level 5 leaves 7, and one at level
    // 9 makes it 9.
    SetMaxLevelReached(std::max(GetMaxLevelReached(), record->Level()));
}

int PlayerDataManager::GetMaxLevelReached() const {
    return PlayerPrefs::GetInt(Helper::DataMaxLevelReached, 1);
}
void PlayerDataManager::SetMaxLevelReached(int level) {
    PlayerPrefs::SetInt(Helper::DataMaxLevelReached, level);
}

// A missing key reads as 0, so an item counts as locked until SaveUnlockSkin has written its 1.
bool PlayerDataManager::GetUnlockSkin(TypeEquipment type, int id) const {
    return PlayerPrefs::GetInt(ItemKey(Helper::DataTypeSkin, type, id), 0) != 0;
}

// The save comes first because the hook dresses the runner in what the store says is equipped.
void PlayerDataManager::SetUnlockSkin(TypeEquipment type, int id) {
    SaveUnlockSkin(type, id);
    DressRunner();
}

// Unlocking also equips. A caller that wants to keep the item worn before must read its id first
// and set it again afterwards, as Profile does for skin 0.
void PlayerDataManager::SaveUnlockSkin(TypeEquipment type, int id) {
    PlayerPrefs::SetInt(ItemKey(Helper::DataTypeSkin, type, id), 1);
    SetIdEquipSkin(type, id);
}

// The hook is optional; with none set, the saved choice simply stays in the store.
void PlayerDataManager::DressRunner() const {
    if (actionDressRunner) actionDressRunner();
}

// -1 means nothing was ever equipped for this kind; 0 cannot serve for that, since it is a real
// item id.
int PlayerDataManager::GetIdEquipSkin(TypeEquipment type) const {
    return PlayerPrefs::GetInt(KindKey(Helper::DataEquipSkin, type), -1);
}
void PlayerDataManager::SetIdEquipSkin(TypeEquipment type, int id) {
    PlayerPrefs::SetInt(KindKey(Helper::DataEquipSkin, type), id);
}

int PlayerDataManager::GetNumberWatchVideoSkin(TypeEquipment type, int id) const {
    return PlayerPrefs::GetInt(ItemKey(Helper::DataNumberWatchVideo, type, id), 0);
}
void PlayerDataManager::SetNumberWatchVideoSkin(TypeEquipment type, int id, int number) {
    PlayerPrefs::SetInt(ItemKey(Helper::DataNumberWatchVideo, type, id), number);
}

int PlayerDataManager::GetGold() const {
    return PlayerPrefs::GetInt(Helper::GOLD, 0);
}
void PlayerDataManager::SetGold(int _count) {
    PlayerPrefs::SetInt(Helper::GOLD, _count);
}
int PlayerDataManager::GetKey() const {
    return PlayerPrefs::GetInt(Helper::KEY, 0);
}
void PlayerDataManager::SetKey(int _count) {
    PlayerPrefs::SetInt(Helper::KEY, _count);
}

int PlayerDataManager::GetCurrentIndexRewardEndGame() const {
    return PlayerPrefs::GetInt(Helper::CurrentRewardEndGame, 0);
}
void PlayerDataManager::SetCurrentIndexRewardEndGame(int index) {
    PlayerPrefs::SetInt(Helper::CurrentRewardEndGame, index);
}
int PlayerDataManager::GetProcessReceiveRewardEndGame() const {
    return PlayerPrefs::GetInt(Helper::ProcessReceiveEndGame, 0);
}
void PlayerDataManager::SetProcessReceiveRewardEndGame(int number) {
    PlayerPrefs::SetInt(Helper::ProcessReceiveEndGame, number);
}

// The table only supplies the default. Once a count has been stored it wins, even if
// NumberSpinDaily changes later.
int PlayerDataManager::GetNumberWatchDailyVideo() const {
    // The game:: prefix is needed because the member of the same name hides the type inside this
    // class.
    int daily = DataLuckyWheel ? DataLuckyWheel->NumberSpinDaily : game::DataLuckyWheel{}.NumberSpinDaily;
    return PlayerPrefs::GetInt("NumberWatchDailyVideo", daily);
}
void PlayerDataManager::SetNumberWatchDailyVideo(int number) {
    PlayerPrefs::SetInt("NumberWatchDailyVideo", number);
}

// A save without this key has its free spin available; SetFreeSpin(false) stores the 0 that uses
// it up.
bool PlayerDataManager::GetFreeSpin() const {
    return PlayerPrefs::GetInt("FreeSpin", 1) > 0;
}
void PlayerDataManager::SetFreeSpin(bool isFree) {
    PlayerPrefs::SetInt("FreeSpin", isFree ? 1 : 0);
}
int PlayerDataManager::GetNumberWatchVideoSpin() const {
    return PlayerPrefs::GetInt("NumberWatchVideoSpin", 0);
}
void PlayerDataManager::SetNumberWatchVideoSpin(int count) {
    PlayerPrefs::SetInt("NumberWatchVideoSpin", count);
}
int PlayerDataManager::GetLuckyWheelPendingSlot() const {
    return PlayerPrefs::GetInt("LuckyWheelPendingSlot", -1);
}
void PlayerDataManager::SetLuckyWheelPendingSlot(int slot) {
    // Removing the key makes the getter fall back to -1, so "no pending prize" has a single form
    // in the store. Slot 0 is a valid slot and is saved.
    if (slot < 0)
        PlayerPrefs::DeleteKey("LuckyWheelPendingSlot");
    else
        PlayerPrefs::SetInt("LuckyWheelPendingSlot", slot);
}

std::string PlayerDataManager::GetTimeLoginSpinFreeWheel() const {
    return PlayerPrefs::GetString("TimeSpinFreeWheel", "");
}
// The text is stored exactly as given; its format is up to the caller, here and in the two time
// setters below.
void PlayerDataManager::SetTimeLoginSpinFreeWheel(std::string_view time) {
    PlayerPrefs::SetString("TimeSpinFreeWheel", time);
}
std::string PlayerDataManager::GetTimeLoginSpinVideo() const {
    return PlayerPrefs::GetString("TimeLoginSpinVideo", "");
}
void PlayerDataManager::SetTimeLoginSpinVideo(std::string_view time) {
    PlayerPrefs::SetString("TimeLoginSpinVideo", time);
}
std::string PlayerDataManager::GetTimeLoginOpenGift() const {
    return PlayerPrefs::GetString("TimeLoginOpenGift", "");
}
void PlayerDataManager::SetTimeLoginOpenGift(std::string_view time) {
    PlayerPrefs::SetString("TimeLoginOpenGift", time);
}

// Sound is on until the player turns it off: a missing key reads as 1. The music setting works the
// same way.
bool PlayerDataManager::GetSoundSetting() const {
    return PlayerPrefs::GetInt(Helper::SoundSetting, 1) == 1;
}
void PlayerDataManager::SetSoundSetting(bool isOn) {
    PlayerPrefs::SetInt(Helper::SoundSetting, isOn ? 1 : 0);
}
bool PlayerDataManager::GetMusicSetting() const {
    return PlayerPrefs::GetInt(Helper::MusicSetting, 1) == 1;
}
void PlayerDataManager::SetMusicSetting(bool isOn) {
    PlayerPrefs::SetInt(Helper::MusicSetting, isOn ? 1 : 0);
}

bool PlayerDataManager::IsNoAds() const {
    return PlayerPrefs::GetInt("NoAds", 0) == 1;
}
// Takes no argument because this class only ever turns the flag on.
void PlayerDataManager::SetNoAds() {
    PlayerPrefs::SetInt("NoAds", 1);
}

int PlayerDataManager::GetNumberPlay() const {
    return PlayerPrefs::GetInt("NumberPlay", 0);
}
void PlayerDataManager::SetNumberPlay(int num) {
    PlayerPrefs::SetInt("NumberPlay", num);
}

}  // namespace game
