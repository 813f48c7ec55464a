#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/Singleton.h"

namespace game {

// The one-line message box of every screen ("No Video!", "No Internet!", "Not Enough Key").
class PopupDialogCanvas : public Singleton<PopupDialogCanvas> {
public:
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Button> btnClose;

    bool isShow() const { return isShow_; }

    void Awake() override;
    void Show(const std::string& txt);
    void Hide();

private:
    bool isShow_ = false;
};

}  // namespace game
