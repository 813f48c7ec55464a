#include "game/ui/PopupShowRewards.h"

namespace game {

void PopupShowRewards::Start() {
    if (engine::Button* close = btnClose.Get()) close->onClick.AddListener([this] { OnBackPressed(); });
}

void PopupShowRewards::Show(bool _isShown, bool isHideMain) {
    const bool wasShown = isShow;
    UICanvas::Show(_isShown, isHideMain);
    // A repeated show only raises the popup; it counts no second step.
    if (isShow && !wasShown) SetupRewardEndGame();
}

}  // namespace game
