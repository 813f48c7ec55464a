/*
 * Works the lobby's wheel and chest screens, one press at a time. Update first lifts a finger left
 * down by the last press, then serves an open chest popup, then an open wheel, and only then
 * considers opening the wheel. Presses go through one helper, which restarts the reading wait and
 * leaves the release to the next Update, so Update has to keep running after a press.
 */
#include "game/pilot/LobbyPilot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/data/DataLuckyWheel.h"
#include "game/flow/GameManager.h"
#include "game/flow/Helper.h"
#include "game/flow/LocalDateTime.h"
#include "game/flow/PlayerDataManager.h"
#include "game/pilot/PilotButtons.h"
#include "game/pilot/ScreenPilot.h"
#include "game/run/GameController.h"
#include "game/ui/LuckyWheel.h"
#include "game/ui/PopupChestKey.h"
#include "game/ui/UiController.h"
#include "game/ui/UiMainLobby.h"

namespace game {
namespace {

UiController* Ui() {
    return GameManager::Instance ? GameManager::Instance->UiController() : nullptr;
}

}  // namespace

bool LobbyPilot::WillWatch() const {
    return watchesVideos_ && ScreenPilot::CanShowVideo();
}

bool LobbyPilot::SpinAvailable() const {
    PlayerDataManager* store = GameManager::Instance ? GameManager::Instance->PlayerDataManager() : nullptr;
    if (!store) return false;
    if (store->GetFreeSpin()) return true;
    // A stored time that does not parse skips this test and falls through to the video spins.
    if (const auto last = LocalDateTime::Parse(store->GetTimeLoginSpinFreeWheel()))
        if (LocalDateTime::Now().CalendarSeconds() - last->CalendarSeconds() >=
            int64_t(LuckyWheel::kFreeSpinWait))
            return true;
    const bool videosLeft =
        Helper::CheckNewDay(store->GetTimeLoginSpinVideo(), false) || store->GetNumberWatchDailyVideo() > 0;
    return videosLeft && WillWatch();
}

bool LobbyPilot::Update(float dt) {
    if (!finger_) return false;
    if (releaseNext_) {
        finger_->Release(kFingerId);
        releaseNext_ = false;
        return true;
    }
    sincePress_ += dt;
    UiController* ui = Ui();
    if (!ui) return false;
    PopupChestKey* chests = ui->PopupChestKey.Get();
    const bool chestsShown = chests && chests->IsShow();
    // Refills the allowance only on the frame the popup appears; refilling while it stays open
    // would let video presses repeat without end.
    if (chestsShown && !chestsOpen_) videoBudget_ = PopupChestKey::kMaxVideos;
    chestsOpen_ = chestsShown;
    if (chestsShown) return OnChests();
    if (LuckyWheel* wheel = ui->LuckeyWheel.Get(); wheel && wheel->IsShow()) return OnWheel();

    UiMainLobby* lobby = ui->UiMainLobby.Get();
    GameController* level = GameManager::Instance->CurrentLevelManager();
    // Remembering the level object limits the wheel to one visit per level; otherwise the pilot
    // would reopen it after closing while a spin was still to be had.
    if (!lobby || !lobby->IsShow() || !level || level == wheelVisitedFor_.Get()) return false;
    if (!ui->LuckeyWheel.Get() || !SpinAvailable()) return false;
    // True keeps the play button waiting, so the level cannot start before the wheel has been
    // opened.
    if (sincePress_ < kReadTime) return true;
    if (Press(lobby->btnLuckySpin.Get())) {
        wheelVisitedFor_ = level;
        ++wheelVisits_;
        PlayerDataManager* store = GameManager::Instance->PlayerDataManager();
        videoBudget_ = store && store->DataLuckyWheel ? store->DataLuckyWheel->NumberSpinDaily : 0;
    }
    return true;
}

bool LobbyPilot::OnWheel() {
    LuckyWheel* wheel = Ui()->LuckeyWheel.Get();
    if (wheel->IsSpinning() || sincePress_ < kReadTime) return true;
    if (Press(wheel->btnFreeSpin.Get())) return true;
    if (videoBudget_ > 0 && WillWatch() && Press(wheel->btnVideoSpin.Get())) {
        --videoBudget_;
        return true;
    }
    // Reached when neither spin could be pressed. The result is ignored, so a covered close button
    // is tried again next frame.
    Press(wheel->btnClose.Get());
    return true;
}

bool LobbyPilot::OnChests() {
    PopupChestKey* popup = Ui()->PopupChestKey.Get();
    if (sincePress_ < kReadTime) return true;
    Profile* wallet = GameManager::Instance->Profile();
    if (wallet && wallet->GetKey() > 0) {
        for (const auto& handle : popup->listChest)
            if (ItemChest* chest = handle.Get(); chest && Press(chest->btnChest.Get())) {
                ++chestPresses_;
                return true;
            }
    }
    if (Press(popup->btnDone.Get())) return true;
    // The allowance drops with the press, whether or not a video follows, so at zero the pilot
    // moves on to closing the popup.
    if (videoBudget_ > 0 && WillWatch() && Press(popup->btnVideo.Get())) {
        --videoBudget_;
        return true;
    }
    Press(popup->btnClose.Get());
    return true;
}

bool LobbyPilot::Press(engine::Button* button) {
    if (!PilotButtons::IsUsable(button) || !PilotButtons::IsInFront(*button)) return false;
    // The cast needs no null check, because IsInFront has already refused a button whose transform
    // is not a RectTransform.
    auto* rect = dynamic_cast<engine::RectTransform*>(button->transform());
    finger_->Press(kFingerId, rect->ScreenCenter());
    releaseNext_ = true;
    sincePress_ = 0.f;
    return true;
}

}  // namespace game
