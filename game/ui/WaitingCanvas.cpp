/*
 * Shows and hides a wait overlay whose time limit is a timer owned by the overlay. Show and Hide
 * both dispose of the running timer, so at most one is pending.
 */
#include "game/ui/WaitingCanvas.h"

#include "engine/core/GameObject.h"

namespace game {

void WaitingCanvas::Awake() {
    Singleton<WaitingCanvas>::Awake();
    if (isDestroy) return;
    // Resolving the instance now, while the object is active, keeps it reachable once hidden.
    if (WaitingCanvas* instance = Instance()) instance->Init();
    // Show sets the flag before activating the object, so an Awake that runs after it leaves the
    // overlay up.
    if (!isShow_) Hide();
}

void WaitingCanvas::Show(const std::string& txt, std::function<void()> timeoutAction, float timeout) {
    isShow_ = true;
    DisposeTimeout();
    if (engine::Text* label = text.Get()) label->text = txt;
    gameObject()->SetActive(true);
    engine::Handle<WaitingCanvas> self = this;
    timeOutDisposable = engine::Timer::After(timeout, [self, action = std::move(timeoutAction)] {
        // Hiding first lets the action call Show again without its new overlay being closed.
        if (WaitingCanvas* overlay = self.Get()) overlay->Hide();
        if (action) action();
    });
}

void WaitingCanvas::Hide() {
    engine::GameObject* go = gameObject();
    if (!go || go->IsDestroyRequested()) return;
    go->SetActive(false);
    isShow_ = false;
    DisposeTimeout();
}

void WaitingCanvas::DisposeTimeout() {
    timeOutDisposable.Dispose();
}

}  // namespace game
