// Replay files as a tester attaches them to a bug report: damaged, cut or made up.
#include "FuzzSupport.h"
#include "app/replay/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string why;
    const auto replay = app::ReplayFile::Parse(FuzzText(data, size), &why);
    if (!replay) return 0;
    // What was read writes back and reads again the same: the reader keeps nothing it cannot say.
    std::string text = app::ReplayFile::HeaderText(replay->header);
    int width = replay->header.screenWidth, height = replay->header.screenHeight;
    for (const app::ReplayFrame& frame : replay->frames) {
        if (frame.screenWidth != width || frame.screenHeight != height) {
            width = frame.screenWidth;
            height = frame.screenHeight;
            text += "s " + std::to_string(width) + " " + std::to_string(height) + "\n";
        }
        for (const app::ReplayEvent& e : frame.events)
            text += app::ReplayFile::EventText(e);
        text += frame.repeat > 1
                    ? "r " + std::to_string(frame.repeat) + " " + app::ReplayFile::Exact(frame.dt) + "\n"
                    : "f " + app::ReplayFile::Exact(frame.dt) + "\n";
        if (frame.checkpoint) text += app::ReplayFile::CheckpointText(*frame.checkpoint);
    }
    text += "end\n";
    const auto again = app::ReplayFile::Parse(text, &why);
    if (!again || again->frames.size() != replay->frames.size() || again->frameCount != replay->frameCount ||
        !again->complete)
        __builtin_trap();
    for (size_t i = 0; i < again->frames.size(); ++i)
        if (again->frames[i].dt != replay->frames[i].dt ||
            again->frames[i].repeat != replay->frames[i].repeat ||
            again->frames[i].events.size() != replay->frames[i].events.size())
            __builtin_trap();
    return 0;
}
