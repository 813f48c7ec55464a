#pragma once

#include <string>
#include <typeinfo>

namespace game {

// The class name as written, without namespaces ("SoundManager").
std::string ShortTypeName(const std::type_info& type);

template <typename T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace game
