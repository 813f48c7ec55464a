/*
 * Looks a package name up in a settings list read anew on every call; an empty name or a setting
 * that is not an array counts as not installed.
 */
#include "game/promo/PackageUtils.h"

#include "engine/assets/Settings.h"

namespace game {

bool PackageUtils::CheckInstalled(const std::string& package) {
    if (package.empty()) return false;
    const nlohmann::json installed = engine::Settings::GetJson("promotion.installed_packages");
    if (!installed.is_array()) return false;
    for (const auto& p : installed)
        if (p.is_string() && p.get<std::string>() == package) return true;
    return false;
}

}  // namespace game
