#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Standard Base64 with padding. Decoding is strict: anything but the alphabet, a misplaced or
// missing pad, or trailing bits left set is refused, so one text has exactly one meaning.
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace engine
