/*
 * Runs the prize wheel, from the stored spin counts to the payment. Show fills the screen through
 * Init, a click leads to StartRotateWheel, and the end of the turn calls PayPrize and then Init
 * again. The slot is drawn before the wheel moves, so the turn only displays a result already
 * settled. That slot stays stored as pending until it is paid, which lets PayPendingPrize settle a
 * spin that was cut short. While isSpinning_ is set, no other spin can begin.
 */
#include "game/ui/LuckyWheel.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/WhileAlive.h"
#include "engine/store/PrefsTransaction.h"
#include "engine/tween/Tweens.h"
#include "game/common/SoundManager.h"
#include "game/data/DataLuckyWheel.h"
#include "game/flow/GameEvents.h"
#include "game/flow/GameManager.h"
#include "game/flow/Helper.h"
#include "game/flow/LocalDateTime.h"
#include "game/flow/PlayerDataManager.h"
#include "game/services/NotificationManager.h"
#include "game/ui/ScreenAdPrompts.h"
#include "game/ui/UiController.h"

namespace game {
namespace {

SoundManager* Sound() {
    return SoundManager::Instance();
}

void SetInteractable(const engine::Handle<engine::Button>& button, bool on) {
    if (engine::Button* b = button.Get()) b->interactable = on;
}

// Gold ends up as SKIN here too, so a caller has to check that the prize is an item before using
// the result.
TypeEquipment EquipmentOf(TypeGift type) {
    switch (type) {
        case TypeGift::HAT:
            return TypeEquipment::HAT;
        case TypeGift::PET:
            return TypeEquipment::PET;
        default:
            return TypeEquipment::SKIN;
    }
}

// Seconds between a stored moment and now; an unreadable moment lies far back.
float SecondsSince(const std::string& text) {
    const auto stored = LocalDateTime::Parse(text);
    if (!stored) {
        if (!text.empty()) engine::Debug::LogWarning(fmt::format("LuckyWheel: unreadable time \"{}\"", text));
        // Returning the whole wait leaves nothing to wait for, so a missing or unreadable moment
        // does not hold the free spin back.
        return LuckyWheel::kFreeSpinWait;
    }
    return float(LocalDateTime::Now().CalendarSeconds() - stored->CalendarSeconds());
}

}  // namespace

DataLuckyWheel* LuckyWheel::Data() const {
    PlayerDataManager* store = services->store.Get();
    return store ? store->DataLuckyWheel.get() : nullptr;
}

void LuckyWheel::Start() {
    if (engine::Button* b = btnFreeSpin.Get()) b->onClick.AddListener([this] { OnClickFreeSpin(); });
    if (engine::Button* b = btnVideoSpin.Get()) b->onClick.AddListener([this] { OnClickVideoSpin(); });
    if (engine::Button* b = btnClose.Get()) b->onClick.AddListener([this] { OnBackPressed(); });
}

void LuckyWheel::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    // The base class goes first, and its isShow, not the argument, decides whether the wheel is
    // filled in.
    if (isShow) Init();
}

void LuckyWheel::OnBackPressed() {
    UICanvas::OnBackPressed();
    if (SoundManager* sound = Sound()) sound->PlaySoundButton();
}

std::string LuckyWheel::ClockText(float seconds) {
    // Fractions are cut off and negative times count as zero: 5400.9 seconds become 5400, shown as
    // 1 hour and 30 minutes.
    const int total = std::max(0, int(seconds));
    return Helper::FormatTimeIgnoreSecond(total / 3600 % 24, total % 3600 / 60, true);
}

void LuckyWheel::Init() {
    // Lowered first; SetupFreeSpinWait raises it again only if some of the wait is left.
    isCoutdown = false;
    PlayerDataManager* store = services->store.Get();
    DataLuckyWheel* data = Data();
    if (data)
        for (size_t i = 0; i < listItemRewards.size() && i < data->ListDataRewrds.size(); ++i)
            if (RewardLuckyWheel* view = listItemRewards[i].Get()) view->Init(data->ListDataRewrds[i]);
    // The spinning test matters when the wheel is opened again during a turn: both spin buttons
    // must stay off until it ends.
    SetInteractable(btnFreeSpin, store && store->GetFreeSpin() && !isSpinning_);
    SetupFreeRewards();
    SetupFreeSpinWait();
    if (!store) return;
    // The allowance is refilled before it is read below, and the new date is stored so that
    // further calls on the same day leave it alone. Without wheel data, a default DataLuckyWheel
    // supplies the number.
    if (Helper::CheckNewDay(store->GetTimeLoginSpinVideo(), false)) {
        store->SetNumberWatchDailyVideo(data ? data->NumberSpinDaily : DataLuckyWheel{}.NumberSpinDaily);
        store->SetTimeLoginSpinVideo(Helper::NowText());
    }
    const int left = store->GetNumberWatchDailyVideo();
    if (engine::Text* label = txtNumberDaily.Get()) label->text = fmt::format("{0}", left);
    SetInteractable(btnVideoSpin, left > 0 && !isSpinning_);
}

