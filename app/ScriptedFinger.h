#pragma once

#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "game/pilot/PilotFinger.h"
#include "platform/headless/ScriptedInput.h"

namespace app {

// The pilot's finger: touches go through the headless input back end. In a window the
// window's input comes first and keeps this back end chained behind it, so the pilot's
// touches reach the game there too.
class ScriptedFinger : public game::PilotFinger {
public:
    explicit ScriptedFinger(platform::ScriptedInput* input) : input_(input) {
        if (!input_) {
            owned_ = std::make_unique<platform::ScriptedInput>();
            input_ = owned_.get();
            if (auto* m = engine::Engine::Current().Module<engine::InputModule>()) m->SetBackend(input_);
        }
    }
    void Press(int id, engine::Vector2 p) override { input_->Press(id, p); }
    void MoveTo(int id, engine::Vector2 p) override { input_->MoveTo(id, p); }
    void Release(int id) override { input_->Release(id); }

private:
    platform::ScriptedInput* input_;
    std::unique_ptr<platform::ScriptedInput> owned_;
};

}  // namespace app
