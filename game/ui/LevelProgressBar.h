#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameServices.h"

namespace game {

class GameController;

// The run's place in its level, at the top of the screen while a level runs: "LEVEL n" with the
// displayed level and a bar that fills from the start to the finish. Looks only.
class LevelProgressBar : public engine::Component {
public:
    engine::Handle<engine::GameObject> panel;
    engine::Handle<engine::Text> txtLevel;
    engine::Handle<engine::Image> fill;

    // Share of the way from where the runner started to the duel spot or finish, 0 … 1.
    float Progress() const { return progress_; }

    ServicesRef services;

    void LateUpdate() override;
    void CheckReferences(engine::ReferenceCheck& check) const override {
        services.Require(check, "LevelProgressBar");
    }

private:
    engine::Handle<GameController> level_;
    float startZ_ = 0.f;
    float progress_ = 0.f;
    int shownLevel_ = -1;
};

}  // namespace game
