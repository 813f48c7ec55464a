/*
 * Hands callbacks to the scheduler as real-time timers; the timer and the returned Disposable
 * share one flag, so disposing cancels it, and a negative period means once.
 */
#include "engine/seq/Timer.h"

#include "engine/core/Engine.h"

namespace engine {

Disposable Timer::After(float seconds, std::function<void()> fn) {
    auto alive = std::make_shared<bool>(true);
    Engine::Current().scheduler().AddTimer(alive, std::move(fn), seconds, -1.f);
    return Disposable(alive);
}

Disposable Timer::Every(float firstDelay, float period, std::function<void()> fn) {
    auto alive = std::make_shared<bool>(true);
    Engine::Current().scheduler().AddTimer(alive, std::move(fn), firstDelay, period);
    return Disposable(alive);
}

}  // namespace engine
