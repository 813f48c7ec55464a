#pragma once

#include <string>

namespace app {

// Where saves and settings live: $XDG_DATA_HOME/morphlet and $XDG_CONFIG_HOME/morphlet/config.json,
// falling back to ~/.local/share and ~/.config. Relative XDG values are ignored, as the
// XDG rules say.
class AppPaths {
public:
    static std::string DataDir(const std::string& override_);
    static std::string ConfigPath(const std::string& override_);
    static bool EnsureDir(const std::string& dir);
};

}  // namespace app
