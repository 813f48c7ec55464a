#pragma once

namespace game {

// The device's back key (Escape on a keyboard, the back button on a phone): closes the front-most
// shown screen or popup that closes on it, through the same operation as its own close control.
// Nothing happens while something that does not close this way covers it (an ad, the waiting or
// loading overlay, the no-connection notice), so back never reaches behind a blocking screen.
class BackNavigation {
public:
    // True when a screen took the key.
    static bool GoBack();
};

}  // namespace game
