#pragma once

#include <string>

namespace game {

// Whether a game is installed on this device. On the desktop the setting
// "promotion.installed_packages" lists the packages that count as installed.
class PackageUtils {
public:
    static bool CheckInstalled(const std::string& package);
};

}  // namespace game
