/*
 * Carries out the show and hide transitions shared by the screens. Show changes state only when
 * the flag differs, and each real change takes one callback off the matching stack. The stacks are
 * created when the first callback is queued.
 */
#include "game/ui/UICanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace game {

void UICanvas::Show(bool _isShown, bool /*isHideMain*/) {
    if (isShow == _isShown) {
        // A repeated show only raises the screen; a repeated hide does nothing.
        if (isShow && isAutoSetSortingLayer) transform()->SetAsLastSibling();
        return;
    }
    // Set before any callback runs, so a callback already sees the new state.
    isShow = _isShown;
    if (isShow) {
        if (isAutoSetSortingLayer) transform()->SetAsLastSibling();
        gameObject()->SetActive(true);
        RunTop(_actionOpen);
        return;
    }
    // Runs while the screen's object has not yet been deactivated or destroyed.
    RunTop(_actionClose);
    // This flag wins over isDestroyWhenClosed, which therefore counts only when this one is false.
    if (isDisableWhenClosed)
        gameObject()->SetActive(false);
    else if (isDestroyWhenClosed)
        engine::Object::Destroy(gameObject());
    else
        gameObject()->SetActive(false);
}

void UICanvas::SetActionOpen(Action action) {
    if (!action) return;
    if (!_actionOpen) _actionOpen = std::make_unique<std::stack<Action>>();
    _actionOpen->push(std::move(action));
}

void UICanvas::SetActionClose(Action action) {
    if (!action) return;
    if (!_actionClose) _actionClose = std::make_unique<std::stack<Action>>();
    _actionClose->push(std::move(action));
}

engine::RectTransform* UICanvas::rect() {
    // Found on first use; stays null if the transform is not a RectTransform.
    if (!_rect) _rect = dynamic_cast<engine::RectTransform*>(transform());
    return _rect.Get();
}

void UICanvas::RunTop(std::unique_ptr<std::stack<Action>>& actions) {
    if (!actions || actions->empty()) return;
    // Popped before it runs, so a callback may queue the next one.
    Action action = std::move(actions->top());
    actions->pop();
    action();
}

}  // namespace game
