#pragma once

namespace engine {
class Transform;
}

namespace game {

class PopupRateGame;
class PopupRewardEndGame;

// The reward claim popup on the screens' canvas, and the rating prompt on its own canvas over the
// screens (built active so that its singleton resolves; it hides itself when it wakes).
PopupRewardEndGame* BuildRewardPopup(engine::Transform* canvas);
PopupRateGame* BuildRatePopup();

}  // namespace game
