/*
 * Drives the choice between reviving and retrying after a lost run. Show plays the sounds, fills
 * in the death cue and starts the countdown tween, whose fill amount is shared state: when full,
 * it has hidden the revive button and OnClickBtnRevive refuses. A revive passes through the
 * rewarded video and a short coroutine to the game manager, while a retry leaves the screen and
 * loads the level again.
 */
#include "game/ui/UiLose.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WhileAlive.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/common/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/Helper.h"
#include "game/run/GameController.h"
#include "game/run/MorphletController.h"
#include "game/run/TrapAbility.h"
#include "game/run/TrapDeathCue.h"
#include "game/ui/ScreenAdPrompts.h"

namespace game {

void UiLose::Start() {
    if (engine::Button* retry = btnRetry.Get()) retry->onClick.AddListener([this] { OnClickBtnRetry(); });
    if (engine::Button* revive = btnSkipLevel.Get())
        revive->onClick.AddListener([this] { OnClickBtnRevive(); });
}

void UiLose::Show(bool _isShown, bool /*isHideMain*/) {
    UICanvas::Show(_isShown, false);
    // Read after the base call, so that hiding the screen starts neither sounds nor a countdown.
    if (!isShow) return;
    ShowDeathCue();
    // Hiding returns above without stopping the tween, so one from an earlier showing may still
    // run; left alive, it would hide the revive button too early in this one.
    tween.Kill();
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySoundRevive();
        // The run's track has faded out with the run; the lose tune takes its place until a
        // revive or the next level brings a track back.
        sound->PlayFxSound(LevelResult::Lose);
    }
    // An earlier countdown or SetWhenLoseEndGame may have hidden the button. For the same reason
    // SetWhenLoseEndGame has to be called after Show, or its hiding is undone here.
    if (engine::Button* revive = btnSkipLevel.Get()) revive->gameObject()->SetActive(true);
    engine::Image* countdown = imgSkipLevelBg.Get();
    if (!countdown) return;
    countdown->SetFillAmount(0.f);
    tween = engine::UiTweens::FillAmount(countdown, 1.f, kCountdown)
                .SetEase(engine::Ease::Linear)
                .OnComplete(engine::WhileAlive(this, [this] {
                    if (engine::Button* revive = btnSkipLevel.Get()) revive->gameObject()->SetActive(false);
                }));
}

void UiLose::ShowDeathCue() {
    engine::Text* cue = txtCue.Get();
    if (!cue) return;
    const GameController* level = services->Level();
    const MorphletController* runner = level ? level->Player() : nullptr;
    // Stays empty when there is no runner or no configuration, and an empty text hides the cue and
    // both pictures below.
    std::string text;
    TypeTrap trap = TypeTrap::None;
    TypeMorphlet form = TypeMorphlet::Egg;
    if (runner && runner->GameConfig()) {
        trap = runner->DeathTrap();
        form = TrapDeathCue::PassingForm(*runner->GameConfig(), trap, runner->CurrentMapController());
        text = TrapDeathCue::Text(trap, form);
    }
    cue->text = text;
    cue->gameObject()->SetActive(!text.empty());
    // Beside the words, what to look for next time: the form as its pad shows it, and its badge.
    const auto show = [&](engine::Image* image, const std::string& sprite) {
        if (!image) return;
        // Without a text, form and trap still hold their defaults, so no sprite is looked up for
        // them.
        if (!text.empty()) image->sprite = engine::SpriteLibrary::Get(sprite);
        image->gameObject()->SetActive(!text.empty());
    };
    show(imgCueForm.Get(), TrapAbility::FormIconName(form));
    show(imgCueAbility.Get(), TrapAbility::IconName(trap));
}

void UiLose::SetWhenLoseEndGame() {
    engine::Button* retry = btnRetry.Get();
    engine::Transform* first =
        retry && retry->transform()->childCount() > 0 ? retry->transform()->GetChild(0) : nullptr;
    if (engine::Text* label = first ? first->gameObject()->GetComponent<engine::Text>() : nullptr)
        label->text = kTextRaceLost;
    if (engine::Button* revive = btnSkipLevel.Get()) revive->gameObject()->SetActive(false);
}

void UiLose::OnClickBtnRevive() {
    engine::Image* countdown = imgSkipLevelBg.Get();
    // Equality works because the tween ends on exactly 1: at 9 s the fill is about 0.9 and a press
    // still counts. The time is tested only at the press, so a countdown that runs out during the
    // video does not cancel the revive.
    if (countdown && countdown->fillAmount() == 1.f) return;  // time is up
    // Whatever the callback is given: a video that ran counts as a revive.
    RewardedAdRequest::ShowDirect([this](int) { StartCoroutine(IEWaitRevive()); },
                                  Helper::video_reward_revive, ScreenAdPrompts());
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

engine::Coroutine UiLose::IEWaitRevive() {
    co_await engine::WaitForSeconds{kWaitRevive};
    if (GameManager* gm = services->manager.Get()) gm->Revive();
    // Runs even without a manager, so the player is not left on this screen.
    OnBackPressed();
}

void UiLose::OnClickBtnRetry() {
    OnBackPressed();
    GameManager* gm = services->manager.Get();
    if (gm) {
        gm->ShowInterAds("end_game_lose");
        gm->LoadLevel();
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

}  // namespace game
