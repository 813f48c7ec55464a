#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

class ReplayLoop;

// Where a headless run's local clock starts unless --start-time says otherwise: a fixed moment,
// so that the same command gives the same report at any hour and in any time zone.
constexpr const char* kHeadlessStartTime = "2026-01-05T09:00:00";

// What the command line asked for.
struct AppOptions {
    std::string dataDir;     // empty: from the environment
    std::string configPath;  // empty: from the environment
    uint64_t seed = 1;
    bool offline = false;
    bool headless = false;
    bool autoplay = false;
    float skill = 0.9f;
    std::string profile = "no-ads-buyer";  // the pilot's kind of player (game/pilot/PilotProfile.h)
    int restartEvery = 0;                  // headless: levels per program start; 0: one start
    // Headless: the local clock's moment at the first start ("YYYY-MM-DDTHH:MM:SS"), as calendar
    // seconds; empty: kHeadlessStartTime, whatever the real time and time zone.
    std::optional<int64_t> startTime;
    int levels = 0;          // 0: no limit
    int untilLevel = 0;      // stop once this display level has been won; 0: no such stop
    float maxSeconds = 0.f;  // simulated seconds; 0: no limit
    int frames = 0;          // 0: no limit
    std::string reportPath;  // "-" for stdout
    std::string screenshotPath;
    int screenshotEvery = 0;  // with a screenshot: also every this many frames, numbered; 0: none
    int windowWidth = 540;
    int windowHeight = 960;
    bool windowSizeGiven = false;  // --window was on the command line
    bool newcomer = false;         // the pilot plays as a first-time player: it presses play and never steers
    bool summary = false;          // one line per finished level at the end
    bool verbose = false;          // the whole log on stderr
    std::string recordPath;        // a replay of this run; windows record into the data folder anyway
    std::string replayPath;        // play this replay back instead of the devices and the clock
    std::vector<std::pair<int64_t, std::string>> screenshotsAt;  // playback: frame, PNG
    // Not from the command line: the replay the frame loop feeds from or records into.
    ReplayLoop* replay = nullptr;
    // Not from the command line: benchmarks hear the wall time of every headless frame, in µs.
    std::function<void(double)> onHeadlessFrame;
};

}  // namespace app
