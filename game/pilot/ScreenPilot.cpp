/*
 * Each frame, finds the one screen or popup in front, tracks how long it has been up and taps the
 * button a player would choose there. Update runs TrackLevel, Front and Follow before the handler
 * of that screen, since the handlers rely on the per-screen state that Follow resets on a change.
 * A tap spans two frames: Press puts the finger down and the next Update lifts it without running
 * a handler. After a video press, a handler leaves its other button alone until GaveUpOnVideo has
 * seen that button in front for long enough.
 */
#include "game/pilot/ScreenPilot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/GameManager.h"
#include "game/pilot/PilotButtons.h"
#include "game/run/GameController.h"
#include "game/services/AdManager.h"
#include "game/services/MaxMediationController.h"
#include "game/ui/PopupDialogCanvas.h"
#include "game/ui/PopupRateGame.h"
#include "game/ui/PopupRewardEndGame.h"
#include "game/ui/ShownSingleton.h"
#include "game/ui/UiController.h"
#include "game/ui/UiLose.h"
#include "game/ui/UiWin.h"
#include "game/ui/WaitingCanvas.h"

namespace game {
namespace {

UiController* Ui() {
    return GameManager::Instance ? GameManager::Instance->UiController() : nullptr;
}

}  // namespace

ScreenPilot::ScreenPilot(PilotFinger* finger, ScreenPilotSettings settings)
    : finger_(finger), settings_(settings) {}

// Connectivity is asked first, so a video that is already loaded does not count while offline. A
// missing ad manager or mediation controller also gives false.
bool ScreenPilot::CanShowVideo() {
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable)
        return false;
    AdManager* ads = AdManager::Instance;
    MaxMediationController* mediation = ads ? ads->MaxMediation.Get() : nullptr;
    return mediation && mediation->IsLoadRewardedAd();
}

bool ScreenPilot::Update() {
    if (!finger_) return false;
    TrackLevel();
    const Screen front = Front();
    // The lift has a frame to itself, so no second press can land on a finger that is still down.
    // Follow still runs, to keep the clock going and to notice a screen that the press closed.
    if (releaseNext_) {
        finger_->Release(settings_.fingerId);
        releaseNext_ = false;
        Follow(front, engine::Time::unscaledDeltaTime);
        return front != Screen::None;
    }
    Follow(front, engine::Time::unscaledDeltaTime);
    switch (front) {
        case Screen::None:
        case Screen::Waiting:
            break;
        case Screen::Message:
            OnMessage();
            break;
        case Screen::Rate:
            OnRate();
            break;
        case Screen::Reward:
            OnReward();
            break;
        case Screen::Win:
            OnWin();
            break;
        case Screen::Lose:
            OnLose();
            break;
    }
    return front != Screen::None;
}

// The order of the checks is the priority when several are up: the waiting popup comes before
// everything, and the reward popup before the win screen. The first three are found without the
// UiController, so they count even when there is none.
ScreenPilot::Screen ScreenPilot::Front() const {
    if (ShownSingleton<WaitingCanvas>()) return Screen::Waiting;
    if (ShownSingleton<PopupDialogCanvas>()) return Screen::Message;
    if (ShownSingleton<PopupRateGame>()) return Screen::Rate;
    UiController* ui = Ui();
    if (!ui) return Screen::None;
    if (PopupRewardEndGame* popup = ui->PopupRewardEndGame.Get(); popup && popup->IsShow())
        return Screen::Reward;
    if (UiWin* win = ui->UiWin.Get(); win && win->IsShow()) return Screen::Win;
    if (UiLose* lose = ui->UiLose.Get(); lose && lose->IsShow()) return Screen::Lose;
    return Screen::None;
}

// The first frame of a new screen sets the clock to 0 and its dt is not counted. With a readTime
// of 0.5 and frames of 0.25 s, the clock reads 0, 0.25, 0.5, so the third frame may press.
void ScreenPilot::Follow(Screen screen, float dt) {
    if (screen == screen_) {
        shownFor_ += dt;
        dt_ = dt;
        return;
    }
    // The lose screen went away after a revive press: the revive was granted.
    if (screen_ == Screen::Lose && revivePressed_ && GameManager::Instance &&
        GameManager::Instance->GameStateController()->CurrentGameState() == GameState::REVIVE) {
        ++revives_;
        ++revivesThisLevel_;
    }
    screen_ = screen;
    shownFor_ = 0.f;
    inFrontFor_ = 0.f;
    dt_ = 0.f;
    videoTried_ = false;
    revivePressed_ = false;
}