void LuckyWheel::SetupFreeRewards() {
    PlayerDataManager* store = services->store.Get();
    DataLuckyWheel* data = Data();
    if (data)
        for (size_t i = 0; i < listItemFreeSpin.size() && i < data->ListDataReceiveFrees.size(); ++i)
            if (ItemFreeReward* marker = listItemFreeSpin[i].Get())
                marker->Init(data->ListDataReceiveFrees[i]);
    const int count = store ? store->GetNumberWatchVideoSpin() : 0;
    if (engine::Text* label = txtNumberWatchVideo.Get()) label->text = fmt::format("{0}", count);
    // Spins beyond kBarScale keep the bar full and the pointer at its end.
    const float progress = std::min(float(count) / kBarScale, 1.f);
    if (engine::RectTransform* point = rectPointNumberWatchVideoSpin.Get())
        point->SetAnchoredPosition({WidthBar * progress, 55.f});
    if (engine::Image* bar = imgBarProcessWatchVideo.Get()) bar->SetFillAmount(progress);
}

void LuckyWheel::SetupFreeSpinWait() {
    PlayerDataManager* store = services->store.Get();
    if (!store || store->GetFreeSpin()) return;
    totalTimeReset = kFreeSpinWait - SecondsSince(store->GetTimeLoginSpinFreeWheel());
    // The wait is over although the stored free spin flag is still false, so Init has left the
    // button off. Update, which runs while the wheel is shown, switches it on at its next
    // one-second step.
    if (totalTimeReset <= 0.f) {
        totalTimeReset = 0.f;
        if (engine::GameObject* clock = objClockFreeSpin.Get()) clock->SetActive(false);
        return;
    }
    isCoutdown = true;
    if (engine::GameObject* clock = objClockFreeSpin.Get()) clock->SetActive(true);
    WriteClock();
}

void LuckyWheel::WriteClock() {
    if (engine::Text* clock = txtClockFreeSpin.Get()) clock->text = ClockText(totalTimeReset);
}

void LuckyWheel::Update() {
    // A running countdown goes on while the wheel is hidden. With neither a countdown nor a
    // visible wheel there is nothing to do.
    if (!isShow && !isCoutdown) return;
    // Real time: the wait runs on while the game is paused.
    _time += engine::Time::unscaledDeltaTime;
    if (_time < 1.f) return;
    totalTimeReset -= 1.f;
    if (totalTimeReset <= 0.f) {
        totalTimeReset = 0.f;
        isCoutdown = false;
        // During a turn the button stays off even if the wait ends.
        if (!isSpinning_) SetInteractable(btnFreeSpin, true);
        if (engine::GameObject* clock = objClockFreeSpin.Get()) clock->SetActive(false);
    }
    WriteClock();
    _time = 0.f;
}

void LuckyWheel::StartRotateWheel(bool isFree) {
    if (SoundManager* sound = Sound()) sound->PlaySoundSpin();
    SetInteractable(btnFreeSpin, false);
    SetInteractable(btnVideoSpin, false);
    DataLuckyWheel* data = Data();
    slotWheel = data ? data->GetIdLuckyWheel() : 0;
    // Slots lie 45 degrees apart, with the full rounds added on top: a slot two below
    // NUMBER_PIECE_OF_WHEEL stops 90 degrees past the last round.
    angleTarget = {0.f, 0.f,
                   -45.f * float(NUMBER_PIECE_OF_WHEEL - slotWheel) - float(NUMBER_ROTATE_AROUND) * 360.f};
    // Set before the turn begins, because without a wheel object OnCompleteRotate runs inside this
    // call and has to find the flag up to clear it.
    isSpinning_ = true;
    if (engine::Transform* t = wheel.Get()) {
        // Every spin starts from the wheel's resting angle, so its turn always heads down by the full
        // rounds plus the distance to the new slot.
        engine::Vector3 rest = t->localEulerAngles();
        // Brings the angle into 0 to 360: a rest at -1890 leaves -90, which becomes 270.
        rest.z = std::fmod(rest.z, 360.f);
        if (rest.z < 0.f) rest.z += 360.f;
        t->SetLocalEulerAngles(rest);
        engine::Tweens::LocalRotate(t, angleTarget, TIME_ROTATE, engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::InOutCubic)
            .OnComplete(engine::WhileAlive(this, [this] { OnCompleteRotate(); }));
    } else {
        OnCompleteRotate();
    }
    PlayerDataManager* store = services->store.Get();
    if (!store) return;
    {
        // The prize is owed from the moment the spin counts: a game closed during the turn pays
        // it on the next start.
        engine::PrefsTransaction spin;
        // Only a video spin uses up the daily allowance, which stops at zero. Free and video spins
        // both count towards the rewards on the bar.
        if (!isFree) store->SetNumberWatchDailyVideo(std::max(0, store->GetNumberWatchDailyVideo() - 1));
        store->SetNumberWatchVideoSpin(store->GetNumberWatchVideoSpin() + 1);
        // Without a wheel object the prize has been paid by now and the flag is down. Storing the
        // slot then would have it paid a second time.
        if (isSpinning_) store->SetLuckyWheelPendingSlot(slotWheel);
        if (spin.IsOpen() && !spin.Commit())
            engine::Debug::LogError("LuckyWheel: the spin could not be saved");
    }
    GameEvents::Raise(game_event::WheelSpun{isFree});
}

