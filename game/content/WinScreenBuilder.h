#pragma once

namespace engine {
class Transform;
}

namespace game {

class PopupShowRewards;
class UiWin;

// The win screen and the stand-alone reward block, on the screens' canvas.
UiWin* BuildWinScreen(engine::Transform* canvas);
PopupShowRewards* BuildPopupShowRewards(engine::Transform* canvas);

}  // namespace game
