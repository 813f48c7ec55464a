/*
 * Builds the state graph that animators read and answers lookups into it. The adding methods turn
 * names into hashes through AnimatorNames::Register, so states and transitions refer to each other
 * by hash while the text stays available for logs. Transitions and the default are stored as bare
 * hashes and may name a state added later; exits and behaviours are stored inside their state,
 * which must exist first.
 */
#include "engine/anim/AnimatorController.h"

#include <fmt/format.h>

#include "engine/anim/AnimatorNames.h"
#include "engine/core/Debug.h"

namespace engine {

AnimatorState& AnimatorController::AddState(std::string_view stateName, float length, bool loop) {
    // A repeated name leaves the state as it was: after AddState("Run", 1, true), AddState("Run",
    // 2, false) still gives length 1 and looping.
    if (AnimatorState* existing = MutableState(stateName)) return *existing;
    auto s = std::make_unique<AnimatorState>();
    s->name = std::string(stateName);
    s->nameHash = AnimatorNames::Register(stateName);
    // normalizedTime counts lengths played, so a length has to be above zero.
    if (length <= 0.f) {
        Debug::LogWarning(fmt::format("AnimatorController '{}': state '{}' has length {}; using 1 s", name,
                                      stateName, length));
        length = 1.f;
    }
    s->length = length;
    s->loop = loop;
    if (states_.empty()) defaultStateHash_ = s->nameHash;
    states_.push_back(std::move(s));
    return *states_.back();
}

AnimatorState& AnimatorController::AddTriggeredState(std::string_view stateName, float length, bool loop,
                                                     std::string_view exitTo) {
    AnimatorState& s = AddState(stateName, length, loop);
    AddAnyStateTransition(stateName, stateName);
    if (!exitTo.empty()) AddExitTransition(stateName, exitTo);
    return s;
}

// Call this after the first AddState, which sets the default itself. The name is not checked here:
// defaultState() looks it up on each call and gives null until such a state exists.
void AnimatorController::SetDefaultState(std::string_view stateName) {
    defaultStateHash_ = AnimatorNames::Register(stateName);
}

void AnimatorController::AddAnyStateTransition(std::string_view trigger, std::string_view toState,
                                               bool canTransitionToSelf) {
    transitions_.push_back(
        {0, AnimatorNames::Register(trigger), AnimatorNames::Register(toState), canTransitionToSelf});
}

void AnimatorController::AddTransition(std::string_view fromState, std::string_view trigger,
                                       std::string_view toState) {
    transitions_.push_back({AnimatorNames::Register(fromState), AnimatorNames::Register(trigger),
                            AnimatorNames::Register(toState), true});
}

void AnimatorController::AddExitTransition(std::string_view fromState, std::string_view toState) {
    // A state holds one exit, so a later call replaces the earlier one. Only the source state is
    // checked, not the target.
    AnimatorState* s = MutableState(fromState);
    if (!s) {
        Debug::LogWarning(
            fmt::format("AnimatorController '{}': no state '{}' for an exit transition", name, fromState));
        return;
    }
    s->exitStateHash = AnimatorNames::Register(toState);
}

void AnimatorController::AddBehaviour(std::string_view stateName, std::shared_ptr<StateMachineBehaviour> b) {
    AnimatorState* s = MutableState(stateName);
    if (!s || !b) {
        Debug::LogWarning(
            fmt::format("AnimatorController '{}': cannot add a behaviour to state '{}'", name, stateName));
        return;
    }
    s->behaviours.push_back(std::move(b));
}

const AnimatorState* AnimatorController::FindState(int hash) const {
    for (const auto& s : states_)
        if (s->nameHash == hash) return s.get();
    return nullptr;
}

const AnimatorState* AnimatorController::FindState(std::string_view stateName) const {
    return FindState(StringToHash(stateName));
}

// Hashes without registering, so asking for an unknown name does not add it to the name table.
AnimatorState* AnimatorController::MutableState(std::string_view stateName) {
    int hash = StringToHash(stateName);
    for (auto& s : states_)
        if (s->nameHash == hash) return s.get();
    return nullptr;
}

}  // namespace engine
