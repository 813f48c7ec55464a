#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/video/VideoDecoding.h"

namespace engine {

// Decodes one local H.264 MP4 file on its own thread into RGBA frames at the file's pace, looping.
// Only local files and only the MP4 demuxer are accepted, so a creative cannot reach the network or
// other formats' parsers. The main thread takes the newest frame with TakeFrame.
// The decoding itself lives in the video module (morphlet-video.so beside the executable, or the
// build's own), loaded the first time a video is opened; without it a video fails with the reason.
class VideoDecoder {
public:
    using Limits = VideoDecoding::Limits;
    using Status = VideoDecoding::Status;

    VideoDecoder(std::string path, bool decodeFrames, Limits limits);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    Status status() const { return impl_ ? impl_->status() : Status::Failed; }
    std::string error() const { return impl_ ? impl_->error() : error_; }
    void SetPlaying(bool playing) {
        if (impl_) impl_->SetPlaying(playing);
    }
    // The newest frame if it is newer than `seen`; rows top first.
    bool TakeFrame(uint64_t& seen, std::vector<uint8_t>& rgba, int& width, int& height) {
        return impl_ && impl_->TakeFrame(seen, rgba, width, height);
    }
    uint64_t framesDecoded() const { return impl_ ? impl_->framesDecoded() : 0; }

    // False when the video module cannot be loaded: then every video fails, whatever its file.
    static bool Available();

private:
    std::unique_ptr<VideoDecoding> impl_;
    std::string error_;
};

}  // namespace engine
