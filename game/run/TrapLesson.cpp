/*
 * Runs a one-time lesson in three phases: Watching, Teaching, Done. While watching, Update looks
 * for a trap ahead that the runner would fail; Begin then collects what to animate and slows time,
 * Animate pulses it, and End restores scales and time. Slow motion is held from Begin to End, so
 * every way out of Teaching has to go through End.
 */
#include "game/run/TrapLesson.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/common/TimeScale.h"
#include "game/flow/DataLevel.h"
#include "game/flow/GameFSM.h"
#include "game/flow/GameManager.h"
#include "game/run/GameController.h"
#include "game/run/MapControll.h"
#include "game/run/MorphletController.h"
#include "game/run/MorphletMover.h"
#include "game/run/TrapAbility.h"

namespace game {
namespace {

constexpr float kLaneReach = 1.5f;  // a pad this close sideways is the one running straight meets
constexpr float kPi = 3.14159265f;

bool Passes(const GameConfig& config, int form, int trap) {
    if (trap <= 0 || trap >= int(config.ListTrap.size())) return false;
    const std::vector<int>& passing = config.ListTrap[size_t(trap)];
    return std::find(passing.begin(), passing.end(), form) != passing.end();
}

// The form a pad shows: the index of its visible visual's tag.
int FormShownBy(const engine::GameObject& pad, const GameConfig& config) {
    // The first active child whose tag is in TagMorphlet decides; -1 means that no visible child
    // has a listed tag.
    for (const engine::GameObject* visual : pad.children())
        if (visual->activeSelf())
            for (size_t i = 0; i < config.TagMorphlet.size(); ++i)
                if (config.TagMorphlet[i] == visual->tag) return int(i);
    return -1;
}

// Slow motion has one way in and out, so the game time's owner hears of it in one place.
void SetSlowMotion(bool on) {
    if (on)
        TimeScale::Hold(TimeScaleReason::SlowMotion, TrapLesson::kSlowScale);
    else
        TimeScale::Lift(TimeScaleReason::SlowMotion);
}

}  // namespace

void TrapLesson::Update() {
    if (phase_ == Phase::Done) return;
    GameController* level = services->Level();
    MorphletController* runner = level ? level->Player() : nullptr;
    // Acts only from the object that carries the current level's GameController, so a copy on
    // another object stays idle.
    if (!level || !runner || level != GetComponent<GameController>()) return;
    if (phase_ == Phase::Watching) {
        if (services->DisplayLevel(1) > kLastLevel) {
            phase_ = Phase::Done;
            return;
        }
        const GameManager* gm = services->manager.Get();
        const bool running = gm && gm->GameStateController() &&
                             gm->GameStateController()->CurrentGameState() == GameState::IN_GAME;
        // The config check matters to WrongFormAhead and Begin, which dereference it without
        // looking.
        if (!running || level->isEndGame || !level->gameConfig) return;
        if (MapControll* section = WrongFormAhead(*level, *runner)) Begin(*level, *section);
        return;
    }
    // Real time passes at the slow scale's pace here; a pause (settings, an ad) stops the clock too.
    clock_ += engine::Time::deltaTime / kSlowScale;
    const MapControll* section = section_.Get();
    // A section that has gone counts as passed, so the lesson cannot hold slow motion for pads
    // that no longer exist.
    const bool pastPads =
        !section || runner->transform()->position().z > section->LootParent->transform()->position().z + 1.f;
    // Whichever comes first ends the lesson: time, distance, a form change under way or the end of
    // the run.
    if (clock_ >= kMaxSeconds || pastPads || runner->IsChangingMorphlet() || level->isEndGame) {
        End();
        return;
    }
    Animate(clock_);
}

void TrapLesson::OnDisable() {
    // Update stops running on a disabled component, so the slow motion would otherwise stay held.
    if (phase_ == Phase::Teaching) End();
}

MapControll* TrapLesson::WrongFormAhead(const GameController& level, const MorphletController& runner) const {
    const GameConfig& config = *level.gameConfig;
    if (runner.IsChangingMorphlet()) return nullptr;  // pads are no longer taken until the trap
    const engine::Vector3 at = runner.transform()->position();
    const MorphletMover* mover = runner.morphletMover.Get();
    const float speed = mover ? mover->Speed * mover->SpeedBooster : config.BaseSpeed;
    for (const auto& handle : level.map) {
        MapControll* section = handle.Get();
        const engine::GameObject* pads = section ? section->LootParent.Get() : nullptr;
        if (!section || !section->hasTrap || !pads) continue;
        const float ahead = pads->transform()->position().z - at.z;
        // The reach grows with speed: at 10 units per second, pads between 1 and 12 units ahead
        // count.
        if (ahead < 1.f || ahead > speed * kLeadSeconds) continue;
        // The first trap section in reach settles the answer. If the present form passes it, or a
        // pad straight ahead gives a form that does, the search stops without looking at later
        // sections.
        if (Passes(config, int(runner.CurrentTypeMorphlet()), section->idTrap)) return nullptr;
        for (const engine::GameObject* pad : pads->children()) {
            if (std::fabs(pad->transform()->position().x - at.x) > kLaneReach) continue;
            if (Passes(config, FormShownBy(*pad, config), section->idTrap)) return nullptr;
        }
        return section;
    }
    return nullptr;
}

void TrapLesson::Begin(const GameController& level, MapControll& section) {
    const GameConfig& config = *level.gameConfig;
    phase_ = Phase::Teaching;
    section_ = &section;
    clock_ = 0.f;
    pads_.clear();
    for (engine::GameObject* pad : section.LootParent->children()) {
        if (!Passes(config, FormShownBy(*pad, config), section.idTrap)) continue;
        // Only the icon under a visible visual is pulsed; a pad without an "Icon" child is left
        // out.
        for (engine::GameObject* visual : pad->children())
            if (visual->activeSelf())
                if (engine::Transform* icon = visual->transform()->Find("Icon")) pads_.push_back(icon);
    }
    sign_ = section.transform()->Find(std::string("Trap/") + TrapAbility::kTrapSign);
    SetSlowMotion(true);
}

void TrapLesson::Animate(float seconds) {
    // The absolute sine gives 2.5 beats a second: largest at 0.2 s, back to nothing at 0.4 s, when
    // the next one starts.
    const float beat = std::fabs(std::sin(kPi * kPulsesPerSecond * seconds));
    const float pad = 1.f + kPadPulse * beat;
    for (const auto& handle : pads_)
        if (engine::Transform* icon = handle.Get()) icon->SetLocalScale({pad, pad, pad});
    // The picture swells quickly, then beats with the pads.
    const float grown = std::min(1.f, seconds / 0.2f);
    // At 0.2 s both parts are at their largest: 1 + 0.8 + 0.15 = 1.95 times the size.
    const float sign = 1.f + kSignGrowth * grown + 0.15f * beat;
    if (engine::Transform* t = sign_.Get()) t->SetLocalScale({sign, sign, sign});
}

void TrapLesson::End() {
    // Nothing leads back from Done, which is what limits the lesson to one per component.
    phase_ = Phase::Done;
    SetSlowMotion(false);
    for (const auto& handle : pads_)
        if (engine::Transform* icon = handle.Get()) icon->SetLocalScale({1.f, 1.f, 1.f});
    if (engine::Transform* t = sign_.Get()) t->SetLocalScale({1.f, 1.f, 1.f});
    pads_.clear();
}

}  // namespace game
