#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "game/pilot/DuelPilot.h"
#include "game/pilot/LobbyPilot.h"
#include "game/pilot/PilotFinger.h"
#include "game/pilot/ScreenPilot.h"
#include "game/pilot/ShopPilot.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class GameController;
class GameManager;
class MapControll;
class MorphletController;

// How the autopilot plays.
struct PilotSettings {
    float skill = 0.9f;  // chance of steering onto a passing pad in each section
    uint64_t seed = 1;   // of the pilot's own choices
    // A first-time player: presses play and goes through the screens, but never steers and leaves
    // the lobby's wheel, chests and shop alone.
    bool newcomer = false;
    bool watchesVideos = true;  // takes every rewarded video offered
    int noAdsFromLevel = 3;     // buys the ads away once in the lobby of this level or later; 0: never pays
};

// Plays the game as a player would, with one finger: presses the lobby's play button, reads the
// pads of the coming section (the form each shows) and the section's trap, and drags the runner
// onto a pad whose form passes that trap — or, with the chance 1 − skill, onto one that does not.
// At the end of a level its duel hand taps and stops the force bar, and its screen hand goes through
// the win and lose screens and the popups.
class AutoPilot : public engine::Component {
public:
    static constexpr float kLobbyWait = 0.3f;        // seconds of lobby before the tap
    static constexpr float kGiveUpOnScreens = 10.f;  // an end of level with no screen to press on
    // Seconds with the same state, level and screen in front before the pilot reloads the level: far
    // longer than any level or screen lasts.
    static constexpr float kStallLimit = 180.f;

    AutoPilot(PilotFinger* finger, PilotSettings settings);

    // A pilot on its own object that outlives level scenes. The finger is used only from Update, so
    // it need only last while frames run.
    static AutoPilot* Install(PilotFinger& finger, PilotSettings settings);

    void Update() override;

    int playPresses() const { return playPresses_; }
    bool noAdsPressed() const { return noAdsPressed_; }
    int sectionsChosen() const { return sectionsChosen_; }
    int passingChoices() const { return passingChoices_; }
    const ScreenPilot& screens() const { return screens_; }
    const DuelPilot& duel() const { return duel_; }
    const LobbyPilot& lobby() const { return lobby_; }
    const ShopPilot& shop() const { return shop_; }

private:
    enum class Phase { Waiting, Lobby, Running, Ended };

    void InLobby();
    void InRun(GameController& level, MorphletController& runner);
    void AfterEnd();
    // Whether nothing has changed for kStallLimit seconds (then the level is loaded again).
    bool Stalled(GameManager& gm);

    // The nearest section whose pads lie ahead of the runner and show their forms.
    MapControll* ComingSection(const GameController& level, float runnerZ) const;
    // Chooses the lane of the coming section: the x of the chosen pad.
    void ChooseLane(const GameController& level, MapControll& section);
    void SteerTowards(const GameController& level, float runnerX, float targetX);
    // On a race, leaves a passing pad the bot is level with or ahead on for another passing pad.
    void AvoidTheBot(const GameController& level, engine::Vector3 runner);
    // Taps the button if nothing lies in front of it; whether it tapped.
    bool PressButton(engine::Button& button);
    void Tap(engine::Vector2 position);
    void LiftFinger();

    PilotFinger* finger_;
    PilotSettings settings_;
    std::mt19937_64 rng_;
    ScreenPilot screens_;
    DuelPilot duel_;
    LobbyPilot lobby_;
    ShopPilot shop_;
    Phase phase_ = Phase::Waiting;
    float phaseTime_ = 0.f;
    engine::Handle<GameController> level_;
    engine::Handle<MapControll> section_;
    float targetX_ = 0.f;
    bool haveTarget_ = false;
    std::vector<float> passingLanes_;  // of the chosen section, when the target is one of them
    bool fingerDown_ = false;
    bool releaseNext_ = false;
    engine::Vector2 fingerAt_;
    const void* stallLevel_ = nullptr;
    int stallState_ = -1;
    int stallScreen_ = -1;
    float stallTime_ = 0.f;
    int playPresses_ = 0;
    bool noAdsPressed_ = false;
    int sectionsChosen_ = 0;
    int passingChoices_ = 0;
};

}  // namespace game
