#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/ImageDecoder.h"

namespace engine {

bool IsJpeg(std::string_view bytes);

// Through libjpeg-turbo, after the frame header's size was checked against `limits`; the scans and
// the decoder's working memory are bounded too, so no crafted stream can take long or much.
std::shared_ptr<Texture2D> DecodeJpeg(std::string_view bytes, const ImageDecoder::Limits& limits,
                                      std::string& error, std::string name);

}  // namespace engine
