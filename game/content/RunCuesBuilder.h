#pragma once

namespace engine {
class Transform;
}

namespace game {

class RunCues;

// The run's cues over the whole canvas, behind the screens: the form name, the flashes and the
// first level's steering hint.
RunCues* BuildRunCues(engine::Transform* canvas);

}  // namespace game
