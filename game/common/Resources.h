#pragma once

#include <string>

#include "game/common/Prefab.h"

namespace game {

// Templates loadable by name, as a singleton creates its instance when none is in the scenes.
class Resources {
public:
    static void Register(const std::string& name, PrefabRef prefab);
    static PrefabRef Load(const std::string& name);  // null when absent
    static void Clear();
};

}  // namespace game
