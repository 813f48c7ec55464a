/*
 * Runs the boss's side of the duel. Update drives a strike timer that briefly switches on the fist
 * collider, and trigger contacts from the runner's hands come back as punches that lower the
 * boss's bar. When the bar is empty the fight state ends and the runner is told to make its last
 * attack; the contact made during bonus time is then the finishing blow. Two flags steer this:
 * isBoxingState lets the timer run and a kill count, and isHitByPlayer blocks further punches
 * until the current one is dealt with.
 */
#include "game/duel/BossControll.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/ForceMode.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/common/SoundManager.h"
#include "game/duel/CameraShake.h"
#include "game/duel/DuelFraming.h"
#include "game/duel/HeartControll.h"
#include "game/duel/HitFlash.h"
#include "game/duel/HitSpark.h"
#include "game/duel/TapControll.h"
#include "game/duel/WallEndGame.h"
#include "game/flow/GameManager.h"
#include "game/run/AnimatorParameters.h"
#include "game/run/CameraController.h"
#include "game/run/GameController.h"
#include "game/run/MorphletController.h"
#include "game/run/Tags.h"
#include "game/ui/UiController.h"

namespace game {
namespace {}  // namespace

void BossControll::Start() {
    game::GameController* level = GameController.Get();
    if (level && level->gameConfig) TimeEachHit = level->gameConfig->TimeEachHitOfBoss;
    isBoxing = false;
    if (numberPlayer == 1)
        RandomBoss();
    else if (numberPlayer == 2)
        gameObject()->SetActive(false);  // a race has no duel
    Init();
}

// Returns the duel to its idle state with the fist off. It also clears isBoxingState, so calling
// it during a fight stops the strikes.
void BossControll::Init() {
    if (engine::Collider* fist = bossAttackCollider.Get()) fist->gameObject()->SetActive(false);
    isHitByPlayer = false;
    isBoxingState = false;
    timerHit = 0.f;
}

// Switches on the picked model but switches none off, so the others must already be inactive. If
// nothing is picked, currentBoss keeps its value.
void BossControll::RandomBoss() {
    if (hero.empty()) {
        engine::Debug::LogWarning("BossControll: no boss models to pick from");
        return;
    }
    // The size is passed as the upper bound, so the index relies on Range leaving that bound out.
    BaseEnemy* picked = hero[size_t(engine::Random::Range(0, int(hero.size())))].Get();
    if (!picked) return;
    picked->gameObject()->SetActive(true);
    currentBoss = picked;
}

void BossControll::BossAttack() {
    if (!isBoxingState) return;
    timerHit += engine::Time::deltaTime;
    // With TimeEachHit at 3 the boss strikes once the timer passes 3.4 seconds.
    if (!(timerHit > TimeEachHit + kStrikeDelay)) return;
    // Up to display level 14 a strike waits while the boss reels from a punch; the timer keeps
    // counting, so it fires on the first frame after the lock clears.
    if (DisplayLevel() <= kLastLevelHeldByHitLock && isHitByPlayer) return;
    timerHit = 0.f;
    RandomHit();
}

void BossControll::RandomHit() {
    SetTrigger(AnimatorParameters::ATTACK);
    StartCoroutine(InvokeAttackTrigger());
}

// The fist can hit only from 0.18 to 0.28 seconds after the trigger, to match the swing. That is
// shorter than kStrikeDelay, so one strike's window closes before the next strike starts.
engine::Coroutine BossControll::InvokeAttackTrigger() {
    co_await engine::WaitForSeconds{kStrikeWindowOpen};
    if (engine::Collider* fist = bossAttackCollider.Get()) fist->gameObject()->SetActive(true);
    co_await engine::WaitForSeconds{kStrikeWindowLength};
    if (engine::Collider* fist = bossAttackCollider.Get()) fist->gameObject()->SetActive(false);
}

void BossControll::OnTriggerEnter(engine::Collider* other) {
    if (!other || !(other->CompareTag(Tags::RIGHT_HAND) || other->CompareTag(Tags::LEFT_HAND))) return;
    if (isHitByPlayer) return;  // one swing counts at most once
    isHitByPlayer = true;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayPunchBody();
    game::GameController* level = GameController.Get();
    MorphletController* runner = level ? level->Player() : nullptr;
    // Bonus time decides what a contact means: outside it, or with no runner, this is an ordinary
    // punch.
    if (!runner || !runner->IsBonusTime()) {
        StartCoroutine(PlayFXHit(kHitEffectTime));
        if (HitFlash* flash = GetComponent<HitFlash>()) flash->Flash();
        if (HitSpark* spark = GetComponent<HitSpark>()) spark->Spark();
        CameraShake::Kick(CameraShake::kPunchStrength, CameraShake::kPunchTime);
        if (DuelFraming* framing = DuelFraming::OnMainCamera()) framing->Kick();
        SetTrigger(AnimatorParameters::TAKE_DAMAGE);
        // This coroutine is what releases the hit lock; without it no later punch would register.
        StartCoroutine(DelayHited(kDamageDelay));
        return;
    }
    // The finishing blow: the hit lock stays set, the duel is over.
    if (HitFlash* flash = GetComponent<HitFlash>()) flash->Flash();
    if (HitSpark* spark = GetComponent<HitSpark>()) spark->Spark();
    CameraShake::Kick(CameraShake::kFinishStrength, CameraShake::kFinishTime);
    if (DuelFraming* framing = DuelFraming::OnMainCamera()) {
        framing->Kick();
        framing->Release();  // the flight into the wall is seen whole
    }
    runner->WinBoxing();
    runner->SetIsBonusTime(false);
    if (CameraController* camera = services->camera.Get()) camera->IsFollow = true;
}

engine::Coroutine BossControll::PlayFXHit(float fxTime) {
    if (engine::GameObject* fx = effectHit.Get()) fx->SetActive(true);
    co_await engine::WaitForSeconds{fxTime};
    if (engine::GameObject* fx = effectHit.Get()) fx->SetActive(false);
}

// Up to display level 14 the damage waits 0.1 seconds and the lock lasts about 0.4 in all; above
// that there is no wait and the lock lasts about 0.3.
engine::Coroutine BossControll::DelayHited(float a) {
    if (DisplayLevel() <= kLastLevelHeldByHitLock) co_await engine::WaitForSeconds{a};
    ApplyDamage();
    co_await engine::WaitForSeconds{kHitLockAfterDamage};
    // Released even after the punch that empties the bar, because the finishing blow must still
    // get through OnTriggerEnter.
    isHitByPlayer = false;
}

void BossControll::ApplyDamage() {
    game::UiController* ui = services->ui.Get();
    game::GameController* level = GameController.Get();
    if (!ui || !level) return;
    // Without game data the bar is updated with no damage against a health of 1, so the punch
    // costs nothing.
    float damage = 0.f, health = 1.f;
    if (level->dataGame) {
        damage = float(level->dataGame->DamagePlayer);
        health = float(level->dataGame->HeartBoss);
    }
    ui->TruHeartBoss(damage, health);
    game::HeartControll* hearts = ui->HeartControll.Get();
    engine::Image* bossFill = hearts ? hearts->HeartFillBoss.Get() : nullptr;
    // The kill is read from the bar's fill, not from a health value kept here. Checking
    // isBoxingState, and clearing it next, lets the last attack be called only once per fight.
    if (!bossFill || bossFill->fillAmount() != 0.f || !isBoxingState) return;
    isBoxingState = false;
    if (game::TapControll* tap = ui->TapControll.Get()) tap->EnableTap(false);
    if (MorphletController* runner = level->Player()) runner->LastAttackToKillBoss();
}

// Stops new strikes; a strike already under way still opens and closes its window.
void BossControll::BossWin() {
    isBoxingState = false;
}

void BossControll::BossDie(engine::Vector3 force) {
    if (engine::Collider* fist = bossAttackCollider.Get()) fist->gameObject()->SetActive(false);
    if (engine::Transform* model = Model()) engine::Tweens::LocalRotate(model, {-50.f, 180.f, 0.f}, 0.1f);
    SetTrigger(AnimatorParameters::FLY);
    game::GameController* level = GameController.Get();
    WallEndGame* wall = level ? level->WallEndGame.Get() : nullptr;
    if (wall && wall->gameObject()->activeInHierarchy()) wall->Block();
    // The push comes before FlyDie starts, since FlyDie takes a boss that is not moving for one
    // that has landed.
    if (engine::Rigidbody* body = _rigidbody.Get()) body->AddForce(force, engine::ForceMode::Force);
    StartCoroutine(FlyDie());
}

// Compares z every 0.1 seconds and ends the flight when it changed by less than 0.3, roughly 3
// units per second. A step from 100 to 102.5 goes on; one from 102.5 to 102.6 stands the model up
// and plays the death.
engine::Coroutine BossControll::FlyDie() {
    for (;;) {
        const float z = transform()->position().z;
        co_await engine::WaitForSeconds{0.1f};
        if (std::fabs(transform()->position().z - z) < 0.3f) break;
    }
    if (engine::Transform* model = Model()) engine::Tweens::LocalRotate(model, {0.f, 180.f, 0.f}, 0.05f);
    SetTrigger(AnimatorParameters::DIE);
}

void BossControll::SetTrigger(int hash) {
    BaseEnemy* boss = currentBoss.Get();
    engine::Animator* animator = boss ? boss->animator.Get() : nullptr;
    if (animator) animator->SetTrigger(hash);
}

// The first child is the part that gets tilted, so the child order matters. Turning it leaves this
// object's own position, which FlyDie measures, untouched.
engine::Transform* BossControll::Model() const {
    return transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
}

int BossControll::DisplayLevel() const {
    return services->DisplayLevel(1);
}

}  // namespace game
