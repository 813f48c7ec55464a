#pragma once

#include <memory>
#include <string>

#include "app/ReplayLoop.h"
#include "app/replay/ReplayFile.h"

namespace game {
struct LocalDateTime;
}

namespace app {

class ReplayInput;

// Writes a play session as it happens: the header, then each frame's delta time and input, and a
// checkpoint every few seconds. Flushed at every checkpoint, so a crash or a kill leaves a file
// that reads back up to its last flush. Stops growing (with one log line) at ReplayFile::kMaxBytes.
class ReplayRecorder : public ReplayLoop {
public:
    ReplayRecorder();
    ~ReplayRecorder() override;

    // Creates `path` (replacing a file there unless `exclusive`) and writes the header. False with
    // the reason when the file cannot be made.
    bool Open(const std::string& path, const ReplayHeader& header, bool exclusive, std::string* error);
    // Writes what is pending and "end": the session closed normally.
    void Close();
    const std::string& path() const { return path_; }
    // Where F9 copies go (a folder); empty: F9 only says that nothing is kept.
    void SetSaveFolder(std::string folder) { saveFolder_ = std::move(folder); }

    void AttachInput(engine::InputModule& input) override;
    void DetachInput(engine::InputModule& input) override;
    float FrameSeconds(float live) override;
    bool AfterFrame() override;
    void SaveRequested() override;
    bool playingBack() const override { return false; }
    std::string ScreenshotOfFrame() override { return {}; }

    // A local moment as part of a file name: YYYYMMDD-HHMMSS.
    static std::string FileStamp(const game::LocalDateTime& t);
    // The copy F9 made last (tests, the message).
    const std::string& lastSaved() const { return lastSaved_; }

private:
    void Write(const std::string& text);
    void FlushRun();
    void Flush();

    int fd_ = -1;
    std::string path_;
    std::string saveFolder_;
    std::string lastSaved_;
    std::string buffer_;
    size_t written_ = 0;
    bool full_ = false;
    std::unique_ptr<ReplayInput> input_;
    float dt_ = 0;
    // Frames with no events and the same delta time, written as one "r" line when the run ends.
    int64_t runCount_ = 0;
    float runDt_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace app
