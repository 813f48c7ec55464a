#pragma once

#include "engine/core/Object.h"
#include "game/pilot/PilotFinger.h"

namespace engine {
class Button;
class Component;
}  // namespace engine

namespace game {

// The autopilot's part on the lobby's side screens, pressing where a player's finger would: once per
// level it opens the lucky wheel when a spin is to be had, takes the free spin, watches video spins
// while the day's allowance lasts and a video can be shown, then closes the wheel; on the key-chest
// popup it opens chests while it holds keys, watches the videos for more keys, and leaves by Done
// (or by closing when no video can be shown).
class LobbyPilot {
public:
    static constexpr float kReadTime = 0.4f;  // seconds a screen shows before each press
    static constexpr int kFingerId = 6;

    LobbyPilot(PilotFinger* finger, bool watchesVideos = true)
        : finger_(finger), watchesVideos_(watchesVideos) {}

    // One lobby frame. True while the pilot is busy on a side screen (the play button must wait).
    bool Update(float dt);

    int wheelVisits() const { return wheelVisits_; }
    int chestPresses() const { return chestPresses_; }

private:
    bool OnWheel();
    bool OnChests();
    // Whether the wheel has a spin for the pilot now: the free one, or a video one it will watch.
    bool SpinAvailable() const;
    bool WillWatch() const;
    bool Press(engine::Button* button);

    PilotFinger* finger_;
    bool watchesVideos_;
    bool releaseNext_ = false;
    float sincePress_ = 0.f;
    engine::Handle<engine::Component> wheelVisitedFor_;  // the level whose lobby visited the wheel
    // Video presses left on the open screen: a press that shows nothing must not repeat for ever.
    int videoBudget_ = 0;
    bool chestsOpen_ = false;
    int wheelVisits_ = 0;
    int chestPresses_ = 0;
};

}  // namespace game
