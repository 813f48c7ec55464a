#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/input/IInputBackend.h"

namespace platform {

// Input back end for tests and the autopilot. Each call takes effect at the next frame's
// input step, in call order; scheduled actions run inside the input step of their frame
// (or of the first frame at or past their time), so the events they make apply at once.
class ScriptedInput : public engine::IInputBackend {
public:
    using Action = std::function<void(ScriptedInput&)>;

    void Press(int fingerId, engine::Vector2 pos);
    void MoveTo(int fingerId, engine::Vector2 pos);
    void Release(int fingerId);  // where the finger last was
    void Cancel(int fingerId);
    void Key(engine::KeyCode key, bool down);
    void MouseDown(engine::Vector2 pos, int button = 0);
    void MouseMoveTo(engine::Vector2 pos);
    void MouseUp(int button = 0);  // where the mouse last was
    void SetFocus(bool focused);

    // `frame` is an engine frame number (Time::frameCount during that frame).
    void ScheduleFrame(int frame, Action action);
    void ScheduleTime(double unscaledSeconds, Action action);
    // Presses at `from` on `startFrame` (0: the next frame), moves in `steps` equal steps on
    // the frames after, releases at `to` on the frame after the last step. Returns that frame.
    int Drag(engine::Vector2 from, engine::Vector2 to, int steps, int fingerId = 0, int startFrame = 0);

    // Nothing queued and nothing scheduled.
    bool idle() const { return queue_.empty() && scheduled_.empty(); }

    void Poll(std::vector<engine::InputEvent>& out) override;
    bool touchSupported() const override { return true; }

private:
    struct Scheduled {
        int frame;       // < 0: timed
        double seconds;  // used when frame < 0
        Action action;
    };
    void RunDue();

    std::vector<engine::InputEvent> queue_;
    std::vector<Scheduled> scheduled_;
    std::map<int, engine::Vector2> fingerAt_;
    engine::Vector2 mouseAt_;
};

}  // namespace platform
