/*
 * Rasterises text blocks into textures and remembers them by text and style. Get looks a block up
 * or renders it through a cached font, turns it into white pixels with coverage in alpha and
 * uploads it; Measure lays text out the same way but keeps only its width and line count. Each use
 * stamps an entry with the current frame, and EndFrame advances that frame and drops entries idle
 * for too long. Init must succeed before the other calls give results, and Clear returns the cache
 * to the state before Init. Creating and releasing textures needs a current GL context.
 */
#include "platform/sdl/GlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "engine/core/Debug.h"
#include "platform/sdl/MipChain.h"

namespace platform {

namespace {
// Sizes are clamped to this range before a key is built or a font opened, so a request for 0
// shares the entry for 4, and 1000 the one for 400.
constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 400;
constexpr size_t kMaxEntries = 1024;
}  // namespace

GlTextCache::~GlTextCache() {
    Clear();
}

bool GlTextCache::Init() {
    if (ready_) return true;
    // SDL_ttf counts its initialisations, so every cache pairs its own Init with a Quit.
    if (TTF_Init() != 0) {
        engine::Debug::LogError(std::string("text: SDL_ttf init failed: ") + TTF_GetError());
        return false;
    }
    ttfInitialised_ = true;
    ready_ = true;
    return true;
}

// Opens a font once per size and style and keeps it until Clear. The cache owns the pointer, so
// callers must not close it.
TTF_Font* GlTextCache::Font(int pixelSize, bool bold, bool italic) {
    auto key = std::make_tuple(pixelSize, bold, italic);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    const char* file = italic ? (bold ? kBoldItalicFont : kItalicFont) : (bold ? kBoldFont : kRegularFont);
    TTF_Font* font = TTF_OpenFont(file, pixelSize);
    if (!font && (bold || italic)) font = TTF_OpenFont(kRegularFont, pixelSize);  // a style missing: plain
    if (!font && !loggedMissingFont_) {
        loggedMissingFont_ = true;
        engine::Debug::LogError(std::string("text: cannot open DejaVu Sans (fonts-dejavu-core): ") +
                                TTF_GetError());
    }
    fonts_[key] = font;  // a failure is remembered too, so it is not retried every frame
    return font;
}

int GlTextCache::LineSkip(int pixelSize, bool bold) {
    if (!ready_) return 0;
    TTF_Font* font = Font(std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize), bold);
    return font ? TTF_FontLineSkip(font) : 0;
}

bool GlTextCache::Measure(const std::string& text, const TextStyle& requested, int& width, int& lines) {
    width = 0;
    lines = 0;
    if (!ready_) return false;
    TextStyle style = requested;
    style.pixelSize = std::clamp(style.pixelSize, kMinPixelSize, kMaxPixelSize);
    style.wrapWidth = std::max(0, style.wrapWidth);
    TTF_Font* font = Font(style.pixelSize, style.bold, style.italic);
    if (!font) return false;
    // Empty text counts as one line of zero width, so an empty label still has a height.
    if (text.empty()) {
        lines = 1;
        return true;
    }
    const std::string key = Key(text, style);
    if (auto it = measures_.find(key); it != measures_.end()) {
        width = it->second.first;
        lines = it->second.second;
        return true;
    }
    // SDL_ttf's own wrap decides, as it does for Get: it also breaks a word wider than the line,
    // which a wrap of our own at spaces would count as one line.
    SDL_Surface* block = TTF_RenderUTF8_Solid_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                      Uint32(style.wrapWidth));
    if (!block) return false;
    const int skip = std::max(1, TTF_FontLineSkip(font));
    width = block->w;
    // The block is one font height plus one line skip for each further line. With a block 68 high,
    // a font height of 20 and a skip of 24, (68 - 20) / 24 + 1 gives 3 lines.
    lines = std::max(1, (block->h - TTF_FontHeight(font)) / skip + 1);
    SDL_FreeSurface(block);
    // Measurements carry no frame stamp to choose by, so a full table is dropped whole and refills
    // on demand.
    if (measures_.size() >= kMaxEntries) measures_.clear();
    measures_.emplace(key, std::make_pair(width, lines));
    return true;
}

