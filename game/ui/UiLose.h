#pragma once

#include "engine/core/Object.h"
#include "engine/seq/Coroutine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameServices.h"
#include "game/ui/UICanvas.h"

namespace game {

// The screen after a death or a lost race: a revive by video while a 10 s countdown fills, and a
// retry that reloads the level. After a lost race there is nothing to revive.
class UiLose : public UICanvas {
public:
    ServicesRef services;

    static constexpr float kCountdown = 10.f;
    static constexpr float kWaitRevive = 0.2f;
    static constexpr const char* kTextRaceLost = "Try Again!";

    engine::Handle<engine::Button> btnRetry;       // its first child carries the label
    engine::Handle<engine::Button> btnSkipLevel;   // revive by video
    engine::Handle<engine::Image> imgSkipLevelBg;  // the countdown
    engine::Handle<engine::Text> txtCue;           // after a trap: a form that would have passed it
    engine::Handle<engine::Image> imgCueForm;      // that form's picture
    engine::Handle<engine::Image> imgCueAbility;   // and the picture of the trap it passes
    engine::Tween tween;

    void Start() override;
    void CheckReferences(engine::ReferenceCheck& check) const override { services.Require(check, "UiLose"); }
    void Show(bool _isShown, bool isHideMain) override;

    void SetWhenLoseEndGame();
    void OnClickBtnRetry();
    // Back gives up on the revive: the level is retried, as by the retry button.
    bool ClosesOnBack() const override { return true; }
    void OnBackKey() override { OnClickBtnRetry(); }
    void OnClickBtnRevive();

private:
    engine::Coroutine IEWaitRevive();
    // Names a form that would have passed the trap the runner died in; hidden after other ends.
    void ShowDeathCue();
};

}  // namespace game
