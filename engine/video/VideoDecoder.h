#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/video/VideoDecoding.h"

namespace engine {

// Decodes one local H.264 MP4 file on its own thread into RGBA frames at the file's pace, looping.
// Only local files and only the MP4 demuxer are accepted, so a creative cannot reach the network or
// other formats' parsers. The main thread takes the newest frame with TakeFrame.
// The decoding itself lives in the video module (morphlet-video.so beside the executable, or the
// build's own), loaded the first time a video is opened; without it a video fails with the reason.
// The module (FFmpeg and what it pulls in) takes tens of milliseconds to map, so it is loaded and the
// file opened on a thread of their own: until then the status is Opening.
class VideoDecoder {
public:
    using Limits = VideoDecoding::Limits;
    using Status = VideoDecoding::Status;

    VideoDecoder(std::string path, bool decodeFrames, Limits limits);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    Status status() const;
    std::string error() const;
    void SetPlaying(bool playing);
    // The newest frame if it is newer than `seen`; rows top first.
    bool TakeFrame(uint64_t& seen, std::vector<uint8_t>& rgba, int& width, int& height);
    uint64_t framesDecoded() const;

    // False when the video module cannot be loaded: then every video fails, whatever its file.
    // Loads the module when no video has yet.
    static bool Available();

private:
    // The decoder once the opener is done with it (null before, or when there is none).
    VideoDecoding* Opened() const;

    // Written by the opener thread before `opened_`, then only read.
    std::unique_ptr<VideoDecoding> impl_;
    std::string error_;
    std::atomic<bool> opened_{false};
    std::mutex playMutex_;  // a play asked for meets the decoder's arrival in one order
    bool playing_ = false;
    std::thread opener_;
};

}  // namespace engine
