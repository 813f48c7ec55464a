#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class GameController;

// The pictures on a section's pads (or over its trap), hidden while the level's runner is past them:
// the chase camera then sees them from close behind, where their discs would fill much of a portrait
// screen for nothing (and cost a software renderer dearly). The pads' triggers are not touched.
class PadIcons : public engine::Component {
public:
    static constexpr float kPastPads = 2.f;

    std::vector<engine::Handle<engine::GameObject>> icons;

    void Start() override;
    void LateUpdate() override;

private:
    engine::Handle<GameController> level_;  // the level the pads are laid out in, found at Start
    bool hidden_ = false;
};

}  // namespace game
