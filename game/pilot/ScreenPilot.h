#pragma once

#include "engine/core/Object.h"
#include "game/pilot/PilotFinger.h"

namespace engine {
class Button;
}

namespace game {

class GameController;

// How the screen pilot plays the loop's screens.
struct ScreenPilotSettings {
    float readTime = 0.5f;       // seconds a screen shows before the pilot presses on it
    float winReadTime = 1.5f;    // the win screen: a reached reward's popup opens after 1 s
    float videoGiveUp = 2.f;     // seconds in front after a video press that paid nothing
    int maxRevivesPerLevel = 1;  // then the pilot retries, as a player tired of videos would
    int stars = 4;               // given on the rating prompt (five would leave for the store)
    int fingerId = 5;            // apart from the steering finger
    bool watchesVideos = true;   // false: never presses a video button
};

// The autopilot's part on the level loop's screens, pressing where a player's finger would and only
// on what is in front: on the win screen it takes the multiplied coins by video when one can be
// shown, else collects; on the reward claim popup it takes the reward by video or closes it (a gift
// is claimed); on the lose screen it revives by video when it can, else retries; it answers the
// rating prompt and closes the message popup.
class ScreenPilot {
public:
    explicit ScreenPilot(PilotFinger* finger, ScreenPilotSettings settings = {});

    // One frame. Presses at most one button. True while one of these screens or popups is up (or
    // the waiting popup): the caller then leaves the interface to it.
    bool Update();

    // Whether a rewarded video can be shown now: online and a video loaded.
    static bool CanShowVideo();
    // Whether this pilot would watch one now.
    bool WillWatch() const { return settings_.watchesVideos && CanShowVideo(); }

    // The screen or popup the pilot saw in front at its last frame (0: none).
    int frontScreen() const { return int(screen_); }
    int revives() const { return revives_; }
    int retries() const { return retries_; }
    int collects() const { return collects_; }
    int videoCollects() const { return videoCollects_; }
    int rewardsTaken() const { return rewardsTaken_; }
    int rewardsClosed() const { return rewardsClosed_; }

private:
    enum class Screen { None, Waiting, Message, Rate, Reward, Win, Lose };

    Screen Front() const;
    void Follow(Screen screen, float dt);
    void OnMessage();
    void OnRate();
    void OnReward();
    void OnWin();
    void OnLose();
    // A tap on the button if it is active, interactable and in front; false otherwise.
    bool Press(engine::Button* button);
    // After a video press: whether the probe has been in front long enough that the video paid
    // nothing (it shows no ad in front of it).
    bool GaveUpOnVideo(engine::Button* probe);
    void TrackLevel();

    PilotFinger* finger_;
    ScreenPilotSettings settings_;
    Screen screen_ = Screen::None;
    float dt_ = 0.f;
    float shownFor_ = 0.f;     // real seconds the current screen has been up
    float inFrontFor_ = 0.f;   // real seconds in front since the last press
    bool videoTried_ = false;  // on the current screen
    bool releaseNext_ = false;
    bool revivePressed_ = false;
    engine::Handle<GameController> level_;
    int revivesThisLevel_ = 0;
    int revives_ = 0;
    int retries_ = 0;
    int collects_ = 0;
    int videoCollects_ = 0;
    int rewardsTaken_ = 0;
    int rewardsClosed_ = 0;
};

}  // namespace game
