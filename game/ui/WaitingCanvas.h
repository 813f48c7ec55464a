#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/seq/Timer.h"
#include "engine/ui/Text.h"
#include "game/common/Singleton.h"

namespace game {

// A blocking wait overlay that never stays longer than its time limit.
class WaitingCanvas : public Singleton<WaitingCanvas> {
public:
    static constexpr float kDefaultTimeout = 15.f;

    engine::Handle<engine::Text> text;
    // The running time-limit timer; empty when none runs.
    engine::Disposable timeOutDisposable;

    bool isShow() const { return isShow_; }

    void Awake() override;
    void Show(const std::string& txt = "", std::function<void()> timeoutAction = {},
              float timeout = kDefaultTimeout);
    void Hide();

private:
    void DisposeTimeout();

    bool isShow_ = false;
};

}  // namespace game
