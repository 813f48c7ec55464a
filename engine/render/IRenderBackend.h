#pragma once

namespace engine {

struct DrawList;

// A renderer of frames: GL in the window, counters when headless.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    virtual void Render(const DrawList& list) = 0;
};

// Adds to the frame's list after the world items and before the back end draws (the UI).
class IDrawListContributor {
public:
    virtual ~IDrawListContributor() = default;
    virtual void Contribute(DrawList& list) = 0;
};

}  // namespace engine
