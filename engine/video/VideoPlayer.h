#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

// Plays a local looping video into a texture. Prepare opens it off the main thread; when the first
// frame is decoded prepareCompleted runs (on the main thread, in Update), or errorReceived when the
// file does not decode. Headless runs only open the file and decode its first frame.
class VideoPlayer : public Component {
public:
    std::string url;  // a local path or a file:/// address
    bool playOnAwake = false;
    bool isLooping = true;
    std::function<void(VideoPlayer*)> prepareCompleted;
    std::function<void(VideoPlayer*, const std::string&)> errorReceived;

    void Prepare();
    void Play();
    void Stop();
    bool isPrepared() const { return prepared_; }
    bool isPlaying() const { return playing_; }
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    uint64_t framesShown() const { return framesShown_; }

    // Off in headless runs: nothing draws the frames there.
    static void SetDecodeFrames(bool decode);
    static bool decodeFrames();

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void TakeFrame();

    std::unique_ptr<VideoDecoder> decoder_;
    std::shared_ptr<Texture2D> texture_;
    std::vector<uint8_t> scratch_;
    uint64_t seenFrame_ = 0;
    uint64_t framesShown_ = 0;
    bool prepared_ = false;
    bool playing_ = false;
};

}  // namespace engine