// A different level object brings a fresh allowance of revives. While there is no level, the last
// one and its count are kept.
void ScreenPilot::TrackLevel() {
    GameController* level = GameManager::Instance ? GameManager::Instance->CurrentLevelManager() : nullptr;
    if (!level || level == level_.Get()) return;
    level_ = level;
    revivesThisLevel_ = 0;
}

// The time must be unbroken: with a limit of 2 s, 1.5 s in front and then one covered frame means
// waiting the full 2 s again. Each call adds a frame's time, so call it at most once per Update.
bool ScreenPilot::GaveUpOnVideo(engine::Button* probe) {
    if (probe && PilotButtons::IsUsable(probe) && PilotButtons::IsInFront(*probe))
        inFrontFor_ += dt_;
    else
        inFrontFor_ = 0.f;
    return inFrontFor_ >= settings_.videoGiveUp;
}

// A false result changes nothing, so the handlers simply try again on a later frame and move their
// counters only on true.
bool ScreenPilot::Press(engine::Button* button) {
    if (!PilotButtons::IsUsable(button) || !PilotButtons::IsInFront(*button)) return false;
    auto* rect = dynamic_cast<engine::RectTransform*>(button->transform());
    finger_->Press(settings_.fingerId, rect->ScreenCenter());
    releaseNext_ = true;
    inFrontFor_ = 0.f;
    return true;
}

void ScreenPilot::OnMessage() {
    if (shownFor_ < settings_.readTime) return;
    if (PopupDialogCanvas* dialog = ShownSingleton<PopupDialogCanvas>()) Press(dialog->btnClose.Get());
}

void ScreenPilot::OnRate() {
    PopupRateGame* popup = ShownSingleton<PopupRateGame>();
    if (!popup || shownFor_ < settings_.readTime) return;
    const int stars = settings_.stars;
    // Stars count from 1 and the list from 0, so a setting of 4 presses index 3. Confirm waits
    // until the popup holds that rating; a setting outside the list goes straight to confirm.
    if (popup->star != stars && stars >= 1 && stars <= int(popup->listBtnStar.size())) {
        Press(popup->listBtnStar[size_t(stars - 1)].Get());
        return;
    }
    Press(popup->btnConfirm.Get());
}

void ScreenPilot::OnReward() {
    PopupRewardEndGame* popup = Ui()->PopupRewardEndGame.Get();
    if (shownFor_ < settings_.readTime) return;
    // A lucky wheel reward is claimed without a video and moves neither reward counter.
    if (popup->typeDialogReward == TypeDialogReward::LUCKY_WHEEL) {
        Press(popup->btnClaim.Get());
        return;
    }
    if (!videoTried_ && WillWatch()) {
        if (Press(popup->btnVideo.Get())) {
            videoTried_ = true;
            ++rewardsTaken_;
        }
        // Returns even when the press failed, so the popup is not closed while a video could still
        // be had.
        return;
    }
    if (videoTried_ && !GaveUpOnVideo(popup->btnClose.Get())) return;
    if (Press(popup->btnClose.Get())) ++rewardsClosed_;
}

void ScreenPilot::OnWin() {
    UiWin* win = Ui()->UiWin.Get();
    if (shownFor_ < settings_.winReadTime) return;
    // The button is checked before anything else, so a win screen without a usable one falls
    // through to the plain collect.
    if (!videoTried_ && PilotButtons::IsUsable(win->btnX3Coin.Get()) && WillWatch()) {
        if (Press(win->btnX3Coin.Get())) {
            videoTried_ = true;
            ++videoCollects_;
        }
        return;
    }
    if (videoTried_ && !GaveUpOnVideo(win->btnCollectGold.Get())) return;
    if (Press(win->btnCollectGold.Get())) ++collects_;
}

void ScreenPilot::OnLose() {
    UiLose* lose = Ui()->UiLose.Get();
    if (shownFor_ < settings_.readTime) return;
    engine::Button* revive = lose->btnSkipLevel.Get();
    const engine::Image* countdown = lose->imgSkipLevelBg.Get();
    // A countdown image filled to 1 counts as no offer; with no image, the button alone decides.
    const bool reviveOffered =
        PilotButtons::IsUsable(revive) && !(countdown && countdown->fillAmount() >= 1.f);
    if (!videoTried_ && reviveOffered && revivesThisLevel_ < settings_.maxRevivesPerLevel && WillWatch()) {
        if (Press(revive)) {
            videoTried_ = true;
            // Only notes the press. Follow counts the revive once the lose screen has gone and the
            // state is REVIVE, so a video that paid nothing uses up no allowance.
            revivePressed_ = true;
        }
        return;
    }
    if (videoTried_ && !GaveUpOnVideo(lose->btnRetry.Get())) return;
    if (Press(lose->btnRetry.Get())) ++retries_;
}

}  // namespace game
