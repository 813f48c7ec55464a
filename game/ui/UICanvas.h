#pragma once

#include <functional>
#include <memory>
#include <stack>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
}

namespace game {

// Base of every screen and popup: showing brings the screen to the front and activates it,
// hiding deactivates (or destroys) it. Each transition runs at most one queued callback.
class UICanvas : public engine::Component {
public:
    using Action = std::function<void()>;

    bool isDestroyWhenClosed = false;
    bool isDisableWhenClosed = true;
    bool isAutoSetSortingLayer = true;

    bool IsShow() const { return isShow; }
    virtual void Show(bool _isShown, bool isHideMain);
    virtual void OnBackPressed() { Show(false, true); }
    // The device's back key (Escape on a keyboard) goes to the front-most shown screen that
    // closes on it, which then does what its own close control does.
    virtual bool ClosesOnBack() const { return false; }
    virtual void OnBackKey() { OnBackPressed(); }

    // Queue a callback for the next show / hide; the last one pushed runs first.
    void SetActionOpen(Action action);
    void SetActionClose(Action action);

    engine::RectTransform* rect();

protected:
    bool isShow = false;

private:
    static void RunTop(std::unique_ptr<std::stack<Action>>& actions);

    engine::Handle<engine::RectTransform> _rect;
    std::unique_ptr<std::stack<Action>> _actionOpen;
    std::unique_ptr<std::stack<Action>> _actionClose;
};

}  // namespace game
