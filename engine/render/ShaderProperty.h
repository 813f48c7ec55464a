#pragma once

#include <string_view>

#include "engine/core/Hash.h"

namespace engine {

// Property ids are the engine's string hash of the property name.
struct ShaderProperty {
    static constexpr int PropertyToID(std::string_view name) { return StringToHash(name); }

    static constexpr int Color = StringToHash("_Color");
    static constexpr int MainTex = StringToHash("_MainTex");
    // Scale in (x, y), offset in (z, w), as a property block sets them per renderer.
    static constexpr int MainTexST = StringToHash("_MainTex_ST");
    static constexpr int EmissionColor = StringToHash("_EmissionColor");
};

}  // namespace engine
