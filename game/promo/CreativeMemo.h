#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"

namespace game {

// The cached creatives decoded in this run, by cache file and version, so that a re-pick shows a
// picture again without reading and decoding its file once more. The pictures kept are capped in
// bytes; past the cap the oldest goes (and would be decoded again, off the main thread).
class CreativeMemo {
public:
    static constexpr size_t kMaxBytes = 64u << 20;

    static std::shared_ptr<engine::Texture2D> Find(const std::string& path, int version);
    static void Keep(const std::string& path, int version, std::shared_ptr<engine::Texture2D> texture);
    static void Forget(const std::string& path);
    static void Clear();
};

}  // namespace game
