/*
 * A process-wide name table: registering a name again replaces its template, and a Load result
 * stays valid after Clear because it shares ownership.
 */
#include "game/common/Resources.h"

#include <map>

namespace game {
namespace {
std::map<std::string, PrefabRef>& Table() {
    static std::map<std::string, PrefabRef> table;
    return table;
}
}  // namespace

void Resources::Register(const std::string& name, PrefabRef prefab) {
    Table()[name] = std::move(prefab);
}

PrefabRef Resources::Load(const std::string& name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second;
}

void Resources::Clear() {
    Table().clear();
}

}  // namespace game
