#pragma once

namespace game {

class FSMState;

// One piece of a state's behaviour; every hook does nothing unless a derived action says otherwise.
class FSMAction {
public:
    explicit FSMAction(FSMState* owner) : owner_(owner) {}
    virtual ~FSMAction() = default;
    FSMAction(const FSMAction&) = delete;
    FSMAction& operator=(const FSMAction&) = delete;

    FSMState* GetOwner() const { return owner_; }

    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnPostUpdate() {}
    virtual void OnPhysicsUpdate() {}
    virtual void OnExit() {}

private:
    FSMState* const owner_;
};

}  // namespace game
