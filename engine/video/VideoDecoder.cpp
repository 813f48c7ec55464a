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
    std::string dir(self, size_t(n));
    return dir.erase(dir.find_last_of('/') + 1) + file;
}

// Loaded once per process and kept: decoders made from it may live until the end.
const Module& LoadModule() {
    static Module module;
    static std::once_flag once;
    std::call_once(once, [] {
        std::string tried;
        std::vector<std::string> paths = {BesideExecutable("morphlet-video.so")};
#ifdef MORPHLET_VIDEO_MODULE
        paths.push_back(MORPHLET_VIDEO_MODULE);
#endif
        for (const std::string& path : paths) {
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
        Debug::LogError(module.error);
    });
    return module;
}

}  // namespace

VideoDecoder::VideoDecoder(std::string path, bool decodeFrames, Limits limits) {
    const Module& module = LoadModule();
    if (module.open) impl_.reset(module.open(path.c_str(), decodeFrames, limits));
    if (!impl_) error_ = module.error.empty() ? "the video module cannot open a decoder" : module.error;
}

VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::Available() {
    return LoadModule().open != nullptr;
}

}  // namespace engine
