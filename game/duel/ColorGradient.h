#pragma once

#include <vector>

#include "engine/core/Color.h"

namespace game {

// Colour and alpha keys evaluated by linear blending between neighbouring keys. Key times are
// clamped to 0..1 when set, so a key placed before the start counts as the start.
class ColorGradient {
public:
    struct ColorKey {
        engine::Color color;
        float time = 0.f;
    };
    struct AlphaKey {
        float alpha = 1.f;
        float time = 0.f;
    };

    void SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);
    engine::Color Evaluate(float time) const;

    const std::vector<ColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<AlphaKey>& alphaKeys() const { return alphaKeys_; }

private:
    std::vector<ColorKey> colorKeys_{{engine::Color::white(), 0.f}, {engine::Color::white(), 1.f}};
    std::vector<AlphaKey> alphaKeys_{{1.f, 0.f}, {1.f, 1.f}};
};

}  // namespace game
