#pragma once

#include <string_view>

namespace engine {

// Names behind parameter and state hashes, for logs and tests. Every name the animator sees
// as text is remembered; so are the trigger names the game's controllers share.
class AnimatorNames {
public:
    // The engine's string hash of `name`, remembering the name.
    static int Register(std::string_view name);
    // Empty when no name with this hash was seen.
    static std::string_view Find(int hash);
};

}  // namespace engine
