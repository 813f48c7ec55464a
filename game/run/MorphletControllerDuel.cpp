// The runner's side of the end of a level: the jump onto the duel spot, the punches, the boss's
// strikes and the finishing blow. A level without a boss ends at the duel spot as a race does.
#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/SoundManager.h"
#include "game/duel/BossControll.h"
#include "game/duel/ForceBar.h"
#include "game/duel/HeartControll.h"
#include "game/duel/TapControll.h"
#include "game/flow/GameEvents.h"
#include "game/flow/GameManager.h"
#include "game/run/AnimatorParameters.h"
#include "game/run/BaseMorphlet.h"
#include "game/run/BotMorphletRace.h"
#include "game/run/CameraController.h"
#include "game/run/GameController.h"
#include "game/run/MorphletController.h"
#include "game/ui/UiController.h"

namespace game {
namespace {

constexpr float kJumpPower = 12.f;
constexpr float kJumpTime = 1.f;
constexpr float kPunchDelay = 0.15f;
constexpr float kPunchWindow = 0.1f;
constexpr float kPunchFxTime = 0.4f;
constexpr int kSlowTapLevel = 10;

TapControll* TapOf(const UiController* ui) {
    return ui ? ui->TapControll.Get() : nullptr;
}

}  // namespace

void MorphletController::MoveToBoxing() {
    // FinishReached goes out before any early return, so it is raised even for a two-player race
    // already lost.
    if (SoundManager* sound = PlayerSfx()) sound->PlayJump_to_Boxing();
    game::GameController* level = GameController();
    GameEvents::Raise(game_event::FinishReached{level, IsBot});
    if (level) {
        level->isEndGame = true;
        if (level->numberPlayer == 2) {
            // A two-player result already set to Lose stands: this runner gets no win, jump or
            // camera change. Otherwise its arrival claims the win.
            if (level->result == LevelResult::Lose) return;
            level->result = LevelResult::Win;
            if (!IsBot) BotMorphletRace::ReportFinish(*level, *this, true);
        }
    }
    SetCanMoveHorizontal(false);
    ChangeFSMState(MorphletState::Idle);
    SetTrigger(AnimatorParameters::RUN);
    if (CameraController* camera = services->camera.Get()) camera->SetCameraWhenBoxing();
    engine::Transform* spot = level ? level->PositionWin.Get() : nullptr;
    // Without a level or a PositionWin there is nowhere to jump to, so the duel starts where the
    // runner stands and the level can still end.
    if (!spot) {
        engine::Debug::LogWarning(
            "MorphletController: the level has no duel spot; the finish is reached at once");
        StartBoxing();
        return;
    }
    engine::Tweens::Jump(transform(), spot->position(), kJumpPower, 1, kJumpTime).OnComplete([this] {
        StartBoxing();
    });
}

// Runs when the jump completes, or directly when there is no spot. A two-player level is won here
// even if it has a boss; otherwise the boss's flags open the phase in which OnTapAttackBoss throws
// ordinary punches.
void MorphletController::StartBoxing() {
    SetTrigger(AnimatorParameters::IDLE);
    game::GameController* level = GameController();
    BossControll* boss = LevelBoss();
    if ((level && level->numberPlayer == 2) || !boss) {
        Win(1.f);
        return;
    }
    boss->isBoxingState = true;
    boss->isBoxing = true;
    if (UiController* ui = services->ui.Get()) {
        ui->ShowTapBtn(true);
        ui->ShowHeart(true);
    }
}

// One button serves two phases, told apart by boss->isBoxingState: while it is set a tap is an
// ordinary punch, otherwise it is the finishing blow, with its strength read from the force bar.
void MorphletController::OnTapAttackBoss() {
    BossControll* boss = LevelBoss();
    if (!boss) return;
    if (boss->isBoxingState) {
        AttackBossAction(true);
        return;
    }
    UiController* ui = services->ui.Get();
    ForceBar* bar = ui ? ui->ForceBar.Get() : nullptr;
    float force = 0.f;
    if (bar) {
        // The bar is stopped before it is read, so that it does not move on between the tap and
        // the reading. With no bar the force stays 0.
        bar->StopMove();
        force = bar->GetForce();
    }
    GameEvents::Raise(game_event::DuelHit{GameController(), IsBot, force});
    const game::GameConfig defaults;
    const game::GameConfig& config = gameConfig ? *gameConfig : defaults;
    // The bar scales the launch on top of a fixed base: if ForceX1Finish were 10 and
    // BaseForceFinish 5, a force of 0.5 would give 0.5 * 10 + 5 = 10 along forward, and a force of
    // 0 would still give 5. It is set before the punch starts, ahead of the collider opening.
    boss->ForceFinish = engine::Vector3::forward() * (force * config.ForceX1Finish + config.BaseForceFinish);
    if (ui) ui->OpenUiForceBar(false);
    AttackBossAction(false);
}

void MorphletController::AttackBossAction(bool isBlockTap) {
    SetTrigger(AnimatorParameters::ATTACK);
    if (BaseMorphlet* form = CurrentMorphlet()) form->PlayFxAttackTime(kPunchFxTime);
    StartCoroutine(InvokeAttackTrigger(kPunchDelay));
    if (!isBlockTap) return;
    const int displayLevel = services->DisplayLevel(1);
    // Displayed levels up to 10 pause the button for 0.4 s, later ones for 0.15 s. Even the short
    // pause keeps punches apart: the collider is on from about 0.15 s to 0.25 s, and a second tap
    // at 0.15 s opens it again only at about 0.30 s.
    StartCoroutine(DelayBtnTap(displayLevel <= kSlowTapLevel ? 0.4f : 0.15f));
}

engine::Coroutine MorphletController::InvokeAttackTrigger(float timer) {
    co_await engine::WaitForSeconds{timer};
    SetAttackCollider(true);
    co_await engine::WaitForSeconds{kPunchWindow};
    SetAttackCollider(false);
}

engine::Coroutine MorphletController::DelayBtnTap(float time) {
    if (TapControll* tap = TapOf(services->ui.Get())) tap->EnableTap(false);
    co_await engine::WaitForSeconds{time};
    if (TapControll* tap = TapOf(services->ui.Get())) tap->EnableTap(true);
}

void MorphletController::HitByBoss() {
    if (SoundManager* sound = PlayerSfx()) {
        sound->PlayPunchBody();
        sound->PlayBodyImpact();
    }
    UiController* ui = services->ui.Get();
    if (ui) ui->TruHeartPlayer(100.f, 550.f);
    StartCoroutine(PlayFXHit(kHitFxTime));
    HeartControll* hearts = ui ? ui->HeartControll.Get() : nullptr;
    const engine::Image* player = hearts ? hearts->HeartFillPlayer.Get() : nullptr;
    const engine::Image* bossBar = hearts ? hearts->HeartFillBoss.Get() : nullptr;
    const bool playerEmpty = player && player->fillAmount() <= 0.f;
    const bool bossEmpty = bossBar && bossBar->fillAmount() <= 0.f;
    // The runner dies only when its own bar is empty and the boss's is not; with both at 0 it just
    // takes the hit. A missing image counts as not empty, so without the player's bar this strike
    // cannot kill.
    if (!playerEmpty || bossEmpty) {
        SetTrigger(AnimatorParameters::TAKE_DAMAGE);
        return;
    }
    Die();
    if (ui) ui->ShowTapBtn(false);
    if (BossControll* boss = LevelBoss()) boss->BossWin();
}

void MorphletController::LastAttackToKillBoss() {
    StartCoroutine(DelayShowButtonKillBoss(0.5f));
}

// Switches the duel to its finishing phase. The button is relabelled while hidden and comes back
// after the wait, together with bonus time; the force bar is already open by then. The UI is
// fetched again after the wait because it may have gone meanwhile.
engine::Coroutine MorphletController::DelayShowButtonKillBoss(float time) {
    if (SoundManager* sound = PlayerSfx()) sound->PlayBoxing_finish_him();
    if (TapControll* tap = TapOf(services->ui.Get()))
        if (engine::Text* label = tap->Text.Get()) label->text = TapControll::kTextKill;
    UiController* ui = services->ui.Get();
    if (ui) {
        ui->ShowHeart(false);
        ui->ShowTapBtn(false);
        ui->OpenUiForceBar(true);
    }
    BossControll* boss = LevelBoss();
    if (CameraController* camera = services->camera.Get(); camera && boss)
        camera->SetCamWhenBossLose(boss->Hips.Get());
    co_await engine::WaitForSeconds{time};
    isBonusTime_ = true;
    if (TapControll* tap = TapOf(services->ui.Get())) tap->EnableTap(true);
    if (UiController* still = services->ui.Get()) still->ShowTapBtn(true);
}

void MorphletController::WinBoxing() {
    if (UiController* ui = services->ui.Get()) ui->ShowHeart(false);
    Win(1.f);
}

}  // namespace game
