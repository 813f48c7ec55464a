/*
 * Turns queued pointer events and platform touches into PointerHandler calls. Each input step
 * first cancels receivers that stopped accepting pointers, then routes the queued events that are
 * due, then the frame's touches; Route picks the step by phase. A press finds its press and drag
 * receivers once and keeps them as handles in the pointer's state, and later moves and the release
 * use those instead of searching again. Handlers can run code that changes the UI, so handles are
 * read again before a call and shared state is mostly updated first. The selected component links
 * presses to keyboard text.
 */
#include "engine/ui/EventSystem.h"
#include "engine/core/FirstTime.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiKinds.h"

namespace engine {
namespace {

// Callers pass the contents of handles that may be empty, and take a null result to mean there is
// nobody to call.
PointerHandler* AsHandler(Component* c) {
    return UiKinds::Current().Handler(c);
}

// The nearest component at or above `from` that takes pointers (and drags, if asked).
Component* FindHandler(GameObject* from, bool drag) {
    // The search climbs from the hit object, so the innermost willing widget wins. With `drag`
    // set, a button inside a scroll view is passed over and the scroll view is found.
    for (GameObject* g = from; g; g = g->parent()) {
        for (const auto& c : g->components()) {
            PointerHandler* h = AsHandler(c.get());
            if (h && h->AcceptsPointer() && (!drag || h->WantsDrag())) return c.get();
        }
    }
    return nullptr;
}

// A handler also owns hits on its children, such as the label on a button. No hit at all gives
// false.
bool IsAtOrBelow(const GameObject* hit, const Component* handler) {
    if (!handler) return false;
    for (const GameObject* g = hit; g; g = g->parent())
        if (g == handler->gameObject()) return true;
    return false;
}

// A captured pointer's receiver knows only whether the pointer is over its own rectangle.
bool InsideOwnRect(const Component* handler, Vector2 pos) {
    auto* rt = handler ? UiKinds::AsRect(handler->transform()) : nullptr;
    return rt && rt->ContainsScreenPoint(pos);
}

}  // namespace

EventSystem* EventSystem::current() {
    // Having no engine is a quiet nullptr; only a running engine without the module is warned
    // about.
    if (!Engine::HasCurrent()) return nullptr;
    auto* es = Engine::Current().Module<EventSystem>();
    if (!es && FirstTime([] {}))
        Debug::LogWarning("No EventSystem module installed: UI widgets get no pointer input");
    return es;
}

void EventSystem::OnShutdown() {
    pending_.clear();
    pointers_.clear();
    hits_.Clear();
    selected_.Reset();
}

void EventSystem::InjectPointer(int id, Vector2 screenPos, TouchPhase phase) {
    pending_.push_back({id, screenPos, phase, 0});
}

bool EventSystem::Click(Selectable* widget) {
    if (!widget) {
        Debug::LogWarning("EventSystem::Click: no widget");
        return false;
    }
    auto* rt = dynamic_cast<RectTransform*>(widget->transform());
    if (!rt) {
        Debug::LogWarning(
            fmt::format("EventSystem::Click: '{}' has no RectTransform", widget->gameObject()->name));
        return false;
    }
    Vector2 c = rt->ScreenCenter();
    // Each click gets a fresh id, so clicks queued together keep separate press states.
    int id = nextClickId_++;
    pending_.push_back({id, c, TouchPhase::Began, 0});
    // The delay of 1 splits the click over two input steps: the first routes the press and lowers
    // this entry to 0, the second routes the release.
    pending_.push_back({id, c, TouchPhase::Ended, 1});
    return true;
}

void EventSystem::OnInput() {
    // Runs before routing, so a widget disabled since the last frame gets a cancel and not this
    // frame's move or release.
    DropDeadHandlers();
    std::vector<Pending> due;
    std::vector<Pending> later;
    for (Pending& p : pending_) {
        if (p.delayFrames <= 0)
            due.push_back(p);
        else
            later.push_back({p.id, p.pos, p.phase, p.delayFrames - 1});
    }
    pending_ = std::move(later);  // events injected while routing wait for the next frame
    for (const Pending& p : due)
        Route(p.id, p.pos, p.phase);
    ReadTouches();
}

// The one place that reads the platform's touches.
void EventSystem::ReadTouches() {
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        Route(t.fingerId, t.position, t.phase);
    }
}

