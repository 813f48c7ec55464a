#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/ImageDecoder.h"

namespace engine {

bool IsPng(std::string_view bytes);

// The inflated size of the image data of a PNG whose header says `width` × `height` at these
// settings (the filter byte of every row, Adam7 passes when interlaced). Nothing for a
// bit depth and colour type that do not go together.
std::optional<uint64_t> PngInflatedSize(uint32_t width, uint32_t height, int bitDepth, int colorType,
                                        bool interlaced);

// Through libpng, after the header's size was checked against `limits` and the image data
// inflated (into a small scratch buffer) no further than that header needs.
std::shared_ptr<Texture2D> DecodePng(std::string_view bytes, const ImageDecoder::Limits& limits,
                                     std::string& error, std::string name);

}  // namespace engine
