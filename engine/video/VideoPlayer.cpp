/*
 * Plays a video into a texture by polling a VideoDecoder from Update. Prepare creates the decoder
 * and Play starts it; Update then waits while it opens, reports a failure, or takes a new frame
 * and announces readiness once. A null decoder_ means that no video is open.
 */
#include "engine/video/VideoPlayer.h"

#include <cstring>

namespace engine {
namespace {
bool g_decodeFrames = true;
}

void VideoPlayer::SetDecodeFrames(bool decode) {
    // Read when Prepare creates a decoder, so those already open keep their setting.
    g_decodeFrames = decode;
}
bool VideoPlayer::decodeFrames() {
    return g_decodeFrames;
}

void VideoPlayer::Prepare() {
    Stop();
    std::string path = url;
    if (path.rfind("file://", 0) == 0) path = path.substr(7);
    prepared_ = false;
    seenFrame_ = 0;
    decoder_ = std::make_unique<VideoDecoder>(path, g_decodeFrames, VideoDecoder::Limits{});
}

void VideoPlayer::Play() {
    if (!decoder_) Prepare();
    playing_ = true;
    decoder_->SetPlaying(true);
}

void VideoPlayer::Stop() {
    playing_ = false;
    prepared_ = false;
    decoder_.reset();
}

void VideoPlayer::OnEnable() {
    if (playOnAwake && !url.empty()) Play();
}

void VideoPlayer::OnDisable() {
    if (decoder_) decoder_->SetPlaying(false);
}

void VideoPlayer::OnDestroy() {
    Stop();
}

void VideoPlayer::Update() {
    if (!decoder_) return;
    // OnDisable pauses the decoder but leaves playing_ set, so this resumes it.
    if (playing_) decoder_->SetPlaying(true);
    switch (decoder_->status()) {
        case VideoDecoder::Status::Opening:
            return;
        case VideoDecoder::Status::Failed: {
            // Copied before Stop destroys the decoder. The callback runs last, so a handler may
            // start another video.
            const std::string why = decoder_->error();
            Stop();
            if (errorReceived) errorReceived(this, why);
            return;
        }
        case VideoDecoder::Status::Ready:
            TakeFrame();
            if (!prepared_) {
                prepared_ = true;
                if (prepareCompleted) prepareCompleted(this);
            }
            return;
    }
}

void VideoPlayer::TakeFrame() {
    int w = 0, h = 0;
    if (!decoder_->TakeFrame(seenFrame_, scratch_, w, h)) return;
    if (!texture_ || texture_->width() != w || texture_->height() != h)
        texture_ = std::make_shared<Texture2D>(w, h, "video");
    std::vector<uint8_t>& out = texture_->MutablePixels();
    const size_t row = size_t(w) * 4;
    // Textures keep the bottom row first.
    for (int y = 0; y < h; ++y)
        std::memcpy(out.data() + size_t(h - 1 - y) * row, scratch_.data() + size_t(y) * row, row);
    ++framesShown_;
}

}  // namespace engine
