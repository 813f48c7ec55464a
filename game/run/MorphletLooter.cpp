/*
 * Applies what the runner picks up or runs into: coins, speed changes, the sword and hazards. Most
 * effects are coroutines that switch something on, wait and switch it off again. Speed-up and
 * slow-down share one coroutine handle, so a new one replaces the old. Hazards first cancel the
 * sword and any speed change, then hold the runner in the Trap state before sending it back to
 * Run.
 */
#include "game/run/MorphletLooter.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/common/SoundManager.h"
#include "game/data/GameConfig.h"
#include "game/run/AnimatorParameters.h"
#include "game/run/MorphletController.h"

namespace game {
namespace {

void SetEffect(engine::ParticleSystem* fx, bool on) {
    if (!fx) return;
    fx->gameObject()->SetActive(on);
    if (on)
        fx->Play();
    else
        fx->Stop();
}

SoundManager* Sound() {
    return SoundManager::Instance();
}

}  // namespace

const GameConfig& MorphletLooter::Config() const {
    // The static fallback outlives every call, so returning a reference to it is valid when the
    // runner or its config is missing.
    static const GameConfig defaults;
    const game::MorphletController* runner = morphletController.Get();
    const GameConfig* config = runner ? runner->GameConfig() : nullptr;
    return config ? *config : defaults;
}

void MorphletLooter::SetSpeedBooster(float factor) {
    if (game::MorphletController* runner = morphletController.Get()) runner->SetSpeedBooster(factor);
}

// ---------------------------------------------------------------- coins

void MorphletLooter::EatCoin(engine::GameObject* coin) {
    if (!coin) return;
    if (SoundManager* sound = Sound()) sound->PlayCoin();
    // The coin stays in the scene until its effect time is over, so its collider goes off at once
    // to keep it from being collected again.
    if (auto* collider = coin->GetComponent<engine::Collider>()) collider->SetEnabled(false);
    engine::Transform* t = coin->transform();
    if (t->childCount() > 0) t->GetChild(0)->gameObject()->SetActive(false);
    ++numberCoin;
    // Child 0 is hidden as the coin is taken and child 1 is shown as the effect. A coin with fewer
    // than two children waits the same time without one.
    engine::GameObject* fx = t->childCount() > 1 ? t->GetChild(1)->gameObject() : nullptr;
    StartCoroutine(PlayFXEatCoin(kCoinEffectTime, fx, coin));
}

// Takes handles rather than raw pointers because either object may be destroyed during the wait.
engine::Coroutine MorphletLooter::PlayFXEatCoin(float time, engine::Handle<engine::GameObject> fx,
                                                engine::Handle<engine::GameObject> coin) {
    if (engine::GameObject* effect = fx.Get()) effect->SetActive(true);
    co_await engine::WaitForSeconds{time};
    if (engine::GameObject* gone = coin.Get()) engine::Object::Destroy(gone);
}

// ---------------------------------------------------------------- speed

void MorphletLooter::SetSpeedUp() {
    // The old coroutine must be cancelled first, or its ending would cut the new boost short: with
    // a 5 s boost and a second pickup at 3 s, the first would reset the factor at 5 s instead of
    // letting it last until 8 s.
    StopSpeedBooster();
    speedBoosterSequence = StartCoroutine(SetTimeSpeedUp(Config().SpeedUp));
}

void MorphletLooter::SetSpeedDown() {
    StopSpeedBooster();
    speedBoosterSequence = StartCoroutine(SetTimeSpeedDown(Config().SpeedDown));
}

engine::Coroutine MorphletLooter::SetTimeSpeedUp(float factor) {
    if (SoundManager* sound = Sound()) sound->PlayItem_powerup();
    SetSpeedBooster(factor);
    co_await engine::WaitForSeconds{Config().TimeSpeedUp};
    SetSpeedBooster(1.f);
}

engine::Coroutine MorphletLooter::SetTimeSpeedDown(float factor) {
    if (SoundManager* sound = Sound()) sound->PlayItem_powerup();
    SetSpeedBooster(factor);
    SetSlowFx(true);
    co_await engine::WaitForSeconds{Config().TimeSpeedDown};
    SetSlowFx(false);
    SetSpeedBooster(1.f);
}

// A cancelled coroutine never reaches its own closing lines, so the slow effect and the factor are
// reset here. This also runs when no booster was active, leaving the factor at 1.
void MorphletLooter::StopSpeedBooster() {
    if (speedBoosterSequence) StopCoroutine(speedBoosterSequence);
    SetSlowFx(false);
    SetSpeedBooster(1.f);
}

void MorphletLooter::SetSlowFx(bool on) {
    SetEffect(FxSlow.Get(), on);
}

// ---------------------------------------------------------------- sword

void MorphletLooter::SetSword() {
    // The handle is kept so that StopSword can end the effect early when a hazard strikes.
    swordSequence = StartCoroutine(SetTimeSword(Config().TimeSword));
}

engine::Coroutine MorphletLooter::SetTimeSword(float time) {
    if (SoundManager* sound = Sound()) sound->PlayItem_powerup();
    SetEffect(FxSword.Get(), true);
    co_await engine::WaitForSeconds{time};
    SetEffect(FxSword.Get(), false);
}

void MorphletLooter::StopSword() {
    if (swordSequence) StopCoroutine(swordSequence);
    // The cancelled coroutine can no longer switch the effect off, so its object is deactivated
    // here.
    if (engine::ParticleSystem* fx = FxSword.Get()) fx->gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- hazards

void MorphletLooter::BananaTrap() {
    StopSword();
    StopSpeedBooster();
    StartCoroutine(HoldInTrap(kSlipHold, AnimatorParameters::SLIP));
}

void MorphletLooter::PuddleTrap() {
    StopSword();
    StopSpeedBooster();
    StartCoroutine(HoldInTrap(kSlipHold, AnimatorParameters::SLIP));
}

void MorphletLooter::WindTrap() {
    StopSword();
    StopSpeedBooster();
    StartCoroutine(HoldInTrap(kWindHold, AnimatorParameters::HANG));
    // The wind sound has its own one-second timer, independent of how long the runner is held.
    StartCoroutine(DelaySoundWind(1.f));
}

// Shared by all three hazards, which differ only in hold time and animation trigger. The runner is
// looked up again after the wait, as it may be gone by then.
engine::Coroutine MorphletLooter::HoldInTrap(float time, int trigger) {
    if (SoundManager* sound = Sound()) sound->PlayBodyImpact();
    game::MorphletController* runner = morphletController.Get();
    if (runner) {
        runner->ChangeFSMState(MorphletState::Trap);
        runner->SetTrigger(trigger);
    }
    co_await engine::WaitForSeconds{time};
    if (game::MorphletController* still = morphletController.Get()) still->ChangeFSMState(MorphletState::Run);
}

engine::Coroutine MorphletLooter::DelaySoundWind(float time) {
    if (SoundManager* sound = Sound()) sound->PlaySuperman_Fly(true);
    co_await engine::WaitForSeconds{time};
    if (SoundManager* sound = Sound()) sound->PlaySuperman_Fly(false);
}

}  // namespace game