void LuckyWheel::OnCompleteRotate() {
    // Cleared before Init, which would otherwise leave both spin buttons disabled.
    isSpinning_ = false;
    PayPrize(slotWheel, true);
    Init();
}

void LuckyWheel::PayPendingPrize() {
    PlayerDataManager* store = services->store.Get();
    // During a turn the pending slot belongs to that turn, and OnCompleteRotate will pay it.
    if (!store || isSpinning_) return;
    const int slot = store->GetLuckyWheelPendingSlot();
    // A negative slot means that nothing is owed.
    if (slot < 0) return;
    engine::Debug::LogWarning(fmt::format("LuckyWheel: paying slot {} of a spin that never ended", slot));
    PayPrize(slot, false);
}

void LuckyWheel::PayPrize(int slot, bool showPopup) {
    DataLuckyWheel* data = Data();
    PlayerDataManager* store = services->store.Get();
    GameManager* gm = services->manager.Get();
    if (!store || !gm) return;
    const bool known = data && slot >= 0 && slot < int(data->ListDataRewrds.size());
    if (!known && slot >= 0)
        engine::Debug::LogWarning(fmt::format("LuckyWheel: no slot {}; nothing paid", slot));
    const DataRewardLuckyWheel prize = known ? data->ListDataRewrds[size_t(slot)] : DataRewardLuckyWheel{};
    const TypeEquipment type = EquipmentOf(prize.Type);
    const bool item =
        prize.Type == TypeGift::HAT || prize.Type == TypeGift::SKIN || prize.Type == TypeGift::PET;
    // Read before the unlock is saved. An owned hat with a NumberCoinReplace of 300 gives false
    // here and 300 gold below, while a new one gives the item and no gold.
    const bool newItem = known && item && !store->GetUnlockSkin(type, prize.IdType);
    int gold = 0;
    if (known && prize.Type == TypeGift::GOLD) gold = prize.Amount;
    if (known && item && !newItem) gold = prize.NumberCoinReplace;
    {
        // The payment and the clearing of the pending slot belong in one transaction. Saved apart,
        // a stop between them could lose the prize or pay it twice. A slot unknown to the data is
        // cleared as well, with nothing paid.
        engine::PrefsTransaction pay;
        if (gold > 0 && gm->Profile()) gm->Profile()->AddGold(gold, "lucky_wheel");
        if (newItem) store->SaveUnlockSkin(type, prize.IdType);
        store->SetLuckyWheelPendingSlot(-1);
        if (pay.IsOpen() && !pay.Commit()) {
            engine::Debug::LogError("LuckyWheel: the prize could not be saved; it is paid on the next start");
            // Leaves before the sound and the popup, so a prize that was not saved is not
            // announced.
            return;
        }
    }
    if (gold > 0)
        if (SoundManager* sound = Sound()) sound->PlaySoundReward();
    if (!newItem) return;
    if (showPopup)
        if (UiController* ui = gm->UiController())
            ui->OpenPopupReward({type, prize.IdType, 0, 0}, TypeDialogReward::LUCKY_WHEEL);
    // Also reached for a pending prize, where the popup is left out.
    store->DressRunner();
}

void LuckyWheel::OnClickFreeSpin() {
    if (isSpinning_) return;
    if (SoundManager* sound = Sound()) sound->PlaySoundButton();
    // Stored before the spin starts, because StartRotateWheel may run Init within the call, and
    // Init reads both values.
    if (PlayerDataManager* store = services->store.Get()) {
        store->SetFreeSpin(false);
        store->SetTimeLoginSpinFreeWheel(Helper::NowText());
    }
    StartRotateWheel(true);
    // Starts the clock right away, so the wait counts down during the turn instead of from the
    // next Init.
    isCoutdown = true;
    totalTimeReset = kFreeSpinWait;
    _time = 0.f;
    if (engine::GameObject* clock = objClockFreeSpin.Get()) clock->SetActive(true);
    WriteClock();
    if (NotificationManager* notifications = NotificationManager::Instance())
        notifications->SendNotiLuckyWheel();
    else
        engine::Debug::LogWarning("LuckyWheel: no notification manager for the spin reminder");
}

void LuckyWheel::OnClickVideoSpin() {
    if (isSpinning_) return;
    if (SoundManager* sound = Sound()) sound->PlaySoundButton();
    RewardedAdRequest::StartPolled(
        this, [this](int x) { OnRewardVideo(x); }, Helper::video_reward_lucky_wheel, ScreenAdPrompts());
}

void LuckyWheel::OnRewardVideo(int x) {
    if (x <= 0 && !isShow) return;
    // Asked again here, since a free spin may have started between the click and this answer.
    if (isSpinning_) return;
    StartRotateWheel(false);
}

}  // namespace game
