#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/StateMachineBehaviour.h"

namespace engine {

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    float length = 1.f;  // seconds at speed 1
    bool loop = true;
    float speed = 1.f;
    int exitStateHash = 0;  // where a non-looping state goes when it ends; 0: it stays
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
};

// "trigger T moves from state A (or from any state) to state B". Checked in the order added;
// the first that matches consumes its trigger.
struct AnimatorTransition {
    int fromStateHash = 0;  // 0: any state
    int triggerHash = 0;
    int toStateHash = 0;
    bool canTransitionToSelf = true;
};

// The shared description of a state machine: states with lengths, the default state and the
// transitions. Animators read it; editing it while they run is allowed between frames.
// States are referred to by name; a transition may name a state added later.
class AnimatorController {
public:
    explicit AnimatorController(std::string n = {}) : name(std::move(n)) {}

    std::string name;

    // The first state added becomes the default one. Adding a name twice returns the first.
    AnimatorState& AddState(std::string_view stateName, float length = 1.f, bool loop = true);
    // A state entered from any state by the trigger of the same name, the usual shape of the
    // game's controllers; `exitTo` names where it goes when it ends (non-looping states).
    AnimatorState& AddTriggeredState(std::string_view stateName, float length, bool loop,
                                     std::string_view exitTo = {});
    void SetDefaultState(std::string_view stateName);
    void AddAnyStateTransition(std::string_view trigger, std::string_view toState,
                               bool canTransitionToSelf = true);
    void AddTransition(std::string_view fromState, std::string_view trigger, std::string_view toState);
    void AddExitTransition(std::string_view fromState, std::string_view toState);
    void AddBehaviour(std::string_view stateName, std::shared_ptr<StateMachineBehaviour> behaviour);

    const AnimatorState* FindState(int hash) const;
    const AnimatorState* FindState(std::string_view stateName) const;
    const AnimatorState* defaultState() const { return FindState(defaultStateHash_); }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    size_t stateCount() const { return states_.size(); }

private:
    AnimatorState* MutableState(std::string_view stateName);

    std::vector<std::unique_ptr<AnimatorState>> states_;  // stable addresses for animators
    std::vector<AnimatorTransition> transitions_;
    int defaultStateHash_ = 0;
};

using AnimatorControllerPtr = std::shared_ptr<AnimatorController>;

}  // namespace engine
