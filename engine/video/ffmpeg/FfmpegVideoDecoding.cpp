// The FFmpeg decoder of the video module (morphlet-video.so): loaded the first time a video is
// opened, so runs that show none never map FFmpeg and everything it pulls in.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/video/VideoDecoding.h"

#include <fmt/format.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace engine {
namespace {

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// Owners of the FFmpeg objects, so every exit path frees them.
struct Demux {
    AVFormatContext* ctx = nullptr;
    ~Demux() { avformat_close_input(&ctx); }
};
struct Codec {
    AVCodecContext* ctx = nullptr;
    ~Codec() { avcodec_free_context(&ctx); }
};
struct Frame {
    AVFrame* f = av_frame_alloc();
    ~Frame() { av_frame_free(&f); }
};
struct Packet {
    AVPacket* p = av_packet_alloc();
    ~Packet() { av_packet_free(&p); }
};
struct Scaler {
    SwsContext* ctx = nullptr;
    ~Scaler() { sws_freeContext(ctx); }
};

using Status = VideoDecoding::Status;

class FfmpegVideoDecoding final : public VideoDecoding {
public:
    // The thread starts in the constructor's body, when all the members Run reads are already
    // built. Opening and decoding happen there, so the caller gets the object back at once and
    // follows progress through status().
    FfmpegVideoDecoding(std::string path, bool decodeFrames, VideoDecoding::Limits limits)
        : path_(std::move(path)), decodeFrames_(decodeFrames), limits_(limits) {
        thread_ = std::thread([this] { Run(); });
    }
    ~FfmpegVideoDecoding() override;

    Status status() const override { return status_.load(); }
    std::string error() const override;
    void SetPlaying(bool playing) override;
    bool TakeFrame(uint64_t& seen, std::vector<uint8_t>& rgba, int& width, int& height) override;
    uint64_t framesDecoded() const override { return frameCount_.load(); }

private:
    void Run();
    void Fail(std::string why);

