#pragma once

namespace engine {

struct DrawList;
class Texture2D;

// A renderer of frames: GL in the window, counters when headless.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    virtual void Render(const DrawList& list) = 0;
    // Gets a picture ready before the frame that first draws it (a painted picture is painted and
    // uploaded now). A back end that draws nothing leaves it alone.
    virtual void Prepare(const Texture2D& texture) { (void)texture; }
};

// Adds to the frame's list after the world items and before the back end draws (the UI).
class IDrawListContributor {
public:
    virtual ~IDrawListContributor() = default;
    virtual void Contribute(DrawList& list) = 0;
};

}  // namespace engine
