#pragma once

namespace game {

// Why game time runs slow or stands still.
enum class TimeScaleReason {
    SettingsPause,  // the settings screen is open
    NoInternet,     // the internet check froze the game behind its popup
    SlowMotion,     // a moment played slowly (the tutorial's first steps)
    Ad,             // a full-screen ad covers the game
};

// The one writer of the engine's time scale. Each reason holds its own scale and the game runs
// at the slowest one held, so lifting one reason leaves the others in force (the network coming
// back does not un-pause the settings screen). The holds belong to the current engine.
class TimeScale {
public:
    // Holds `reason` at `scale` (0 stops time; clamped to 0 ... 1); a second hold replaces the first.
    static void Hold(TimeScaleReason reason, float scale = 0.f);
    static void Lift(TimeScaleReason reason);
    static bool IsHeld(TimeScaleReason reason);
    // The scale the held reasons give: 1 when none is held.
    static float Combined();
};

}  // namespace game
