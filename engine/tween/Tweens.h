#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Object;
class Transform;

// Factories of tweens, run by the TweenManager module of the current engine. Without one they
// log once and return empty handles.
//
// Every tween lives no longer than its target: a tween whose target is destroyed dies silently
// (no callbacks) and never touches it again. Start values are read when a tween starts, after
// its delay. Durations are seconds; negative or NaN ones count as 0.
//
// UI and audio modules build their own tweens (fill amount, fade, anchored position, volume) on
// the generic To() below, with their component as the target.
class Tweens {
public:
    // Installs the manager on the current engine if it has none; returns it.
    static TweenManager* Init();

    // --- transforms (the transform is the target) ---
    static Tween Move(Transform* t, Vector3 end, float duration);  // world position
    static Tween LocalMove(Transform* t, Vector3 end, float duration);
    // One axis; the other axes stay free for other movers.
    static Tween MoveX(Transform* t, float end, float duration);
    static Tween MoveY(Transform* t, float end, float duration);
    static Tween MoveZ(Transform* t, float end, float duration);
    static Tween LocalMoveX(Transform* t, float end, float duration);
    static Tween LocalMoveY(Transform* t, float end, float duration);
    static Tween LocalMoveZ(Transform* t, float end, float duration);
    // numJumps hops of jumpPower height (world y) on the way; lands exactly on end.
    static Tween Jump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration);
    static Tween LocalJump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration);
    static Tween Scale(Transform* t, Vector3 end, float duration);  // local scale
    static Tween Scale(Transform* t, float uniform, float duration);
    static Tween Rotate(Transform* t, Vector3 eulerEnd, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform* t, Vector3 eulerEnd, float duration,
                             RotateMode mode = RotateMode::Fast);
    // Punches swing by `punch` and back `vibrato` times, dying down, and end exactly where they
    // started; elasticity 1 swings as far past the start as out, 0 never past it. They act on the
    // local position, local scale and local rotation (punch in Euler degrees), linear by default.
    static Tween PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.f);
    static Tween PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.f);
    static Tween PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.f);

    // --- generic: any value reached through a getter and a setter, bound to `target` ---
    static Tween To(Object* target, std::function<float()> getter, std::function<void(float)> setter,
                    float end, float duration);
    static Tween To(Object* target, std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                    Vector2 end, float duration);
    static Tween To(Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                    Vector3 end, float duration);
    static Tween To(Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
                    Color end, float duration);
    // Value tweens from `from` to `to`, handing each value to onValue. The target may be nullptr:
    // the tween then lives until it is done or killed. Int values are rounded.
    static Tween Float(Object* target, float from, float to, float duration,
                       std::function<void(float)> onValue);
    static Tween Int(Object* target, int from, int to, float duration, std::function<void(int)> onValue);

    // An empty sequence; with an owner it dies with it.
    static engine::Sequence Sequence(Object* owner = nullptr);

    // Kills every tween and sequence touching `target` (for a game object, also its transform's);
    // complete: each jumps to its end and fires OnComplete first. Returns how many died.
    static int Kill(Object* target, bool complete = false);
    static int KillAll(bool complete = false);
};

}  // namespace engine
