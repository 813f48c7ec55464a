#include "game/ui/UICanvasPopup.h"

namespace game {

void UICanvasPopup::Awake() {
    UICanvas::Awake();
    if (engine::Button* bg = btnBG.Get()) bg->onClick.AddListener([this] { OnClickBG(); });
}

// Through the virtual operation, so a popup's own hiding logic runs.
void UICanvasPopup::OnClickBG() {
    Show(false, true);
}

}  // namespace game
