#pragma once

#include "game/run/BaseMorphlet.h"

namespace game {

// Flies over an abyss at the runner's speed.
class FlyMorphlet : public BaseMorphlet {
public:
    void OnStartAction(game::MorphletController* controller) override;
    void OnUpdateAction() override;
    void OnEndAction() override;
};

}  // namespace game
