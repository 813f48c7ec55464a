#include "game/ui/RunCues.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/flow/DataLevel.h"
#include "game/flow/GameFSM.h"
#include "game/flow/GameManager.h"
#include "game/run/GameController.h"
#include "game/run/MorphletController.h"

namespace game {
namespace {

void SetAlpha(engine::Image* image, float alpha) {
    if (!image) return;
    image->SetAlpha(alpha);
    const bool visible = alpha > 0.f;
    if (image->gameObject()->activeSelf() != visible) image->gameObject()->SetActive(visible);
}

// 1 at the start of a flash, fading to 0 at its end; 0 when none runs.
float Fading(float age, float time) {
    return age < 0.f ? 0.f : 1.f - engine::Mathf::Clamp01(age / time);
}

void Age(float& age, float dt, float time) {
    if (age < 0.f) return;
    age += dt;
    if (age >= time) age = -1.f;
}

}  // namespace

void RunCues::Start() {
    SetAlpha(imgFlash.Get(), 0.f);
    SetAlpha(imgDeathFlash.Get(), 0.f);
    if (engine::GameObject* panel = formNamePanel.Get()) panel->SetActive(false);
    if (engine::GameObject* h = hint.Get()) h->SetActive(false);
}

void RunCues::Update() {
    const GameManager* gm = services->manager.Get();
    GameController* level = services->Level();
    const bool inRun = gm && gm->GameStateController() &&
                       gm->GameStateController()->CurrentGameState() == GameState::IN_GAME;
    WatchRunner(level ? level->Player() : nullptr, inRun);
    WatchSteering(inRun);
    const bool firstLevel = gm && gm->DataLevel().DisplayLevel() == kHintLevel;
    const float dt = engine::Time::deltaTime;
    // Over a death, or while a new form's name is up, the hint would only be in the way.
    const bool alive = level && !level->isEndGame;
    UpdateHint(inRun && alive && firstLevel && !hasSteered_ && nameAge_ < 0.f, dt);
    Animate(dt);
}

void RunCues::WatchRunner(MorphletController* runner, bool inRun) {
    if (!runner) return;
    if (runner_.Get() != runner) {
        // A new level's runner: what it is now is no news.
        runner_ = runner;
        form_ = runner->CurrentTypeMorphlet();
        deaths_ = runner->DeathCount();
        return;
    }
    if (runner->CurrentTypeMorphlet() != form_) {
        form_ = runner->CurrentTypeMorphlet();
        // A revive or a new level puts the Egg back outside the run, and the end of a pass turns
        // the runner back into one: neither is news worth a name.
        if (inRun && form_ != TypeMorphlet::Egg) ShowFormChange(form_);
    }
    if (runner->DeathCount() != deaths_) {
        deaths_ = runner->DeathCount();
        deathAge_ = 0.f;
        nameAge_ = -1.f;  // a death clears what was said before it
    }
}

void RunCues::ShowFormChange(TypeMorphlet form) {
    if (engine::Text* name = txtFormName.Get()) name->text = TypeMorphletDisplayName(form);
    if (engine::GameObject* panel = formNamePanel.Get()) panel->SetActive(true);
    nameAge_ = 0.f;
    flashAge_ = 0.f;
}

void RunCues::WatchSteering(bool inRun) {
    if (!inRun || hasSteered_ || engine::Input::touchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Moved && touch.deltaPosition.sqrMagnitude() > 0.f)
        hasSteered_ = true;
}

void RunCues::UpdateHint(bool shown, float dt) {
    engine::GameObject* h = hint.Get();
    if (!h) return;
    if (h->activeSelf() != shown) h->SetActive(shown);
    if (!shown) return;
    hintClock_ += dt;
    // The hand sweeps from side to side as a finger steering would.
    if (engine::RectTransform* hand = hintHand.Get())
        hand->SetAnchoredPositionX(kHintSwing * std::sin(hintClock_ * 2.4f));
}

void RunCues::Animate(float dt) {
    Age(nameAge_, dt, kNameTime);
    Age(flashAge_, dt, kFlashTime);
    Age(deathAge_, dt, kDeathFlashTime);
    SetAlpha(imgFlash.Get(), kFlashAlpha * Fading(flashAge_, kFlashTime));
    SetAlpha(imgDeathFlash.Get(), kDeathFlashAlpha * Fading(deathAge_, kDeathFlashTime));
    engine::GameObject* panel = formNamePanel.Get();
    if (!panel) return;
    if (nameAge_ < 0.f) {
        if (panel->activeSelf()) panel->SetActive(false);
        return;
    }
    // A quick pop from a little larger, then it holds until it goes; at its largest it still fits
    // the screen's width.
    const float pop = 1.f + kNamePopGrowth * (1.f - engine::Mathf::Clamp01(nameAge_ / kNamePop));
    panel->transform()->SetLocalScale({pop, pop, 1.f});
}

bool RunCues::IsFormNameShown() const {
    const engine::GameObject* panel = formNamePanel.Get();
    return panel && panel->activeInHierarchy();
}

std::string RunCues::FormNameText() const {
    const engine::Text* name = txtFormName.Get();
    return name ? name->text : std::string{};
}

bool RunCues::IsHintShown() const {
    const engine::GameObject* h = hint.Get();
    return h && h->activeInHierarchy();
}

}  // namespace game
