#pragma once

namespace engine {

// A subsystem driven by the engine frame. Hooks are called in the order modules were added.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void OnFixedStep() {}  // after FixedUpdate: physics step, trigger callbacks
    virtual void OnInput() {}      // before Update
    virtual void OnTweens() {}     // after timed sequences
    virtual void OnWebPoll() {}    // after LateUpdate
    virtual void OnRender() {}
    virtual void OnEndFrame() {}  // after deferred destruction
    virtual void OnShutdown() {}  // before the scenes are torn down
};

}  // namespace engine
