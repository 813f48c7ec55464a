#pragma once

#include <cstdint>
#include <memory>

#include "app/AppOptions.h"
#include "app/WindowHeap.h"

namespace engine {
class Engine;
}

namespace platform {
class LocalSdks;
}

namespace app {

class DataDirLock;
class RunReport;
class HeadlessBackends;
class ScriptedFinger;
class ReplayRecorder;
class ReplayPlayer;
class ReplayLoop;

// Boots the engine and the game, runs the frame loop in a window or headless, and writes
// the report. One App per process.
class App {
public:
    explicit App(AppOptions options);
    ~App();
    int Run();

private:
    bool Boot();
    // Headless: ends this program start as a player closing the game would, and starts again.
    bool Restart();
    bool LockDataDir();
    int RunHeadless();
    int RunWindow();
    bool ShouldStop() const;
    void NoteLobbyReady();
    bool WriteReport();
    void Shutdown();
    // Playback: reads the replay and takes its seed, settings and screen. False: refused (said why).
    bool PrepareReplay();
    void LoadReplaySettings();
    // Recording: a window session always (into replays/), any run with --record.
    void StartRecording(int64_t startSeconds);
    ReplayLoop* Replay() const;
    int FinishReplay(int rc);

    AppOptions options_;
    std::unique_ptr<DataDirLock> lock_;  // first member, so it is released last
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<RunReport> report_;
    std::unique_ptr<HeadlessBackends> headless_;
    std::unique_ptr<platform::LocalSdks> localSdks_;
    std::unique_ptr<ScriptedFinger> finger_;
    std::unique_ptr<ReplayRecorder> recorder_;
    std::unique_ptr<ReplayPlayer> player_;
    std::string scratchDir_;  // playback's throwaway data folder
    std::string dataDir_;
    bool windowed_ = false;
    bool lobbyReady_ = false;
    WindowHeap heap_;
    int starts_ = 0;              // program starts so far
    int levelsBefore_ = 0;        // levels left in earlier starts
    int framesBefore_ = 0;        // frames of earlier starts
    double secondsBefore_ = 0.0;  // simulated seconds of earlier starts
    int goldSpentBefore_ = 0;     // gold paid in the shop in earlier starts
    int64_t clockStart_ = 0;      // local calendar seconds when the first start began
};

}  // namespace app
