#pragma once

#include "game/run/BaseMorphlet.h"

namespace game {

// Swims through water at the runner's speed.
class SwimMorphlet : public BaseMorphlet {
public:
    void OnStartAction(game::MorphletController* controller) override;
    void OnUpdateAction() override;
    void OnEndAction() override;
};

}  // namespace game
