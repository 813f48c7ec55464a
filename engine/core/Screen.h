#pragma once

namespace engine {

// The drawable surface in pixels. Headless runs keep the portrait reference size.
class Screen {
public:
    static int width;
    static int height;
    static float dpi;
};

}  // namespace engine
