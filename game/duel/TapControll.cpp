/*
 * Connects the duel's tap button to the runner's attack. Start hooks Tap to the button's click,
 * and the space key invokes that same click, so both inputs take one path through Tap.
 */
#include "game/duel/TapControll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "game/flow/GameManager.h"
#include "game/run/GameController.h"
#include "game/run/MorphletController.h"

namespace game {

void TapControll::Start() {
    if (engine::Button* button = btnTap.Get()) button->onClick.AddListener([this] { Tap(); });
}

void TapControll::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Space)) return;
    engine::Button* button = btnTap.Get();
    // A button that is not interactable swallows the key press as well.
    if (button && button->IsInteractable()) button->onClick.Invoke();
}

void TapControll::Show(bool _isShown) {
    engine::Button* button = btnTap.Get();
    if (_isShown) {
        if (button) button->gameObject()->SetActive(true);
        return;
    }
    // Hiding also switches off the first child; the count is tested because there may be none.
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(false);
    if (button) button->gameObject()->SetActive(false);
}

void TapControll::EnableTap(bool isTap) {
    if (engine::Button* button = btnTap.Get()) button->SetEnabled(isTap);
}

void TapControll::Tap() {
    game::GameController* level = services->Level();
    // Without a level or a player the attack is skipped, but the button still gives its punch.
    if (MorphletController* runner = level ? level->Player() : nullptr) runner->OnTapAttackBoss();
    if (engine::Button* button = btnTap.Get())
        engine::Tweens::PunchScale(button->transform(), {0.3f, 0.3f, 0.f}, 0.1f, 10, 1.f);
}

}  // namespace game
