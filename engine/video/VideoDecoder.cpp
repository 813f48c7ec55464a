/*
 * Opens a video through a decoder module loaded at run time. The constructor's thread calls
 * LoadModule, then the module's entry point, and raises opened_ last; until then the other methods
 * answer Opening, an empty error, no frame or zero. SetPlaying and that thread share playMutex_,
 * so a request reaches the decoder whichever comes first. The module is never unloaded.
 */
#include "engine/video/VideoDecoder.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Debug.h"

namespace engine {
namespace {

using OpenFn = VideoDecoding* (*)(const char*, bool, VideoDecoding::Limits);

struct Module {
    OpenFn open = nullptr;
    std::string error;
};

std::string BesideExecutable(const char* file) {
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return {};
    // readlink writes no terminating zero, so the length comes from its result. For
    // "/opt/app/player" the erase below leaves "/opt/app/".
    std::string dir(self, size_t(n));
    return dir.erase(dir.find_last_of('/') + 1) + file;
}

// Loaded once per process and kept: decoders made from it may live until the end.
const Module& LoadModule() {
    static Module module;
    static std::once_flag once;
    // Callers arriving during the load wait here until it ends. A failure is kept as well, and not
    // tried again.
    std::call_once(once, [] {
        std::string tried;
        std::vector<std::string> paths = {BesideExecutable("morphlet-video.so")};
#ifdef MORPHLET_VIDEO_MODULE
        paths.push_back(MORPHLET_VIDEO_MODULE);
#endif
        for (const std::string& path : paths) {
            // Unreadable paths are passed over silently; `tried` lists only modules that were
            // found but could not be used.
            if (path.empty() || access(path.c_str(), R_OK) != 0) continue;
            void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!handle) {
                tried += std::string(dlerror()) + "; ";
                continue;
            }
            module.open = reinterpret_cast<OpenFn>(dlsym(handle, "morphlet_video_open"));
            if (module.open) return;
            tried += path + " has no decoder; ";
        }
        module.error =
            "video decoding is not available (" + (tried.empty() ? "no morphlet-video.so" : tried) + ")";
    });
    return module;
}

// Said once, from the main thread (the module may have been loaded on an opener's).
void ReportMissingModule(const Module& module) {
    static std::once_flag once;
    if (!module.open) std::call_once(once, [&] { Debug::LogError(module.error); });
}

}  // namespace

// opener_ is the class's last member, so everything its thread touches is built before it starts.
VideoDecoder::VideoDecoder(std::string path, bool decodeFrames, Limits limits)
    : opener_([this, path = std::move(path), decodeFrames, limits] {
          const Module& module = LoadModule();
          if (module.open) impl_.reset(module.open(path.c_str(), decodeFrames, limits));
          if (!impl_) error_ = module.error.empty() ? "the video module cannot open a decoder" : module.error;
          // A play asked for while the module loaded.
          std::lock_guard lock(playMutex_);
          // Raised after impl_ and error_ are written, so a reader that sees true sees both. Under
          // the lock, an earlier SetPlaying has left its wish in playing_, and a later one finds
          // the decoder.
          opened_.store(true);
          if (impl_ && playing_) impl_->SetPlaying(true);
      }) {}

VideoDecoder::~VideoDecoder() {
    // The thread writes to members, so they must outlive it; this waits for a load or open still
    // under way.
    opener_.join();
}

VideoDecoding* VideoDecoder::Opened() const {
    return opened_.load() ? impl_.get() : nullptr;
}

VideoDecoder::Status VideoDecoder::status() const {
    if (!opened_.load()) return Status::Opening;
    if (impl_) return impl_->status();
    // The opener has already run LoadModule, so this only fetches the kept result.
    ReportMissingModule(LoadModule());
    return Status::Failed;
}

std::string VideoDecoder::error() const {
    if (!opened_.load()) return {};
    return impl_ ? impl_->error() : error_;
}

void VideoDecoder::SetPlaying(bool playing) {
    std::lock_guard lock(playMutex_);
    playing_ = playing;
    if (VideoDecoding* impl = Opened()) impl->SetPlaying(playing);
}

bool VideoDecoder::TakeFrame(uint64_t& seen, std::vector<uint8_t>& rgba, int& width, int& height) {
    VideoDecoding* impl = Opened();
    return impl && impl->TakeFrame(seen, rgba, width, height);
}

uint64_t VideoDecoder::framesDecoded() const {
    VideoDecoding* impl = Opened();
    return impl ? impl->framesDecoded() : 0;
}

bool VideoDecoder::Available() {
    // Loads on the calling thread if need be, and so may block.
    const Module& module = LoadModule();
    ReportMissingModule(module);
    return module.open != nullptr;
}

}  // namespace engine
