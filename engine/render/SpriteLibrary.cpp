/*
 * Builds sprites over whole library textures on first request and caches them by name, so repeated
 * requests share one object.
 */
#include "engine/render/SpriteLibrary.h"

#include <map>
#include <string>

#include "engine/render/TextureLibrary.h"

namespace engine {
namespace {

// The transparent comparator lets find take a string_view without building a string.
std::map<std::string, SpritePtr, std::less<>>& Cache() {
    static std::map<std::string, SpritePtr, std::less<>> cache;
    return cache;
}

SpritePtr WholeTexture(std::string name, std::shared_ptr<Texture2D> tex) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    // Must read the size before tex is moved from below.
    s->rect = {0.f, 0.f, float(tex->width()), float(tex->height())};
    s->texture = std::move(tex);
    return s;
}

}  // namespace

SpritePtr SpriteLibrary::Get(std::string_view name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    if (!TextureLibrary::Has(name)) {
        TextureLibrary::Get(name);  // logs the missing name once
        // The fallback is not cached under this name, so a texture that becomes available later is
        // still picked up.
        return Missing();
    }
    SpritePtr s = WholeTexture(std::string(name), TextureLibrary::Get(name));
    cache.emplace(std::string(name), s);
    return s;
}

const SpritePtr& SpriteLibrary::Missing() {
    static const SpritePtr sprite = WholeTexture("missing", TextureLibrary::Missing());
    return sprite;
}

// Drops only the cache's reference: holders keep their sprite, and the next Get builds a new one.
void SpriteLibrary::Forget(std::string_view name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) cache.erase(it);
}

void SpriteLibrary::Clear() {
    Cache().clear();
}

}  // namespace engine
