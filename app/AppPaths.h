#pragma once

#include <string>

namespace app {

// Where saves and settings live: $XDG_DATA_HOME/morphlet and $XDG_CONFIG_HOME/morphlet/config.json,
// falling back to ~/.local/share and ~/.config. Relative XDG values are ignored, as the
// XDG rules say. Without HOME the home folder comes from the password database; when neither gives
// one, DataDir and ConfigPath are empty (unless given on the command line).
class AppPaths {
public:
    static std::string DataDir(const std::string& override_);
    static std::string ConfigPath(const std::string& override_);
    static bool EnsureDir(const std::string& dir);
};

}  // namespace app
