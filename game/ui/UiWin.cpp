/*
 * Runs the screen shown after a win, from the offer of coins to the loading of the next level.
 * Init resets the screen for one win, works out the video's ratio and starts two coroutines, one
 * for the effect and one for the entrance. Payment then comes from OnClickBtnNoThank, which the
 * Back key also reaches, or from the ad's callback into OnRewardVideo. Both paths share paid_, so
 * the first to run takes the payment and the other returns early. Each ends in IEGoLobby, which
 * closes the screen before it loads a level.
 */
#include "game/ui/UiWin.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/common/SoundManager.h"
#include "game/duel/ForceBar.h"
#include "game/duel/ReachedMultiplier.h"
#include "game/flow/GameEvents.h"
#include "game/flow/GameManager.h"
#include "game/flow/Helper.h"
#include "game/run/BotMorphletRace.h"
#include "game/run/GameController.h"
#include "game/ui/PopupRateGame.h"
#include "game/ui/ScreenAdPrompts.h"
#include "game/ui/UiController.h"

namespace game {
namespace {

// Forces 0.02 and 0.98 map to ratios 2 and 5. Nothing is clamped, so a force of 1 gives 5.0625 and
// a force of 0 gives 1.9375 before rounding.
constexpr float kOldMin = 0.02f;
constexpr float kOldMax = 0.98f;

SoundManager* Sound() {
    return SoundManager::Instance();
}

// The force the player stopped the bar at, 0 when there is no bar.
float StoppedForce(const UiController* ui) {
    ForceBar* bar = ui ? ui->ForceBar.Get() : nullptr;
    if (!bar) {
        engine::Debug::LogWarning("UiWin: no force bar; the video pays the lowest ratio");
        return 0.f;
    }
    return bar->GetForce();
}

bool IsTwoPlayerLevel(const GameController* level) {
    return level && level->numberPlayer == 2;
}

}  // namespace

void UiWin::Start() {
    if (engine::Button* collect = btnCollectGold.Get())
        collect->onClick.AddListener([this] { OnClickBtnNoThank(); });
    if (engine::Button* video = btnX3Coin.Get()) video->onClick.AddListener([this] { OnClickBtnX3Coin(); });
}

void UiWin::Show(bool _isShown, bool /*isHideMain*/) {
    // The base always gets false for its second argument, whatever the caller asked for.
    UICanvas::Show(_isShown, false);
}

float UiWin::ChangeRange(float oldMin, float oldMax, float currentValueInOld) {
    return (currentValueInOld - oldMin) * 3.f / (oldMax - oldMin) + 2.f;
}

int UiWin::RatioTenthsForForce(float f) {
    // In tenths, so the rounding and the parity are exact: nearbyint rounds half to even.
    const int r = int(std::nearbyint(double(ChangeRange(kOldMin, kOldMax, f)) * 10.0));
    // An odd count moves up by 1 and an even one by 2, so the result is even and always above r.
    // Force 0.5 maps to 3.5, or 35 tenths, and gives 36; force 0.02 maps to exactly 20 and gives
    // 22; force 0 rounds to 19 and gives 20.
    return r + (r % 2 != 0 ? 1 : 2);
}

int UiWin::BonusGold() const {
    // Multiplying before dividing keeps the tenths: 36 tenths of 7 coins is 252 / 10 = 25, whereas
    // 36 / 10 * 7 would give 21.
    return ratioTenths_ * _gold / 10;
}

void UiWin::Init(int gold) {
    _gold = gold;
    GameEvents::Raise(game_event::WinGoldOffered{gold});
    // Reopens payment for this win; without it, a screen used for an earlier win would refuse both
    // buttons.
    paid_ = false;
    // A two-player level takes the fixed ratio, 30 tenths, and never reads the force bar. This
    // must be set before the labels below, because BonusGold reads it.
    ratioTenths_ = IsTwoPlayerLevel(services->Level())
                       ? int(kTwoPlayerRatio * 10.f)
                       : RatioTenthsForForce(StoppedForce(services->ui.Get()));
    ratioBonus = float(ratioTenths_) / 10.f;
    // Hidden here so that IEWaitShowFx can switch it on again half a second later.
    if (engine::GameObject* fx = objFx.Get()) fx->SetActive(false);
    if (engine::Text* title = txtTitle.Get()) {
        const GameController* level = services->Level();
        // Without a level the result is None, which leads to the plain heading.
        const RaceFirst first = level ? BotMorphletRace::FirstAcrossTheLine(*level) : RaceFirst::None;
        title->text = first == RaceFirst::None ? kTitle : BotMorphletRace::ResultText(first);
    }
    if (engine::Text* label = txtCoin.Get()) label->text = fmt::format("COLLECT {0}", gold);
    if (engine::Text* label = txtCoinBonus.Get()) label->text = fmt::format("+{0}", BonusGold());
    if (engine::Text* label = txtRatio.Get()) {
        label->text = fmt::format("x{0:.1f}", ratioBonus);
        // OnRewardVideo hides this parent object and the video button, so both have to be switched
        // on again for the next win.
        label->transform()->parent()->gameObject()->SetActive(true);
    }
    if (engine::Button* video = btnX3Coin.Get()) {
        video->gameObject()->SetActive(true);
        video->interactable = true;
    }
    if (engine::Button* collect = btnCollectGold.Get()) collect->interactable = true;
    SetupRewardEndGame();
    StartCoroutine(IEWaitShowFx());
    StartCoroutine(IEEnter());
}

void UiWin::OnClickBtnNoThank() {
    // The Back key calls this method directly and is not held by the button's interactable flag,
    // so the check on paid_ is what stops repeated presses from paying again.
    if (paid_) return;
    paid_ = true;
    if (Profile* wallet = services->Profile()) wallet->AddGold(_gold, "end_game_win");
    if (engine::Button* collect = btnCollectGold.Get()) collect->interactable = false;
    // The video would pay a second time before the screen closes.
    if (engine::Button* video = btnX3Coin.Get()) video->interactable = false;
    if (SoundManager* sound = Sound()) sound->PlaySoundReward();
    // The plain collection asks for an interstitial on the way out; the video path passes false
    // and skips it.
    StartCoroutine(IEGoLobby(true));
}

void UiWin::OnClickBtnX3Coin() {
    // Nothing is paid at the click. The coins are added in OnRewardVideo, when the request calls
    // back.
    RewardedAdRequest::ShowDirect([this](int x) { OnRewardVideo(x); }, Helper::video_reward_x3_gold_end_game,
                                  ScreenAdPrompts());
    if (SoundManager* sound = Sound()) sound->PlaySoundButton();
}

void UiWin::OnRewardVideo(int x) {
    if (x <= 0 && !isShow) return;
    if (paid_) return;
    paid_ = true;
    if (engine::Button* video = btnX3Coin.Get()) video->gameObject()->SetActive(false);
    if (engine::Text* ratio = txtRatio.Get()) ratio->transform()->parent()->gameObject()->SetActive(false);
    if (engine::Button* collect = btnCollectGold.Get()) collect->interactable = false;
    if (Profile* wallet = services->Profile()) wallet->AddGold(BonusGold(), "video_x3_gold_end_game");
    if (SoundManager* sound = Sound()) sound->PlaySoundReward();
    StartCoroutine(IEGoLobby(false));
}

void UiWin::OfferRateGame() {
    // The coroutine is static and uses no member of this screen, so it can run on another host.
    SequenceHost()->StartCoroutine(IEShowRateGame());
}

engine::Coroutine UiWin::IEWaitShowFx() {
    co_await engine::WaitForSeconds{0.5f};
    if (engine::GameObject* fx = objFx.Get()) fx->SetActive(true);
}

// While the blow's multiplier still shows over the wall, the screen waits, then fades in as the
// multiplier goes; the ratio beside the video's coins pops up as it arrives.
engine::Coroutine UiWin::IEEnter() {
    engine::CanvasGroup* fader = group.Get();
    UiController* ui = services->ui.Get();
    ReachedMultiplier* reached = ui ? ui->ReachedMultiplier.Get() : nullptr;
    if (!fader) co_return;
    // With no multiplier to wait for, the screen appears at once, at full alpha and open to input.
    if (!reached || !reached->IsShown()) {
        fader->alpha = 1.f;
        fader->interactable = true;
        co_return;
    }
    fader->alpha = 0.f;
    // Keeps the buttons from taking presses while the screen is still invisible.
    fader->interactable = false;
    // Time already shown counts towards the linger: after 0.5 s the wait is 1.2 s, and after 2 s
    // the result is negative and there is no wait.
    const float hold = kMultiplierLinger - reached->ShownFor();
    if (hold > 0.f) co_await engine::WaitForSeconds{hold};
    reached->Hide();
    if (engine::Text* ratio = txtRatio.Get()) {
        engine::Transform* at = ratio->transform()->parent();
        // Starts the ratio's parent at 0.3 of its size; the OutBack ease carries it slightly past
        // full size before it settles.
        at->SetLocalScale(engine::Vector3::one() * 0.3f);
        engine::Tweens::Scale(at, engine::Vector3::one(), 0.35f).SetEase(engine::Ease::OutBack);
    }
    for (float t = 0.f; t < kEntranceFade; t += engine::Time::deltaTime) {
        fader->alpha = t / kEntranceFade;
        co_await engine::NextFrame{};
    }
    // The loop stops before it ever writes 1: with frames of 0.2 s it sets 0, then about 0.67, and
    // ends. The final alpha has to be set here.
    fader->alpha = 1.f;
    fader->interactable = true;
}

engine::Coroutine UiWin::IEShowRateGame() {
    co_await engine::WaitForSeconds{0.5f};
    if (PopupRateGame* popup = PopupRateGame::Instance())
        popup->Show();
    else
        engine::Debug::LogWarning("UiWin: no rating popup");
}

engine::Coroutine UiWin::IEGoLobby(bool isshowInter) {
    co_await engine::WaitForSeconds{0.5f};
    // Closing comes before the manager is looked up, so the screen goes away even when there is no
    // manager to load a level.
    OnBackPressed();
    GameManager* gm = services->manager.Get();
    if (!gm) co_return;
    if (isshowInter) gm->ShowInterAds("end_game_win");
    gm->LoadLevel();
}

}  // namespace game
