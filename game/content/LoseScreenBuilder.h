#pragma once

namespace engine {
class Transform;
}

namespace game {

class UiLose;

// The lose screen on the screens' canvas: the revive button inside its countdown ring, and retry.
UiLose* BuildLoseScreen(engine::Transform* canvas);

}  // namespace game
