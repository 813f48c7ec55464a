/*
 * Records a session as replay text, collecting lines in a buffer that reaches the file at flush
 * points. FrameSeconds notes the delta time, the attached ReplayInput gathers events, and
 * AfterFrame turns both into lines. Quiet frames with equal delta times are only counted, so
 * FlushRun must come before any other line is written, or the order of frames would change. A
 * negative fd_ means that nothing is being recorded.
 */
#include "app/replay/ReplayRecorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fmt/format.h>

#include "app/replay/ReplayInput.h"
#include "app/replay/ReplayState.h"
#include "engine/core/DataFile.h"
#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/InputModule.h"
#include "game/flow/LocalDateTime.h"

namespace app {

std::string ReplayRecorder::FileStamp(const game::LocalDateTime& t) {
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

// Defined here because the constructor may have to destroy the unique_ptr member, which needs the
// complete ReplayInput type.
ReplayRecorder::ReplayRecorder() = default;

ReplayRecorder::~ReplayRecorder() {
    Close();
}

bool ReplayRecorder::Open(const std::string& path, const ReplayHeader& header, bool exclusive,
                          std::string* error) {
    // Ends a recording still open, so its descriptor is not lost.
    Close();
    // O_NOFOLLOW refuses a symbolic link as the last part of the path. O_EXCL fails when the file
    // exists, O_TRUNC empties it.
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | (exclusive ? O_EXCL : O_TRUNC);
    fd_ = ::open(path.c_str(), flags, 0600);
    if (fd_ < 0) {
        if (error) *error = fmt::format("cannot create {}: {}", path, std::strerror(errno));
        return false;
    }
    path_ = path;
    written_ = 0;
    full_ = false;
    width_ = header.screenWidth;
    height_ = header.screenHeight;
    Write(ReplayFile::HeaderText(header));
    // Puts the header on disk at once, so a crash before the first checkpoint still leaves it
    // there.
    Flush();
    return true;
}

void ReplayRecorder::Close() {
    if (fd_ < 0) return;
    // The last quiet frames exist only as a count until this call.
    FlushRun();
    Write("end\n");
    Flush();
    ::close(fd_);
    fd_ = -1;
}

void ReplayRecorder::AttachInput(engine::InputModule& input) {
    input_ = std::make_unique<ReplayInput>(input.backend());
    input.SetBackend(input_.get());
}

void ReplayRecorder::DetachInput(engine::InputModule& input) {
    // The live back end returns only if nothing else has replaced this one meanwhile.
    if (input_ && input.backend() == input_.get()) input.SetBackend(input_->live());
    input_.reset();
}

float ReplayRecorder::FrameSeconds(float live) {
    dt_ = live;
    return live;
}

bool ReplayRecorder::AfterFrame() {
    if (fd_ < 0) return false;
    if (engine::Screen::width != width_ || engine::Screen::height != height_) {
        // The counted frames ran at the old size, so they go before the "s" line.
        FlushRun();
        width_ = engine::Screen::width;
        height_ = engine::Screen::height;
        Write(fmt::format("s {} {}\n", width_, height_));
    }
    const bool quiet = !input_ || input_->recorded().empty();
    // Delta times are compared exactly because playback must repeat the same bits. 600 quiet
    // frames of 0.015625 become "r 600 0x1p-6".
    if (quiet && (runCount_ == 0 || runDt_ == dt_)) {
        runDt_ = dt_;
        ++runCount_;
    } else {
        // Earlier quiet frames first, then this frame's events, then its "f" line, which is the
        // order in which Parse assigns events to frames.
        FlushRun();
        if (input_)
            for (const ReplayEvent& e : input_->recorded())
                Write(ReplayFile::EventText(e));
        Write(fmt::format("f {}\n", ReplayFile::Exact(dt_)));
    }
    if (input_) input_->ClearRecorded();
    const int64_t frame = engine::Time::frameCount;
    if (frame % ReplayState::kCheckpointFrames == 0) {
        // Parse attaches a checkpoint to the last entry, so the run has to end at this frame.
        FlushRun();
        Write(ReplayFile::CheckpointText(ReplayState::Capture(frame)));
        Flush();
    }
    return false;
}

void ReplayRecorder::FlushRun() {
    if (runCount_ == 0) return;
    Write(runCount_ == 1 ? fmt::format("f {}\n", ReplayFile::Exact(runDt_))
                         : fmt::format("r {} {}\n", runCount_, ReplayFile::Exact(runDt_)));
    runCount_ = 0;
}

void ReplayRecorder::Write(const std::string& text) {
    if (full_) return;
    // The limit counts bytes written, bytes waiting and this text, plus 4 for "end" and its line
    // break. Once full_ is set, later lines are dropped even if they would fit, so the file has no
    // gap in its middle.
    if (written_ + buffer_.size() + text.size() + 4 > ReplayFile::kMaxBytes) {
        // Room is kept for "end": the file stays a whole replay of its first hours.
        full_ = true;
        engine::Debug::LogWarning(
            fmt::format("replay: {} reached {} MiB; the rest of this session is not recorded", path_,
                        ReplayFile::kMaxBytes >> 20));
        return;
    }
    buffer_ += text;
}

void ReplayRecorder::Flush() {
    if (fd_ < 0 || buffer_.empty()) return;
    if (std::string why; !engine::DataFile::WriteAll(fd_, buffer_, why)) {
        engine::Debug::LogError(fmt::format("replay: cannot write {}: {}; recording stops", path_, why));
        ::close(fd_);
        // Marks the recording as over: AfterFrame, Close and Flush then return at once.
        fd_ = -1;
    }
    written_ += buffer_.size();
    buffer_.clear();
}

void ReplayRecorder::SaveRequested() {
    if (fd_ < 0 || saveFolder_.empty()) {
        engine::Debug::LogWarning("replay: this session is not being recorded; nothing to save");
        return;
    }
    // Brings the file up to the present frame before it is copied. A quiet run may be split in two
    // here, which plays back the same.
    FlushRun();
    Flush();
    const std::string name = fmt::format("{}/saved-{}-frame{}.replay", saveFolder_,
                                         FileStamp(game::LocalDateTime::Now()), engine::Time::frameCount);
    // The copy is a whole replay up to this frame: what was written, then its own end.
    std::string text, why;
    // The session's own file is only read, so recording goes on after the save.
    if (engine::DataFile::Read(path_, ReplayFile::kMaxBytes, text, why) != engine::DataFile::Status::Ok ||
        !engine::DataFile::Replace(name, text + "end\n", why, 0600)) {
        engine::Debug::LogError(fmt::format("replay: cannot save {}: {}", name, why));
        return;
    }
    lastSaved_ = name;
    engine::Debug::Log("replay: saved this play session as " + name);
    std::fprintf(stderr, "morphlet: replay saved as %s\n", name.c_str());
}

}  // namespace app
