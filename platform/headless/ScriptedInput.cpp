/*
 * Collects input events in a queue and hands them over once per Poll. Direct calls such as Press
 * append at once, while scheduled actions wait for their frame or time and then make the same
 * calls. The last finger and mouse positions are remembered, because a release takes no position
 * of its own.
 */
#include "platform/headless/ScriptedInput.h"

#include <cassert>

#include "engine/core/Time.h"

namespace platform {

using engine::InputEvent;
using engine::Vector2;

void ScriptedInput::Press(int fingerId, Vector2 pos) {
    fingerAt_[fingerId] = pos;
    queue_.push_back(InputEvent::TouchDown(fingerId, pos));
}

void ScriptedInput::MoveTo(int fingerId, Vector2 pos) {
    fingerAt_[fingerId] = pos;
    queue_.push_back(InputEvent::TouchMove(fingerId, pos));
}

void ScriptedInput::Release(int fingerId) {
    // The position stays stored after the release; a finger that was never pressed or moved gets a
    // default entry.
    queue_.push_back(InputEvent::TouchUp(fingerId, fingerAt_[fingerId]));
}

void ScriptedInput::Cancel(int fingerId) {
    queue_.push_back(InputEvent::TouchCancel(fingerId));
}

void ScriptedInput::Key(engine::KeyCode key, bool down) {
    queue_.push_back(down ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
}

void ScriptedInput::MouseDown(Vector2 pos, int button) {
    mouseAt_ = pos;
    queue_.push_back(InputEvent::MouseDown(button, pos));
}

void ScriptedInput::MouseMoveTo(Vector2 pos) {
    mouseAt_ = pos;
    queue_.push_back(InputEvent::MouseMove(pos));
}

void ScriptedInput::MouseUp(int button) {
    queue_.push_back(InputEvent::MouseUp(button, mouseAt_));
}

void ScriptedInput::SetFocus(bool focused) {
    queue_.push_back(InputEvent::Focus(focused));
}

void ScriptedInput::ScheduleFrame(int frame, Action action) {
    assert(frame >= 0);
    scheduled_.push_back({frame, 0.0, std::move(action)});
}

void ScriptedInput::ScheduleTime(double unscaledSeconds, Action action) {
    // Frame -1 marks the entry as timed, which is why ScheduleFrame accepts only frames from 0 up.
    scheduled_.push_back({-1, unscaledSeconds, std::move(action)});
}

int ScriptedInput::Drag(Vector2 from, Vector2 to, int steps, int fingerId, int startFrame) {
    assert(steps >= 1);
    // The current frame's input step may already be over, so the default start is the frame after
    // it.
    const int first = startFrame > 0 ? startFrame : engine::Time::frameCount + 1;
    ScheduleFrame(first, [=](ScriptedInput& in) { in.Press(fingerId, from); });
    for (int i = 1; i <= steps; ++i) {
        // With 4 steps from frame 10, the press is on 10, the moves on 11 to 14 at 1/4, 2/4, 3/4
        // and 4/4 of the way, and the release on 15, which is returned.
        const Vector2 p = Vector2::Lerp(from, to, float(i) / float(steps));
        ScheduleFrame(first + i, [=](ScriptedInput& in) { in.MoveTo(fingerId, p); });
    }
    const int release = first + steps + 1;
    ScheduleFrame(release, [=](ScriptedInput& in) { in.Release(fingerId); });
    return release;
}

void ScriptedInput::RunDue() {
    // Actions may schedule more; take the due ones out before running any.
    std::vector<Action> due;
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
        // Comparing with <= also catches entries whose frame or time has passed; the small margin
        // absorbs rounding in the clock.
        const bool ready = it->frame >= 0 ? it->frame <= engine::Time::frameCount
                                          : it->seconds <= engine::Time::unscaledTimeExact + 1e-9;
        if (ready) {
            due.push_back(std::move(it->action));
            it = scheduled_.erase(it);
        } else {
            ++it;
        }
    }
    // Due actions run in the order they were scheduled, not by due time. One that is added here
    // waits for the next Poll, even if it is already due.
    for (auto& a : due)
        a(*this);
}

void ScriptedInput::Poll(std::vector<InputEvent>& out) {
    // Must come before the copy, so that events made by due actions go out in this same Poll.
    RunDue();
    out.insert(out.end(), queue_.begin(), queue_.end());
    queue_.clear();
}

}  // namespace platform
