#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Decodes one local H.264 MP4 file on its own thread into RGBA frames at the file's pace, looping.
// Only local files and only the MP4 demuxer are accepted, so a creative cannot reach the network or
// other formats' parsers. The main thread takes the newest frame with TakeFrame.
class VideoDecoder {
public:
    struct Limits {
        int maxWidth = 1920;
        int maxHeight = 1920;
        int maxOutputWidth = 720;  // frames are scaled down to this width at most
    };
    enum class Status { Opening, Ready, Failed };

    VideoDecoder(std::string path, bool decodeFrames, Limits limits);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    Status status() const { return status_.load(); }
    std::string error() const;
    void SetPlaying(bool playing);
    // The newest frame if it is newer than `seen`; rows top first.
    bool TakeFrame(uint64_t& seen, std::vector<uint8_t>& rgba, int& width, int& height);
    uint64_t framesDecoded() const { return frameCount_.load(); }

private:
    void Run();
    void Fail(std::string why);

    const std::string path_;
    const bool decodeFrames_;
    const Limits limits_;
    std::atomic<Status> status_{Status::Opening};
    std::atomic<uint64_t> frameCount_{0};

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    bool playing_ = false;
    std::string error_;
    std::vector<uint8_t> frame_;
    int width_ = 0, height_ = 0;
    uint64_t frameSerial_ = 0;
    std::thread thread_;
};

}  // namespace engine
