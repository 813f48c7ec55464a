/*
 * Builds the callbacks through which a rewarded ad request shows messages and a waiting screen.
 * They capture nothing and look the canvas up when called, so the set can be made before either
 * canvas exists.
 */
#include "game/ui/ScreenAdPrompts.h"

#include <string>

#include "engine/core/Debug.h"
#include "game/ui/PopupDialogCanvas.h"
#include "game/ui/WaitingCanvas.h"

namespace game {

RewardAdPrompts ScreenAdPrompts() {
    RewardAdPrompts prompts;
    prompts.ShowMessage = [](const std::string& text) {
        if (PopupDialogCanvas* dialog = PopupDialogCanvas::Instance())
            dialog->Show(text);
        else
            engine::Debug::LogWarning("ScreenAdPrompts: no message popup for \"" + text + "\"");
    };
    prompts.ShowWaiting = [] {
        if (WaitingCanvas* waiting = WaitingCanvas::Instance())
            waiting->Show("", {}, RewardedAdRequest::WaitingLimit);
    };
    prompts.HideWaiting = [] {
        // With no waiting canvas there is nothing to hide, and the call passes silently.
        if (WaitingCanvas* waiting = WaitingCanvas::Instance()) waiting->Hide();
    };
    return prompts;
}

}  // namespace game
