#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/ui/UICanvas.h"

namespace game {

// A popup over a full-screen background; a tap on the background closes it.
class UICanvasPopup : public UICanvas {
public:
    engine::Handle<engine::Button> btnBG;

    void Awake() override;
    void OnClickBG();
    bool ClosesOnBack() const override { return true; }
    void OnBackKey() override { OnClickBG(); }
};

}  // namespace game
