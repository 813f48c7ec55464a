#pragma once

#include <memory>

#include "app/AppOptions.h"

namespace engine {
class Engine;
}

namespace app {

class RunReport;

// Boots the engine and the game, runs the frame loop in a window or headless, and writes
// the report. One App per process.
class App {
public:
    explicit App(AppOptions options);
    ~App();
    int Run();

private:
    bool Boot();
    int RunHeadless();
    int RunWindow();
    bool ShouldStop() const;
    void Shutdown();

    AppOptions options_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<RunReport> report_;
    std::string dataDir_;
};

}  // namespace app
