#pragma once

#include "engine/tween/TweenTypes.h"

namespace engine {

class TweenCore;
class TweenerCore;
class SequenceCore;

// Internal: how handles reach their tween through the current engine's TweenManager.
namespace tween_lookup {

// The tween if it is alive, else nullptr.
TweenCore* Live(const TweenId& id);
// The tween if alive, its targets alive and it is not inside a sequence (which drives it);
// `what` names the call in the warning given for a nested tween.
TweenCore* Controllable(const TweenId& id, const char* what);
TweenerCore* AsTweener(TweenCore* c);
SequenceCore* AsSequence(TweenCore* c);

}  // namespace tween_lookup
}  // namespace engine