void EventSystem::Route(int id, Vector2 pos, TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            Press(id, pos);
            break;
        // Both phases go through Move, which itself drops an event without movement unless a drag
        // is running.
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            Move(id, pos);
            break;
        case TouchPhase::Ended:
            Release(id, pos);
            break;
        case TouchPhase::Canceled:
            Cancel(id);
            break;
    }
}

GameObject* EventSystem::HitObject(Vector2 pos) {
    // Kept across events and frames until something that decides the hits changes; a handler's
    // change to the UI is seen by the next event.
    return hits_.Hit(pos);
}

GameObject* EventSystem::RaycastObject(Vector2 screenPos) {
    return HitObject(screenPos);
}

void EventSystem::Press(int id, Vector2 pos) {
    if (pointers_.count(id) && pointers_[id].down) Cancel(id);  // a lost release
    GameObject* hit = HitObject(pos);
    PointerState& st = pointers_[id];
    st = PointerState{};
    st.down = true;
    st.pressPos = st.lastPos = pos;
    st.overUI = st.pressOverUI = hit != nullptr;
    Component* press = hit ? FindHandler(hit, false) : nullptr;
    // This may be the press receiver itself, an ancestor of it, or null when nothing above the hit
    // wants drags.
    Component* drag = hit ? FindHandler(hit, true) : nullptr;
    st.press = press;
    st.drag = drag;

    // The old selection is told before the new handler hears of the press, so an input field
    // reports its edit before a button reacts. Pressing empty space also clears the selection;
    // pressing the selected widget keeps it.
    if (selected_ && selected_.Get() != press) SetSelected(nullptr);
    // Read through the handle again, because deselecting can run listeners that destroy the
    // pressed widget.
    if (PointerHandler* h = AsHandler(st.press.Get())) {
        PointerEventData e{id, pos, pos, {}, true};
        h->OnPointerDown(e);
    }
}

void EventSystem::Move(int id, Vector2 pos) {
    auto it = pointers_.find(id);
    if (it == pointers_.end() || !it->second.down) {
        // Hover of a pointer that is up (a mouse): what lies under it is found when asked.
        PointerState& st = pointers_[id];
        st.lastPos = pos;
        st.overUIStale = true;
        st.pressOverUI = false;
        return;
    }
    PointerState& st = it->second;
    Vector2 delta = pos - st.lastPos;
    // During a drag, a zero delta still goes on to the drag handler as an OnDrag.
    if (delta.sqrMagnitude() == 0.f && !st.dragging) return;  // a finger at rest
    st.lastPos = pos;
    // Copies, so that the takeover below can clear st.press and still tell the old receiver.
    Handle<Component> press = st.press, drag = st.drag;
    const PointerHandler* pressHandler = AsHandler(press.Get());
    const bool captured = st.dragging || (pressHandler && pressHandler->CapturesPointer());
    // The distance is measured straight from the press point and must exceed the threshold. With
    // 10 pixels and a press at (100, 100), a move to (106, 108) is exactly 10 and starts nothing,
    // while (107, 108) is about 10.6 and does.
    const bool beginsDrag = !st.dragging && drag && (pos - st.pressPos).magnitude() > dragThreshold;
    // On the move that starts the drag, the receiver is already the drag handler, so overReceiver
    // is worked out for it and not for the pressed widget.
    Component* receiver = st.dragging || beginsDrag ? drag.Get() : press.Get();
    // Only a receiver that is not captured asks what lies under the pointer; otherwise overUI
    // is found when asked.
    bool overReceiver = false;
    if (receiver && !captured) {
        GameObject* hit = HitObject(pos);
        st.overUI = hit != nullptr;
        st.overUIStale = false;
        overReceiver = IsAtOrBelow(hit, receiver);
    } else {
        st.overUIStale = true;
        overReceiver = receiver && InsideOwnRect(receiver, pos);
    }

    if (beginsDrag) {
        st.dragging = true;
        // A widget that holds both roles is not cancelled: it keeps its press and gets OnPointerUp
        // after OnEndDrag on release.
        if (press && press.Get() != drag.Get()) {
            st.press.Reset();
            if (PointerHandler* h = AsHandler(press.Get())) h->OnPointerCancel(id);
            press.Reset();
        }
        if (PointerHandler* h = AsHandler(drag.Get()))
            h->OnBeginDrag({id, pos, st.pressPos, delta, overReceiver});
        // The starting move is reported by OnBeginDrag alone, its delta included; OnDrag starts
        // with the next event.
        return;
    }
    if (st.dragging) {
        if (PointerHandler* h = AsHandler(drag.Get())) h->OnDrag({id, pos, st.pressPos, delta, overReceiver});
        return;
    }
    if (PointerHandler* h = AsHandler(press.Get()))
        h->OnPointerMove({id, pos, st.pressPos, delta, overReceiver});
}

