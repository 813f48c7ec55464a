/*
 * Wires the close button to the back action and sets up the pack rows again on each show,
 * including a repeated one.
 */
#include "game/ui/ShopIAP.h"

#include "game/common/SoundManager.h"

namespace game {

void ShopIAP::Start() {
    if (engine::Button* close = btnClose.Get()) close->onClick.AddListener([this] { OnBackPressed(); });
}

void ShopIAP::Show(bool isShown, bool /*isHideMain*/) {
    UICanvas::Show(isShown, false);
    // Read after the base call, which has already set it.
    if (isShow) Init();
}

void ShopIAP::Init() {
    for (const engine::Handle<ElementPackIap>& handle : listElementPackIap)
        if (ElementPackIap* row = handle.Get()) row->Init();
}

void ShopIAP::OnBackPressed() {
    Show(false, true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

}  // namespace game
