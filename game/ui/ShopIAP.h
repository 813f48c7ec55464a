#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/ui/ElementPackIap.h"
#include "game/ui/UICanvas.h"

namespace game {

// The purchase shop of coin packs and ad removal, one row per pack. It opens over the lobby without
// hiding it.
class ShopIAP : public UICanvas {
public:
    std::vector<engine::Handle<ElementPackIap>> listElementPackIap;
    engine::Handle<engine::Button> btnClose;

    void Start() override;
    void Show(bool isShown, bool isHideMain) override;
    void Init();
    void OnBackPressed() override;
    bool ClosesOnBack() const override { return true; }
};

}  // namespace game