void EventSystem::Release(int id, Vector2 pos) {
    auto it = pointers_.find(id);
    // A release without a live press, for example after a cancel, has no receiver and is ignored.
    if (it == pointers_.end() || !it->second.down) return;
    PointerState& st = it->second;
    Vector2 delta = pos - st.lastPos;
    Vector2 pressPos = st.pressPos;
    GameObject* hit = HitObject(pos);
    Handle<Component> press = st.press, drag = st.drag;
    bool dragging = st.dragging;
    st.down = false;
    st.dragging = false;
    st.press.Reset();
    st.drag.Reset();
    st.lastPos = pos;
    st.overUI = hit != nullptr;

    // Handlers run last: a click may tear down the UI, this pointer's state included.
    if (dragging)
        if (PointerHandler* h = AsHandler(drag.Get()))
            h->OnEndDrag({id, pos, pressPos, delta, IsAtOrBelow(hit, drag.Get())});
    // Empty if a drag took the pointer from another widget, so a button that was scrolled away
    // from gets no release here.
    if (PointerHandler* h = AsHandler(press.Get()))
        h->OnPointerUp({id, pos, pressPos, delta, IsAtOrBelow(hit, press.Get())});
}

void EventSystem::Cancel(int id) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    // Works on a copy with the entry already erased, so handlers called below find this pointer
    // gone.
    PointerState st = it->second;
    pointers_.erase(it);
    if (!st.down) return;
    if (st.dragging)
        if (PointerHandler* h = AsHandler(st.drag.Get()))
            h->OnEndDrag({id, st.lastPos, st.pressPos, {}, false});
    if (PointerHandler* h = AsHandler(st.press.Get())) h->OnPointerCancel(id);
}

void EventSystem::DropDeadHandlers() {
    // Gathered first and told after the loop, since OnPointerCancel can run code that changes
    // pointers_ while it is being walked.
    std::vector<std::pair<int, Handle<Component>>> cancelled;
    for (auto& [id, st] : pointers_) {
        if (!st.down) continue;
        for (Handle<Component>* h : {&st.press, &st.drag}) {
            PointerHandler* ph = AsHandler(h->Get());
            if (h->Get() && (!ph || !ph->AcceptsPointer())) {
                cancelled.emplace_back(id, *h);
                // The dropped drag handler hears OnPointerCancel, not OnEndDrag, and the pointer
                // stays down without it.
                if (h == &st.drag) st.dragging = false;
                h->Reset();
            }
        }
    }
    for (auto& [id, h] : cancelled)
        if (PointerHandler* ph = AsHandler(h.Get())) ph->OnPointerCancel(id);
}

bool EventSystem::IsPointerOverUI(int id) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return false;
    PointerState& st = it->second;
    // This flag outlasts the release; the next press sets it anew, and a move with the pointer up
    // clears it.
    if (st.pressOverUI) return true;
    if (!st.overUIStale) return st.overUI;
    const Vector2 at = st.lastPos;
    return HitObject(at) != nullptr;
}

void EventSystem::SetSelected(Component* c) {
    Component* old = selected_.Get();
    if (old == c) return;
    // Stored before OnDeselect: an input field losing the focus clears the selection only if it is
    // still the selected one, so the new choice survives.
    selected_ = c;
    if (PointerHandler* h = AsHandler(old)) h->OnDeselect();
}

InputField* EventSystem::focusedInputField() const {
    auto* f = dynamic_cast<InputField*>(selected_.Get());
    return f && f->isFocused() ? f : nullptr;
}

void EventSystem::SendText(std::string_view utf8) {
    if (InputField* f = focusedInputField()) f->AppendText(utf8);
}

void EventSystem::SendBackspace() {
    if (InputField* f = focusedInputField()) f->Backspace();
}

void EventSystem::SendSubmit() {
    if (InputField* f = focusedInputField()) f->Submit();
}

}  // namespace engine
