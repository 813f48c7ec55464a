#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>

namespace engine {
class Texture2D;
}

namespace platform {

// GPU copies of engine textures, keyed by the texture's uid. A texture is uploaded on first use
// and again only when its version changes; one unused for a while is released.
class GlTextureCache {
public:
    GlTextureCache() = default;
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    void Init();
    // The GL name for `texture`, or the 1x1 white texture for null.
    GLuint Get(const engine::Texture2D* texture);
    GLuint white() const { return white_; }
    // Samplers: the scene tiles textures, the UI clamps them (sprite regions of an atlas
    // must not bleed into their neighbours or wrap around).
    GLuint repeatSampler() const { return repeat_; }
    GLuint clampSampler() const { return clamp_; }
    // Releases textures not used in the last `maxIdleFrames` frames.
    void EndFrame(int maxIdleFrames = 600);
    void Clear();

    int uploadCount() const { return uploads_; }
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        GLuint name = 0;
        uint64_t version = 0;
        int width = 0, height = 0;
        int lastUsedFrame = 0;
        bool warned = false;
    };
    std::unordered_map<uint64_t, Entry> entries_;
    GLuint white_ = 0;
    GLuint repeat_ = 0, clamp_ = 0;
    GLint maxSize_ = 2048;
    int frame_ = 0;
    int uploads_ = 0;
};

}  // namespace platform
