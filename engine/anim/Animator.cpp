#include "engine/anim/Animator.h"

#include "engine/core/Engine.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/anim/AnimatorNames.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

template <typename V>
void PutParam(std::vector<std::pair<int, V>>& list, int hash, V value) {
    for (auto& p : list)
        if (p.first == hash) {
            p.second = value;
            return;
        }
    list.emplace_back(hash, value);
}

template <typename V>
V GetParam(const std::vector<std::pair<int, V>>& list, int hash) {
    for (const auto& p : list)
        if (p.first == hash) return p.second;
    return V{};
}

std::string NameOf(int hash) {
    std::string_view n = AnimatorNames::Find(hash);
    return n.empty() ? fmt::format("#{}", hash) : std::string(n);
}

}  // namespace

InstanceList<Animator>& Animator::Instances() {
    return Engine::Current().Owned<InstanceList<Animator>>();
}

Animator::Animator() {
    Instances().Add(this, instanceSlot_);
}
Animator::Animator(AnimatorControllerPtr controller) : runtimeAnimatorController(std::move(controller)) {
    Instances().Add(this, instanceSlot_);
}
Animator::~Animator() {
    Instances().Remove(this, instanceSlot_);
}

int Animator::StringToHash(std::string_view name) {
    return AnimatorNames::Register(name);
}

// ---------------------------------------------------------------- parameters

void Animator::SetTrigger(int hash) {
    if (std::find(triggers_.begin(), triggers_.end(), hash) == triggers_.end()) triggers_.push_back(hash);
    AnimatorTriggerRecord rec{Time::frameCount, Time::time, hash, std::string(AnimatorNames::Find(hash))};
    if (triggerLog_.size() >= kTriggerLogLimit)
        triggerLog_.erase(triggerLog_.begin(), triggerLog_.begin() + kTriggerLogLimit / 2);
    triggerLog_.push_back(rec);
    lastTrigger_ = std::move(rec);
    hasLastTrigger_ = true;
}

void Animator::ResetTrigger(int hash) {
    std::erase(triggers_, hash);
}

bool Animator::IsTriggerSet(int hash) const {
    return std::find(triggers_.begin(), triggers_.end(), hash) != triggers_.end();
}

void Animator::SetBool(int hash, bool value) {
    PutParam(bools_, hash, value);
}
bool Animator::GetBool(int hash) const {
    return GetParam(bools_, hash);
}
void Animator::SetInteger(int hash, int value) {
    PutParam(ints_, hash, value);
}
int Animator::GetInteger(int hash) const {
    return GetParam(ints_, hash);
}
void Animator::SetFloat(int hash, float value) {
    PutParam(floats_, hash, value);
}
float Animator::GetFloat(int hash) const {
    return GetParam(floats_, hash);
}

// ---------------------------------------------------------------- states

void Animator::Bind() {
    if (bound_ == runtimeAnimatorController) return;
    // A new controller: leave the old machine without exits, keep the parameters.
    if (current_) CallBehaviours(current_, Hook::MachineExit);
    current_ = nullptr;
    timeInState_ = 0.f;
    bound_ = runtimeAnimatorController;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateHash, int /*layer*/, float normalizedTime) {
    Bind();
    const AnimatorState* target = bound_ ? bound_->FindState(stateHash) : nullptr;
    if (!target) {
        Debug::LogWarning(fmt::format("Animator on '{}': no state '{}' to play",
                                      gameObject() ? name() : std::string("?"), NameOf(stateHash)));
        return;
    }
    ChangeState(target, normalizedTime);
}

void Animator::ChangeState(const AnimatorState* target, float normalizedTime) {
    if (changing_) {
        // Asked from inside a behaviour: finish this change first.
        pending_ = target;
        pendingTime_ = normalizedTime;
        return;
    }
    changing_ = true;
    // A behaviour that keeps switching on enter would never settle; stop after a few rounds.
    for (int round = 0; target && round < 8; ++round) {
        if (current_) CallBehaviours(current_, Hook::Exit);
        current_ = target;
        timeInState_ = std::max(0.f, normalizedTime) * target->length;
        ++stateEntries_;
        CallBehaviours(current_, Hook::Enter);
        target = std::exchange(pending_, nullptr);
        normalizedTime = pendingTime_;
    }
    pending_ = nullptr;
    changing_ = false;
}

