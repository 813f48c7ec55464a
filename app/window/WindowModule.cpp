// The entry point of the window module (morphlet-window.so).
#include "app/window/SdlWindowLoop.h"
#include "app/window/WindowFrontEnd.h"

extern "C" __attribute__((visibility("default"))) const app::WindowFrontEnd* morphlet_window_front_end() {
    static const app::WindowFrontEnd frontEnd{app::WindowFrontEnd::kVersion, &app::RunSdlWindowLoop};
    return &frontEnd;
}
