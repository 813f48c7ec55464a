#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/GameServices.h"
#include "game/run/TypeMorphlet.h"

namespace game {

class MorphletController;

// What the run tells the player over the track: the name of each new form with a flash, a red
// flash when the runner dies, and on the first level a "drag to steer" hand until the first drag.
// It watches the runner and the touches, so the game needs no call to it; no widget takes a tap.
class RunCues : public engine::Component {
public:
    ServicesRef services;

    static constexpr float kNameTime = 1.2f;
    static constexpr float kNamePop = 0.15f;
    static constexpr float kNamePopGrowth = 0.15f;
    static constexpr float kFlashTime = 0.3f;
    static constexpr float kFlashAlpha = 0.55f;
    static constexpr float kDeathFlashTime = 0.7f;
    static constexpr float kDeathFlashAlpha = 0.5f;
    static constexpr int kHintLevel = 1;
    static constexpr float kHintSwing = 240.f;  // canvas units either side

    engine::Handle<engine::Text> txtFormName;
    engine::Handle<engine::GameObject> formNamePanel;  // holds the name
    engine::Handle<engine::Image> imgFlash;
    engine::Handle<engine::Image> imgDeathFlash;
    engine::Handle<engine::GameObject> hint;
    engine::Handle<engine::RectTransform> hintHand;

    void Start() override;
    void CheckReferences(engine::ReferenceCheck& check) const override { services.Require(check, "RunCues"); }
    void Update() override;

    bool IsFormNameShown() const;
    std::string FormNameText() const;
    bool IsHintShown() const;
    bool HasSteered() const { return hasSteered_; }

private:
    void WatchRunner(MorphletController* runner, bool inRun);
    void ShowFormChange(TypeMorphlet form);
    void WatchSteering(bool inRun);
    void UpdateHint(bool shown, float dt);
    void Animate(float dt);

    engine::Handle<MorphletController> runner_;
    TypeMorphlet form_ = TypeMorphlet::Egg;
    int deaths_ = 0;
    float nameAge_ = -1.f;
    float flashAge_ = -1.f;
    float deathAge_ = -1.f;
    float hintClock_ = 0.f;
    bool hasSteered_ = false;
};

}  // namespace game
