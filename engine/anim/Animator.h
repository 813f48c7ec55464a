#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Component.h"
#include "engine/render/InstanceList.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorTriggerRecord {
    int frame = 0;
    float time = 0.f;  // scaled game time when it was set
    int hash = 0;
    std::string name;  // empty when the hash's name was never seen
};

// Plays a controller's states from parameters. Parameters are kept by hash whether or not a
// controller is set, so an animator without one still answers what was set on it. Every
// SetTrigger is also written to the trigger log, which tests read and the window turns into
// motion. The animator steps in Update on scaled time (unscaled with UnscaledTime); a trigger
// waits until a transition consumes it or ResetTrigger clears it.
// Each step: enter the default state if none; advance the time; take the first transition
// whose trigger is set; else leave a finished non-looping state through its exit; else
// OnStateUpdate. Disabling forgets the state (the default state comes back on the next step)
// but keeps the parameters.
class Animator : public Component {
public:
    Animator();
    explicit Animator(AnimatorControllerPtr controller);
    ~Animator() override;

    AnimatorControllerPtr runtimeAnimatorController;
    float speed = 1.f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // The engine's string hash, remembering the name for the trigger log.
    static int StringToHash(std::string_view name);

    void SetTrigger(int hash);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    bool IsTriggerSet(int hash) const;
    bool IsTriggerSet(std::string_view name) const { return IsTriggerSet(engine::StringToHash(name)); }

    void SetBool(int hash, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(int hash) const;
    bool GetBool(std::string_view name) const { return GetBool(engine::StringToHash(name)); }
    void SetInteger(int hash, int value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    int GetInteger(int hash) const;
    int GetInteger(std::string_view name) const { return GetInteger(engine::StringToHash(name)); }
    void SetFloat(int hash, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    float GetFloat(int hash) const;
    float GetFloat(std::string_view name) const { return GetFloat(engine::StringToHash(name)); }

    // Switches now: exit of the current state, enter of this one at `normalizedTime`.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.f);
    void Play(int stateHash, int layer = -1, float normalizedTime = 0.f);

    // Only layer 0 exists. Before the first step it describes the default state.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool HasState(int layer, int stateHash) const;

    // A behaviour of this animator only, on the named state (after the controller's own).
    void AddBehaviour(std::string_view stateName, std::shared_ptr<StateMachineBehaviour> behaviour);

    const std::vector<AnimatorTriggerRecord>& triggerLog() const { return triggerLog_; }
    void ClearTriggerLog() { triggerLog_.clear(); }
    // The last trigger set since creation (kept through ClearTriggerLog); null if none.
    const AnimatorTriggerRecord* lastTrigger() const { return hasLastTrigger_ ? &lastTrigger_ : nullptr; }
    std::string_view currentStateName() const;
    int currentStateHash() const;
    float timeInState() const { return timeInState_; }  // seconds, at the animator's speeds
    // Counts state entries, so a re-entered state (Attack after Attack) can be told apart.
    int stateEntries() const { return stateEntries_; }

    static constexpr size_t kTriggerLogLimit = 512;  // oldest half dropped beyond this

    // One step of `dt` seconds of the chosen clock (Update passes the frame's).
    void Advance(float dt);

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class RenderWorld;
    static InstanceList<Animator>& Instances();
    size_t instanceSlot_ = SIZE_MAX;

    enum class Hook { Enter, Update, Exit, MachineExit };

    template <typename V>
    using Params = std::vector<std::pair<int, V>>;

    void Bind();
    void ChangeState(const AnimatorState* target, float normalizedTime);
    void Stop();
    void CallBehaviours(const AnimatorState* state, Hook hook);
    AnimatorStateInfo InfoOf(const AnimatorState* state) const;

    AnimatorControllerPtr bound_;  // the controller the current state belongs to
    const AnimatorState* current_ = nullptr;
    float timeInState_ = 0.f;
    int stateEntries_ = 0;
    bool changing_ = false;
    const AnimatorState* pending_ = nullptr;
    float pendingTime_ = 0.f;

    std::vector<int> triggers_;
    Params<bool> bools_;
    Params<int> ints_;
    Params<float> floats_;
    std::vector<std::pair<int, std::shared_ptr<StateMachineBehaviour>>> ownBehaviours_;

    std::vector<AnimatorTriggerRecord> triggerLog_;
    AnimatorTriggerRecord lastTrigger_;
    bool hasLastTrigger_ = false;
    std::vector<int> warnedMissing_;
};

}  // namespace engine
