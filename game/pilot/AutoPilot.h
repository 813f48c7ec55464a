#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "game/pilot/PilotFinger.h"

namespace game {

class GameController;
class MapControll;
class MorphletController;

// How the autopilot plays.
struct PilotSettings {
    float skill = 0.9f;  // chance of steering onto a passing pad in each section
    uint64_t seed = 1;   // of the pilot's own choices
};

// Plays the game as a player would, with one finger: presses the lobby's play button, reads the
// pads of the coming section (the form each shows) and the section's trap, and drags the runner
// onto a pad whose form passes that trap — or, with the chance 1 − skill, onto one that does not.
// After a level ends it loads the next one (a retry after a loss).
class AutoPilot : public engine::Component {
public:
    static constexpr float kLobbyWait = 0.3f;     // seconds of lobby before the tap
    static constexpr float kEndScreenWait = 1.f;  // seconds of the end screen before moving on

    AutoPilot(PilotFinger* finger, PilotSettings settings);

    // A pilot on its own object that outlives level scenes. The finger must outlive it.
    static AutoPilot* Install(PilotFinger& finger, PilotSettings settings);

    void Update() override;
    void OnDestroy() override;

    int playPresses() const { return playPresses_; }
    int sectionsChosen() const { return sectionsChosen_; }
    int passingChoices() const { return passingChoices_; }

private:
    enum class Phase { Waiting, Lobby, Running, Ended };

    void InLobby(GameController& level);
    void InRun(GameController& level, MorphletController& runner);
    void AfterEnd();

    // The nearest section whose pads lie ahead of the runner and show their forms.
    MapControll* ComingSection(const GameController& level, float runnerZ) const;
    // Chooses the lane of the coming section: the x of the chosen pad.
    void ChooseLane(const GameController& level, MapControll& section);
    void SteerTowards(const GameController& level, float runnerX, float targetX);
    void Tap(engine::Vector2 position);
    void LiftFinger();

    PilotFinger* finger_;
    PilotSettings settings_;
    std::mt19937_64 rng_;
    Phase phase_ = Phase::Waiting;
    float phaseTime_ = 0.f;
    engine::Handle<GameController> level_;
    engine::Handle<MapControll> section_;
    float targetX_ = 0.f;
    bool haveTarget_ = false;
    bool fingerDown_ = false;
    bool releaseNext_ = false;
    engine::Vector2 fingerAt_;
    int playPresses_ = 0;
    int sectionsChosen_ = 0;
    int passingChoices_ = 0;
};

}  // namespace game
