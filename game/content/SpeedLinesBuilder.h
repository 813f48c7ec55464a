#pragma once

namespace engine {
class Transform;
}

namespace game {

class SpeedLines;

// The speed lines over the whole canvas, behind everything else on it: hidden until the runner
// goes fast.
SpeedLines* BuildSpeedLines(engine::Transform* canvas);

}  // namespace game
