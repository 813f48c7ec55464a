/*
 * Drives the race's bot through death, revival and the finish. Die waits and then calls
 * SetCharacterWhenRevice, which places the hidden bot on a random lane and leaves DelayRevive to
 * show it and set it running. The race ends either through LoseWhen2vs2, when the player was
 * first, or through MoveToBoxing, StartBoxing, Win and DelayWin, when the bot was. The level's
 * result is the state both sides share, so coroutines read it again after their waits.
 */
#include "game/run/BotMorphletController.h"

#include "engine/core/Debug.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/duel/BossControll.h"
#include "game/flow/GameManager.h"
#include "game/run/AnimatorParameters.h"
#include "game/run/BotMorphletLook.h"
#include "game/run/BotMorphletMover.h"
#include "game/run/BotMorphletRace.h"
#include "game/run/CameraController.h"
#include "game/run/GameController.h"
#include "game/run/MapControll.h"

namespace game {

// A bot is always a bot: its sounds stay silent whatever the scene says.
BotMorphletController::BotMorphletController() {
    IsBot = true;
}

void BotMorphletController::Start() {
    // The look is added only when the object has none, so one set up beforehand keeps its own
    // settings.
    if (!GetComponent<BotMorphletLook>()) gameObject()->AddComponent<BotMorphletLook>();
}

// Returns null while the mover is missing or of another type, so callers test the result. Only a
// successful cast is kept; a failed one is tried again on the next call.
BotMorphletMover* BotMorphletController::LaneMover() {
    if (!botMorphletMover)
        if (auto* mover = dynamic_cast<BotMorphletMover*>(morphletMover.Get())) botMorphletMover = mover;
    return botMorphletMover.Get();
}

bool BotMorphletController::RaceWonByPlayer() const {
    const game::GameController* level = GameController();
    return level && level->numberPlayer == 2 && level->result == LevelResult::Win;
}

// ---------------------------------------------------------------- death and revive

// The bot's death decides nothing: the player runs on while it comes back by itself.
void BotMorphletController::Die() {
    ChangeFSMState(MorphletState::Idle);
    SetTrigger(AnimatorParameters::DIE);
    StartCoroutine(WaitDieBeforeLose(kDeathPause));
}

engine::Coroutine BotMorphletController::WaitDieBeforeLose(float time) {
    co_await engine::WaitForSeconds{time};
    // Once the player has won, the bot stays on the runner-up spot.
    if (RaceWonByPlayer()) co_return;
    SetCharacterWhenRevice(PositionRevive());
}

void BotMorphletController::SetCharacterWhenRevice(engine::Vector3 revivalPosition) {
    const BossControll* boss = LevelBoss();
    // The section's loot is put back for the new try, except during a boxing match with the boss.
    if (!(boss && boss->isBoxing))
        if (MapControll* map = CurrentMapController()) map->SetDefaulLoot();
    StartCoroutine(DelayTrapWhenRevive(kReviveImmunity));
    BotMorphletMover* mover = LaneMover();
    // SetTarget only marks a lane change as pending. StopSideways below does not clear that mark,
    // so the slide to the new lane starts with the first Run of the mover.
    if (mover) mover->SetTarget();
    SetCanCollisionWithBot(false);
    SetHero(TypeMorphlet::Egg);
    ChangeFSMState(MorphletState::Idle);
    SetTrigger(AnimatorParameters::BEGIN);
    // It comes back on a random lane and slides to the chosen one once it runs.
    const int lane = engine::Random::Range(0, BotMorphletMover::kLaneCount);
    // Without a lane mover the bot keeps its present x and only its height and z come from the
    // revival position.
    const float x = mover ? mover->LaneX(lane) : transform()->position().x;
    if (mover) mover->StopSideways();
    PlaceAt({x, revivalPosition.y - kReviveDrop, revivalPosition.z}, engine::Quaternion::identity());
    SetModelActive(false);
    // The model shows after 1 s and the bot runs 0.2 s later, at 1.2 s. The 1.7 s passed to
    // DelayTrapWhenRevive above start in the same call, so they reach 0.5 s into the run.
    StartCoroutine(DelayRevive(1.f, kRunAfterShowing));
    StartCoroutine(PlayFXRevival(kRevivalFxTime));
}

engine::Coroutine BotMorphletController::DelayRevive(float timeFx, float time) {
    co_await engine::WaitForSeconds{timeFx};
    SetModelActive(true);
    co_await engine::WaitForSeconds{time};
    // The player may have won during the two waits; switching to Run now would send the bot off
    // the runner-up spot.
    if (RaceWonByPlayer()) co_return;
    ChangeFSMState(MorphletState::Run);
}

// ---------------------------------------------------------------- the player won

void BotMorphletController::LoseWhen2vs2() {
    ChangeFSMState(MorphletState::Idle);
    game::GameController* level = GameController();
    engine::Transform* spot = level ? level->vitriso2.Get() : nullptr;
    if (!spot) engine::Debug::LogWarning("BotMorphletController: the level has no runner-up spot");
    const engine::Vector3 position = spot ? spot->position() : transform()->position();
    // Running tweens are ended before PlaceAt, or they would go on moving the bot after it has
    // been placed. With no runner-up spot the bot stays where it is and only turns round.
    SetWhenLose2vs2(position);
    SetHero(TypeMorphlet::Egg);
    PlaceAt(position, engine::Quaternion::Euler(0.f, 180.f, 0.f));
    SetTrigger(AnimatorParameters::SAD);
}

void BotMorphletController::SetWhenLose2vs2(engine::Vector3 /*position*/) {
    KillTween();
    if (BotMorphletMover* mover = LaneMover()) mover->StopSideways();
    SetCanCollisionWithBot(false);
}

// ---------------------------------------------------------------- the bot reaches the finish

void BotMorphletController::MoveToBoxing() {
    game::GameController* level = GameController();
    if (level) {
        level->isEndGame = true;
        if (level->numberPlayer == 2) {
            // The result is tested before it is written, so a bot that arrives second cannot turn
            // the player's win into a loss. It also skips the jump and the cheer.
            if (level->result == LevelResult::Win) return;  // the player was first
            level->result = LevelResult::Lose;
            finishedFirst_ = true;
            BotMorphletRace::ReportFinish(*level, *this, false);
        }
    }
    SetCanMoveHorizontal(false);
    SetTrigger(AnimatorParameters::JUMP);
    // SetCameraWhenBoxing returns at once unless the level has one player, so in a two-player race
    // this call leaves the camera alone.
    if (CameraController* camera = services->camera.Get()) camera->SetCameraWhenBoxing();
    if (BotMorphletMover* mover = LaneMover()) mover->StopSideways();
    engine::Transform* spot = level ? level->PositionWin.Get() : nullptr;
    if (!spot) {
        engine::Debug::LogWarning(
            "BotMorphletController: the level has no winner's spot; the race ends here");
        // With nowhere to jump to, the end of the race is started directly, as the jump's
        // completion would have done.
        StartBoxing();
        return;
    }
    engine::Tweens::Jump(transform(), spot->position(), kJumpPower, 1, kJumpTime).OnComplete([this] {
        StartBoxing();
    });
}

void BotMorphletController::StartBoxing() {
    ChangeFSMState(MorphletState::Idle);
    Win(1.f);
}

void BotMorphletController::Win(float timeDelay) {
    StartCoroutine(DelayWin(timeDelay));
}

engine::Coroutine BotMorphletController::DelayWin(float time) {
    game::GameController* level = GameController();
    // The player's runner is told of its loss here, after the bot's jump, and not when the bot
    // crosses the line.
    if (MorphletController* player = level ? level->Player() : nullptr) player->LoseWhen2vs2();
    engine::Tweens::Rotate(transform(), {0.f, 180.f, 0.f}, 0.1f);
    SetTrigger(AnimatorParameters::CHEER);
    co_await engine::WaitForSeconds{time};
}

}  // namespace game
