/*
 * Mirrors engine textures on the GPU and hands out their GL names. Get uploads a texture when its
 * uid is new or its version has changed, and falls back to a white pixel when there is nothing
 * usable to upload. EndFrame advances the frame count and releases textures that Get has not been
 * asked for lately. Init must run first with a current GL context, since it creates the white
 * texture and the two samplers.
 */
#include "platform/sdl/GlTextureCache.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/render/Texture2D.h"
#include "platform/sdl/MipChain.h"

namespace platform {

namespace {

// Acts on the texture bound at the moment. A sampler object bound to the unit overrides these
// settings while drawing.
void SetSampling(bool mipmaps) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

}  // namespace

GlTextureCache::~GlTextureCache() {
    Clear();
}

void GlTextureCache::Init() {
    if (white_) return;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize_);
    const uint8_t px[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    SetSampling(false);
    glGenSamplers(1, &repeat_);
    glGenSamplers(1, &clamp_);
    for (GLuint sampler : {repeat_, clamp_}) {
        GLint wrap = sampler == repeat_ ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        // UI images are drawn near their own size; mipmaps matter only in the scene.
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                            sampler == repeat_ ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
    }
}

GLuint GlTextureCache::Get(const engine::Texture2D* texture) {
    if (!texture) return white_;
    Entry& e = entries_[texture->uid()];
    e.lastUsedFrame = frame_;
    // The name is tested as well as the version, because a fresh entry holds version 0 and a
    // texture might carry that too.
    if (e.name && e.version == texture->version()) return e.name;
    const size_t expected = size_t(texture->width()) * size_t(texture->height()) * 4;
    if (texture->pixels().size() < expected) return white_;  // malformed: never read past the end
    if (texture->width() > maxSize_ || texture->height() > maxSize_) {
        if (!e.warned)
            engine::Debug::LogWarning("renderer: texture " + texture->name() +
                                      " is larger than the GPU allows (" + std::to_string(maxSize_) +
                                      "); drawn plain");
        // The flag lives in the entry, so the warning comes once per stay in the cache and not
        // every frame.
        e.warned = true;
        return white_;
    }
    // A new version of the same size reuses the GL name; a changed size gets a new one.
    if (e.name && (e.width != texture->width() || e.height != texture->height())) {
        glDeleteTextures(1, &e.name);
        e.name = 0;
    }
    if (e.name == 0) glGenTextures(1, &e.name);
    glBindTexture(GL_TEXTURE_2D, e.name);
    UploadWithMipmaps(texture->width(), texture->height(), texture->pixels().data());
    SetSampling(true);
    e.version = texture->version();
    e.width = texture->width();
    e.height = texture->height();
    ++uploads_;
    return e.name;
}

void GlTextureCache::EndFrame(int maxIdleFrames) {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // The entry goes with its version and warning flag, so a later Get for the same uid starts
        // afresh with an upload.
        if (frame_ - it->second.lastUsedFrame > maxIdleFrames) {
            if (it->second.name) glDeleteTextures(1, &it->second.name);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void GlTextureCache::Clear() {
    for (auto& [uid, e] : entries_)
        if (e.name) glDeleteTextures(1, &e.name);
    entries_.clear();
    if (white_) glDeleteTextures(1, &white_);
    // A zero here is what lets Init run again after Clear.
    white_ = 0;
    if (repeat_) glDeleteSamplers(1, &repeat_);
    if (clamp_) glDeleteSamplers(1, &clamp_);
    repeat_ = clamp_ = 0;
}

}  // namespace platform