    const std::string path_;
    const bool decodeFrames_;
    const Limits limits_;
    std::atomic<Status> status_{Status::Opening};
    // Atomic, so framesDecoded() can read the count without taking mutex_.
    std::atomic<uint64_t> frameCount_{0};

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    bool playing_ = false;
    std::string error_;
    std::vector<uint8_t> frame_;
    int width_ = 0, height_ = 0;
    // Number of the newest frame handed out, 0 until there is one. Run also uses the 0 to tell
    // that the first frame is still to come.
    uint64_t frameSerial_ = 0;
    std::thread thread_;
};

// stop_ is set under the mutex so that Run cannot check it, miss the notification and then sleep
// on. The join has to end before the members go, since Run uses them to its last line.
FfmpegVideoDecoding::~FfmpegVideoDecoding() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

std::string FfmpegVideoDecoding::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

void FfmpegVideoDecoding::SetPlaying(bool playing) {
    {
        std::lock_guard lock(mutex_);
        playing_ = playing;
    }
    wake_.notify_all();
}

// The caller keeps seen between calls, and a frame is given only when the serial has moved past
// it. There is one slot: a caller that comes late gets the newest frame, and those in between are
// lost.
bool FfmpegVideoDecoding::TakeFrame(uint64_t& seen, std::vector<uint8_t>& rgba, int& width, int& height) {
    std::lock_guard lock(mutex_);
    if (frameSerial_ == seen || frame_.empty()) return false;
    seen = frameSerial_;
    rgba.swap(frame_);  // the caller's old buffer is the next one filled
    width = width_;
    height = height_;
    return true;
}

// The text is stored before the status changes, so whoever sees Failed finds the reason in
// error().
void FfmpegVideoDecoding::Fail(std::string why) {
    {
        std::lock_guard lock(mutex_);
        error_ = std::move(why);
    }
    status_ = Status::Failed;
}

// Body of the decoder thread: opens and checks the file, then reads packets in a loop until stop_
// is set or something fails. The FFmpeg objects are locals, so each return frees them on this
// thread.
void FfmpegVideoDecoding::Run() {
    // Failures reach the game's log through error(); FFmpeg's own lines would only repeat them.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });
    Demux demux;
    AVDictionary* options = nullptr;
    // Only local files may be opened, also when the video itself refers to other resources.
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    // Naming the demuxer keeps FFmpeg from guessing the container from the content.
    const AVInputFormat* mp4 = av_find_input_format("mp4");
    int rc = avformat_open_input(&demux.ctx, path_.c_str(), mp4, &options);
    // avformat_open_input leaves the options it did not use in the dictionary, so it is freed
    // whether the open worked or not.
    av_dict_free(&options);
    if (rc < 0) return Fail("cannot open video: " + AvError(rc));
    if ((rc = avformat_find_stream_info(demux.ctx, nullptr)) < 0)
        return Fail("no stream info: " + AvError(rc));
    const int stream = av_find_best_stream(demux.ctx, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (stream < 0) return Fail("no video stream");
    const AVCodecParameters* par = demux.ctx->streams[stream]->codecpar;
    if (par->codec_id != AV_CODEC_ID_H264) return Fail("video is not H.264");
    // Checked before the decoder and the picture buffer are allocated, so an oversized header
    // costs no memory for them.
    if (par->width <= 0 || par->height <= 0 || par->width > limits_.maxWidth ||
        par->height > limits_.maxHeight)
        return Fail(fmt::format("video of {}x{} is over the cap", par->width, par->height));
    const AVCodec* decoder = avcodec_find_decoder(par->codec_id);
    if (!decoder) return Fail("no H.264 decoder");
    Codec codec;
    codec.ctx = avcodec_alloc_context3(decoder);
    if (!codec.ctx || avcodec_parameters_to_context(codec.ctx, par) < 0) return Fail("decoder set-up failed");
    codec.ctx->thread_count = 1;
    if ((rc = avcodec_open2(codec.ctx, decoder, nullptr)) < 0)
        return Fail("cannot open decoder: " + AvError(rc));

    // Wide videos shrink to the output width and keep their shape: 1920x1080 with a maxOutputWidth
    // of 1280 gives 1280 * 1080 / 1920 = 720 lines. The product is taken in 64 bits, and a very
    // flat video still gets one line.
    const int outW = std::min(par->width, limits_.maxOutputWidth);
    const int outH = std::max(1, int(int64_t(par->height) * outW / par->width));
    const AVRational timeBase = demux.ctx->streams[stream]->time_base;
    Frame frame;
    Packet packet;
    Scaler scaler;
    std::vector<uint8_t> rgba(size_t(outW) * size_t(outH) * 4);
    auto clockStart = std::chrono::steady_clock::now();
    double loopOffset = 0.0, lastPts = 0.0;

    // Scales and hands out every frame the decoder has ready; false once the run is over.
    auto publishFrames = [&]() -> bool {
        while ((rc = avcodec_receive_frame(codec.ctx, frame.f)) == 0) {
            // The cap and the output size were worked out from the header, so a stream that
            // changes size on the way is refused.
            if (frame.f->width != par->width || frame.f->height != par->height) {
                Fail("video size changed");
                return false;
            }
            scaler.ctx = sws_getCachedContext(scaler.ctx, frame.f->width, frame.f->height,
                                              AVPixelFormat(frame.f->format), outW, outH, AV_PIX_FMT_RGBA,
                                              SWS_BILINEAR, nullptr, nullptr, nullptr);
            if (!scaler.ctx) {
                Fail("no colour conversion for this video");
                return false;
            }
            rgba.resize(size_t(outW) * size_t(outH) * 4);  // a no-op but after the first hand-out
            uint8_t* dst[4] = {rgba.data(), nullptr, nullptr, nullptr};
            int dstStride[4] = {outW * 4, 0, 0, 0};
            sws_scale(scaler.ctx, frame.f->data, frame.f->linesize, 0, frame.f->height, dst, dstStride);
            const int64_t pts = frame.f->best_effort_timestamp;
            const double at = loopOffset + (pts == AV_NOPTS_VALUE ? 0.0 : pts * av_q2d(timeBase));
            // The first frame is shown without waiting and sets the clock: if its time is 0.5 s,
            // clockStart becomes half a second ago and later frames are due relative to that.
            if (frameSerial_ == 0)
                clockStart = std::chrono::steady_clock::now() -
                             std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                 std::chrono::duration<double>(at));
            // End of this frame, not its start, because the next round begins there. With a time
            // base of 1/90000 and a duration of 3000, a frame at 9.967 s ends at 10.0 s; without a
            // duration it counts as 1/30 s.
            lastPts =
                at + (frame.f->pkt_duration > 0 ? frame.f->pkt_duration * av_q2d(timeBase) : 1.0 / 30.0);
            // The pixels are in rgba by now, so the decoder gets its buffer back before the wait
            // below.
            av_frame_unref(frame.f);
            {
                std::unique_lock lock(mutex_);
                // Hold each frame back until its time comes.
                if (frameSerial_ != 0)
                    wake_.wait_until(
                        lock,
                        clockStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                         std::chrono::duration<double>(at)),
                        [&] { return stop_; });
                // The wait ends on the due time or on stop_, so this check keeps a frame from
                // being handed out during shutdown.
                if (stop_) return false;
                frame_.swap(rgba);  // handed over, not copied
                width_ = outW;
                height_ = outH;
                ++frameSerial_;
            }
            // Count and status follow the hand-over, so a caller that sees Ready can already take
            // a frame.
            ++frameCount_;
            status_ = Status::Ready;
        }
        // EAGAIN means the decoder wants another packet, EOF that it is drained; both end the
        // batch normally.
        if (rc != AVERROR(EAGAIN) && rc != AVERROR_EOF) {
            Fail("video does not decode: " + AvError(rc));
            return false;
        }
        return true;
    };

