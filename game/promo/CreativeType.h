#pragma once

namespace game {

// The kind of a promoted game's creative.
enum class CreativeType { Image = 0, Gif = 1, Video = 2 };

inline const char* CreativeTypeName(CreativeType type) {
    switch (type) {
        case CreativeType::Image:
            return "Image";
        case CreativeType::Gif:
            return "Gif";
        case CreativeType::Video:
            return "Video";
    }
    return "Image";
}

}  // namespace game
