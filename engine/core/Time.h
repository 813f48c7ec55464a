#pragma once

namespace engine {

// Frame clock. Written by the engine once per frame, read by everyone.
class Time {
public:
    static float deltaTime;  // scaled; equals fixedDeltaTime inside FixedUpdate
    static float unscaledDeltaTime;
    static float timeScale;
    static float fixedDeltaTime;  // 0.02 s
    static float time;            // scaled time since start
    static float unscaledTime;
    static float realtimeSinceStartup;
    static int frameCount;
    static int targetFrameRate;

    // Exact accumulators; the float fields are views of these.
    static double timeExact;
    static double unscaledTimeExact;

    static void Reset();
};

}  // namespace engine
