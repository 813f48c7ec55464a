/*
 * Keeps one shared message box hidden until Show() gives it a text, and hides it again on the
 * close button.
 */
#include "game/ui/PopupDialogCanvas.h"

#include "engine/core/GameObject.h"
#include "game/common/SoundManager.h"

namespace game {

void PopupDialogCanvas::Awake() {
    Singleton<PopupDialogCanvas>::Awake();
    if (isDestroy) return;
    // Resolving the instance now, while the object is active, keeps it reachable once hidden.
    if (PopupDialogCanvas* instance = Instance()) instance->Init();
    if (!isShow_) Hide();
    if (engine::Button* close = btnClose.Get()) close->onClick.AddListener([this] { Hide(); });
}

void PopupDialogCanvas::Show(const std::string& txt) {
    // Set before the activation, so that an Awake() run by it finds the flag and leaves the box
    // open.
    isShow_ = true;
    if (engine::Text* label = text.Get()) label->text = txt;
    gameObject()->SetActive(true);
}

void PopupDialogCanvas::Hide() {
    engine::GameObject* go = gameObject();
    if (!go || go->IsDestroyRequested()) return;
    go->SetActive(false);
    isShow_ = false;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

}  // namespace game
