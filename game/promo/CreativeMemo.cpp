/*
 * Keeps decoded textures in one process-wide list ordered by last use. Find moves a hit to the
 * front, and Keep inserts there and trims from the other end, so the order of the list alone
 * decides what is dropped.
 */
#include "game/promo/CreativeMemo.h"

#include <algorithm>

namespace game {
namespace {

struct Kept {
    std::string path;
    int version;
    std::shared_ptr<engine::Texture2D> texture;
};

// Most recently used first.
std::list<Kept>& Entries() {
    static std::list<Kept> entries;
    return entries;
}

// Counts four bytes a pixel: a 1024 x 1024 picture is 4 MiB, so sixteen of them fill the cap.
size_t BytesOf(const engine::Texture2D& t) {
    return size_t(t.width()) * size_t(t.height()) * 4;
}

}  // namespace

std::shared_ptr<engine::Texture2D> CreativeMemo::Find(const std::string& path, int version) {
    auto& entries = Entries();
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const Kept& k) { return k.path == path && k.version == version; });
    if (it == entries.end()) return nullptr;
    // Relinks the node without copying it.
    entries.splice(entries.begin(), entries, it);
    return entries.front().texture;
}

void CreativeMemo::Keep(const std::string& path, int version, std::shared_ptr<engine::Texture2D> texture) {
    if (!texture) return;
    // Leaves one entry per path, so a new version replaces the old one.
    Forget(path);
    auto& entries = Entries();
    entries.push_front({path, version, std::move(texture)});
    size_t total = 0;
    for (auto it = entries.begin(); it != entries.end();) {
        total += BytesOf(*it->texture);
        // The newest picture stays even when it alone exceeds the cap. An erased size remains in
        // the total, so everything older goes too.
        if (total > kMaxBytes && it != entries.begin())
            it = entries.erase(it);
        else
            ++it;
    }
}

void CreativeMemo::Forget(const std::string& path) {
    Entries().remove_if([&](const Kept& k) { return k.path == path; });
}

void CreativeMemo::Clear() {
    Entries().clear();
}

}  // namespace game
