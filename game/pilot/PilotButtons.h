#pragma once

namespace engine {
class Button;
}

namespace game {

// What the pilot's hands ask of a button before they tap it.
struct PilotButtons {
    // Active, interactable and on screen.
    static bool IsUsable(const engine::Button* button);
    // Whether a tap at the button's centre reaches it, not an ad or a popup in front of it.
    static bool IsInFront(const engine::Button& button);
};

}  // namespace game
