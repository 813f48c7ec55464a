#pragma once

namespace engine {
class Transform;
}

namespace game {

class GameController;
class MapControll;

// The end of the track: a section without a trap holding the "Win" trigger and, beyond it, the duel
// arena (the duel spot PositionWin, the runner-up spot vitriso2, the boss and the finish wall). It
// is listed first in the controller's map so that every generated section pushes it on.
MapControll* BuildFinish(engine::Transform* parent, GameController& level, int players);

}  // namespace game
