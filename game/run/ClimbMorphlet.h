#pragma once

#include "game/run/BaseMorphlet.h"

namespace game {

// Climbs straight up a high wall, the model tilted back against it.
class ClimbMorphlet : public BaseMorphlet {
public:
    void OnStartAction(game::MorphletController* controller) override;
    void OnUpdateAction() override;
    void OnEndAction() override;
};

}  // namespace game