void Animator::Stop() {
    if (current_) CallBehaviours(current_, Hook::MachineExit);
    current_ = nullptr;
    timeInState_ = 0.f;
}

void Animator::Update() {
    Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

void Animator::OnDisable() {
    Stop();
}
void Animator::OnDestroy() {
    Stop();
}

void Animator::Advance(float dt) {
    Bind();
    if (!bound_) return;
    if (!current_) {
        const AnimatorState* def = bound_->defaultState();
        if (!def) {
            if (std::find(warnedMissing_.begin(), warnedMissing_.end(), 0) == warnedMissing_.end()) {
                warnedMissing_.push_back(0);
                Debug::LogWarning(fmt::format("Animator on '{}': controller '{}' has no default state",
                                              name(), bound_->name));
            }
            return;
        }
        ChangeState(def, 0.f);
        if (!current_) return;
    }
    timeInState_ += std::max(0.f, dt) * speed * current_->speed;

    for (const AnimatorTransition& t : bound_->transitions()) {
        if (t.fromStateHash != 0 && t.fromStateHash != current_->nameHash) continue;
        if (!IsTriggerSet(t.triggerHash)) continue;
        if (!t.canTransitionToSelf && t.toStateHash == current_->nameHash) continue;
        const AnimatorState* target = bound_->FindState(t.toStateHash);
        if (!target) {
            if (std::find(warnedMissing_.begin(), warnedMissing_.end(), t.toStateHash) ==
                warnedMissing_.end()) {
                warnedMissing_.push_back(t.toStateHash);
                Debug::LogWarning(fmt::format("Animator on '{}': transition to unknown state '{}'", name(),
                                              NameOf(t.toStateHash)));
            }
            continue;
        }
        ResetTrigger(t.triggerHash);
        ChangeState(target, 0.f);
        return;
    }

    if (!current_->loop && current_->exitStateHash != 0 && timeInState_ >= current_->length) {
        if (const AnimatorState* next = bound_->FindState(current_->exitStateHash)) {
            ChangeState(next, 0.f);
            return;
        }
    }
    CallBehaviours(current_, Hook::Update);
}

void Animator::CallBehaviours(const AnimatorState* state, Hook hook) {
    AnimatorStateInfo info = InfoOf(state);
    auto call = [&](StateMachineBehaviour& b) {
        switch (hook) {
            case Hook::Enter:
                b.OnStateEnter(this, info);
                break;
            case Hook::Update:
                b.OnStateUpdate(this, info);
                break;
            case Hook::Exit:
                b.OnStateExit(this, info);
                break;
            case Hook::MachineExit:
                b.OnStateMachineExit(this);
                break;
        }
    };
    // By index and by shared pointer: a behaviour may add behaviours while it runs.
    for (size_t i = 0; i < state->behaviours.size(); ++i) {
        std::shared_ptr<StateMachineBehaviour> b = state->behaviours[i];
        if (b) call(*b);
    }
    for (size_t i = 0; i < ownBehaviours_.size(); ++i) {
        if (ownBehaviours_[i].first != state->nameHash) continue;
        std::shared_ptr<StateMachineBehaviour> b = ownBehaviours_[i].second;
        if (b) call(*b);
    }
}

void Animator::AddBehaviour(std::string_view stateName, std::shared_ptr<StateMachineBehaviour> behaviour) {
    if (!behaviour) return;
    ownBehaviours_.emplace_back(StringToHash(stateName), std::move(behaviour));
}

AnimatorStateInfo Animator::InfoOf(const AnimatorState* state) const {
    AnimatorStateInfo info;
    if (!state) return info;
    info.nameHash = state->nameHash;
    info.length = state->length;
    info.speed = state->speed * speed;
    info.loop = state->loop;
    info.normalizedTime = state == current_ ? timeInState_ / state->length : 0.f;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    if (current_) return InfoOf(current_);
    const AnimatorController* c = runtimeAnimatorController.get();
    return InfoOf(c ? c->defaultState() : nullptr);
}

bool Animator::HasState(int /*layer*/, int stateHash) const {
    return runtimeAnimatorController && runtimeAnimatorController->FindState(stateHash) != nullptr;
}

std::string_view Animator::currentStateName() const {
    if (current_) return current_->name;
    return {};
}

int Animator::currentStateHash() const {
    return current_ ? current_->nameHash : 0;
}

}  // namespace engine