    for (;;) {
        {
            std::unique_lock lock(mutex_);
            // Once the first frame is out, wait until the video plays (headless runs stop here);
            // a pause moves the clock on, so frames do not rush out after it.
            const auto pausedAt = std::chrono::steady_clock::now();
            // Until the first frame is out the loop runs without Play, which lets a video get
            // ready while stopped. With decodeFrames_ off it then sleeps here until stop_.
            auto running = [&] { return stop_ || frameSerial_ == 0 || (decodeFrames_ && playing_); };
            if (!running()) {
                wake_.wait(lock, running);
                clockStart += std::chrono::steady_clock::now() - pausedAt;
            }
            if (stop_) return;
        }
        rc = av_read_frame(demux.ctx, packet.p);
        if (rc == AVERROR_EOF) {
            // The decoder still holds the last frames: drain them before going round again.
            avcodec_send_packet(codec.ctx, nullptr);
            if (!publishFrames()) return;
            // Without this a file that yields no picture would be read round and round for ever.
            if (frameSerial_ == 0) return Fail("video has no frame");
            // Loop: back to the start, the clock carries on from the last frame.
            av_seek_frame(demux.ctx, stream, 0, AVSEEK_FLAG_BACKWARD);
            // A drained decoder takes no more packets until it is flushed.
            avcodec_flush_buffers(codec.ctx);
            loopOffset = lastPts;
            continue;
        }
        if (rc < 0) return Fail("cannot read video: " + AvError(rc));
        // Sound and other streams come through the same reader; their packets are released and
        // skipped.
        if (packet.p->stream_index != stream) {
            av_packet_unref(packet.p);
            continue;
        }
        rc = avcodec_send_packet(codec.ctx, packet.p);
        av_packet_unref(packet.p);
        if (rc < 0 && rc != AVERROR(EAGAIN)) return Fail("video does not decode: " + AvError(rc));
        // Emptying the decoder after each packet makes room for the next one.
        if (!publishFrames()) return;
    }
}

}  // namespace
}  // namespace engine

// C linkage keeps the symbol name plain, so it can be looked up in the loaded library. The object
// is made with new and nothing here keeps it: the caller has to delete it, which also ends its
// thread.
extern "C" __attribute__((visibility("default"))) engine::VideoDecoding* morphlet_video_open(
    const char* path, bool decodeFrames, engine::VideoDecoding::Limits limits) {
    return new engine::FfmpegVideoDecoding(path, decodeFrames, limits);
}
