/*
 * Holds the frame clock's storage and starting values. Reset assigns the same values again, so a
 * new field or a changed default has to be entered in both places.
 */
#include "engine/core/Time.h"

namespace engine {

float Time::deltaTime = 0.f;
float Time::unscaledDeltaTime = 0.f;
float Time::timeScale = 1.f;
float Time::fixedDeltaTime = 0.02f;
float Time::time = 0.f;
float Time::unscaledTime = 0.f;
float Time::realtimeSinceStartup = 0.f;
int Time::frameCount = 0;
int Time::targetFrameRate = -1;
double Time::timeExact = 0.0;
double Time::unscaledTimeExact = 0.0;

void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0.f;
    timeScale = 1.f;
    fixedDeltaTime = 0.02f;
    time = unscaledTime = realtimeSinceStartup = 0.f;
    frameCount = 0;
    targetFrameRate = -1;
    timeExact = unscaledTimeExact = 0.0;
}

}  // namespace engine