// Everything before the bar has a fixed form, so a bar inside the text causes no clash. "Hi" at 32
// pixels, bold, upright, wrapped at 200 and centred gives 32bn2001|Hi, where the last 1 is the
// alignment.
std::string GlTextCache::Key(const std::string& text, const TextStyle& style) {
    std::string key;
    key.reserve(text.size() + 24);
    key += std::to_string(style.pixelSize);
    key += style.bold ? 'b' : 'r';
    key += style.italic ? 'i' : 'n';
    key += std::to_string(style.wrapWidth);
    key += char('0' + int(style.align));
    key += '|';
    key += text;
    return key;
}

const TextImage* GlTextCache::Get(const std::string& text, const TextStyle& requested) {
    if (!ready_ || text.empty()) return nullptr;
    TextStyle style = requested;
    style.pixelSize = std::clamp(style.pixelSize, kMinPixelSize, kMaxPixelSize);
    style.wrapWidth = std::max(0, style.wrapWidth);
    std::string key = Key(text, style);
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastUsedFrame = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    // Evict(0) spares what was used in the current frame, so pointers and texture names handed out
    // since the last EndFrame stay valid. The table can therefore grow past the limit when one
    // frame needs more texts.
    if (entries_.size() >= kMaxEntries) Evict(0);  // a text changing every frame: drop the idle ones now

    // The entry exists before rendering is tried. On failure it stays with texture 0, so later
    // calls return null without rendering again until it is evicted. The reference survives later
    // insertions because unordered_map does not move its elements.
    TextImage& image = entries_[key];
    image.lastUsedFrame = frame_;
    TTF_Font* font = Font(style.pixelSize, style.bold, style.italic);
    if (!font) return nullptr;
    // Alignment is state of the font, which styles differing only in alignment share, so it is set
    // before each render.
    TTF_SetFontWrappedAlign(font, style.align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : style.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                    : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                           Uint32(style.wrapWidth));
    if (!rendered) {
        engine::Debug::LogWarning(std::string("text: cannot render \"") + text + "\": " + TTF_GetError());
        return nullptr;
    }
    // RGBA32 means the byte order R, G, B, A on every platform, which is why byte 3 is the alpha
    // below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return nullptr;
    // Coverage lives in alpha; white everywhere keeps filtered edges from darkening.
    std::vector<uint8_t> pixels(size_t(rgba->w) * size_t(rgba->h) * 4);
    for (int y = 0; y < rgba->h; ++y) {
        // A surface row may be padded beyond width * 4 bytes, so rows are read by pitch and
        // written tightly packed.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
        uint8_t* out = pixels.data() + size_t(y) * size_t(rgba->w) * 4;
        for (int x = 0; x < rgba->w; ++x) {
            out[x * 4 + 0] = out[x * 4 + 1] = out[x * 4 + 2] = 255;
            out[x * 4 + 3] = row[x * 4 + 3];
        }
    }
    image.width = rgba->w;
    image.height = rgba->h;
    SDL_FreeSurface(rgba);

    glGenTextures(1, &image.texture);
    glBindTexture(GL_TEXTURE_2D, image.texture);
    UploadWithMipmaps(image.width, image.height, pixels.data());  // labels in the world shrink with distance
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    ++renders_;
    return &image;
}

void GlTextCache::EndFrame(int maxIdleFrames) {
    ++frame_;
    Evict(maxIdleFrames);
}

void GlTextCache::Evict(int maxIdleFrames) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // With a limit of 90, an entry last used in frame 10 goes when frame_ reaches 101.
        if (frame_ - it->second.lastUsedFrame > maxIdleFrames) {
            if (it->second.texture) glDeleteTextures(1, &it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void GlTextCache::Clear() {
    for (auto& [key, image] : entries_)
        if (image.texture) glDeleteTextures(1, &image.texture);
    entries_.clear();
    measures_.clear();
    // Fonts must be closed while SDL_ttf is still initialised, so this comes before TTF_Quit.
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    fonts_.clear();
    if (ttfInitialised_) TTF_Quit();
    ttfInitialised_ = false;
    ready_ = false;
}

}  // namespace platform
