#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace app {

// What a replay needs to set the game up as it was recorded.
struct ReplayHeader {
    static constexpr int kFormatVersion = 1;
    int formatVersion = kFormatVersion;
    std::string gameVersion;
    std::string contentHash;
    uint64_t seed = 1;
    int64_t startSeconds = 0;  // the local clock at the first frame (calendar seconds)
    int screenWidth = 1080;
    int screenHeight = 1920;
    bool offline = false;
    bool instantSdks = false;  // the local SDKs answer at once (headless and pilot runs)
    std::string settingsJson;  // the settings as used, without secrets; one line
};

// One recorded input event; pointer positions are fractions of the screen at its frame.
struct ReplayEvent {
    engine::InputEvent::Type type = engine::InputEvent::Type::PointerMove;
    engine::PointerDevice device = engine::PointerDevice::Touch;
    int id = 0;
    double fx = 0, fy = 0;
    engine::KeyCode key = engine::KeyCode::None;
};

// The state that must come out the same on playback, as named values (compared in order).
struct ReplayCheckpoint {
    int64_t frame = 0;
    std::vector<std::pair<std::string, std::string>> values;
    // The first value that differs from `recorded`, as "name is X, recorded Y"; empty when equal.
    std::string FirstDifference(const ReplayCheckpoint& recorded) const;
};

// One frame, or a run of `repeat` frames alike (same delta time and screen, no input).
struct ReplayFrame {
    float dt = 0;
    int64_t repeat = 1;
    int screenWidth = 0, screenHeight = 0;  // the screen during the frame
    std::vector<ReplayEvent> events;
    std::optional<ReplayCheckpoint> checkpoint;  // taken after the frame (the run's last)
};

// A whole replay as read back. `complete` is false when the file stopped early (a crash during
// recording, a damaged line); `problem` says where.
struct Replay {
    ReplayHeader header;
    std::vector<ReplayFrame> frames;
    int64_t frameCount = 0;  // frames in all, runs counted out
    bool complete = false;
    std::string problem;
};

// The replay file: text lines, so a file cut anywhere is readable up to its last whole line.
//   morphlet-replay 1 / game V / content H / seed N / start S / screen W H / offline 0|1 /
//   instant 0|1 / settings JSON / begin
// then per frame its events ("e TYPE DEVICE ID FX FY KEY"), "f DT" (or "r COUNT DT" for COUNT
// frames with no events), a screen change "s W H" before the frame it applies to, checkpoints
// "c FRAME name=value ..." after their frame, and "end" when the session closed normally.
class ReplayFile {
public:
    // Past this a recording stops growing and a file is not read.
    static constexpr size_t kMaxBytes = 32u << 20;
    // Frames a replay may hold in all (about 100 days at 60 a second): runs stay short of overflow.
    static constexpr int64_t kMaxFrames = int64_t(1) << 29;

    // Parses a replay; nullopt with the reason when even the header cannot be read.
    static std::optional<Replay> Parse(std::string_view text, std::string* error);
    // Reads and parses a file from disk (a regular file of at most kMaxBytes).
    static std::optional<Replay> Read(const std::string& path, std::string* error);

    static std::string HeaderText(const ReplayHeader& header);
    static std::string EventText(const ReplayEvent& event);
    static std::string CheckpointText(const ReplayCheckpoint& checkpoint);
    // Exact text of a float or double (hexadecimal), so a replay feeds back the very same bits.
    static std::string Exact(double value);
};

}  // namespace app
