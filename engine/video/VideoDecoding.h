#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// One open video as the video module decodes it (see VideoDecoder, which loads the module).
// Only standard types cross the boundary, so the module needs nothing of the engine.
class VideoDecoding {
public:
    struct Limits {
        int maxWidth = 1920;
        int maxHeight = 1920;
        int maxOutputWidth = 720;  // frames are scaled down to this width at most
    };
    enum class Status { Opening, Ready, Failed };

    virtual ~VideoDecoding() = default;
    virtual Status status() const = 0;
    virtual std::string error() const = 0;
    virtual void SetPlaying(bool playing) = 0;
    virtual bool TakeFrame(uint64_t& seen, std::vector<uint8_t>& rgba, int& width, int& height) = 0;
    virtual uint64_t framesDecoded() const = 0;
};

}  // namespace engine

// The module's one entry point: a decoder of `path` on its own thread, owned by the caller.
extern "C" engine::VideoDecoding* morphlet_video_open(const char* path, bool decodeFrames,
                                                      engine::VideoDecoding::Limits limits);
