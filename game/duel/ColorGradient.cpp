/*
 * Evaluates a colour over a 0 to 1 time from two separate key lists, one for colour and one for
 * alpha. SetKeys clamps and sorts them, and Sample depends on that order when it looks for the two
 * keys around a time.
 */
#include "game/duel/ColorGradient.h"

#include <algorithm>

#include "engine/core/Mathf.h"

namespace game {
namespace {

template <typename Key, typename Value, typename Get>
Value Sample(const std::vector<Key>& keys, float time, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return get(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].time) continue;
        const float span = keys[i].time - keys[i - 1].time;
        // Alpha 1 at 0.2 and 0 at 0.6, sampled at 0.3, gives t = 0.25 and so 0.75.
        const float t = span > 0.f ? (time - keys[i - 1].time) / span : 1.f;
        return get(keys[i - 1]) * (1.f - t) + get(keys[i]) * t;
    }
    return get(keys.back());
}

}  // namespace

void ColorGradient::SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys) {
    for (auto& k : colorKeys)
        k.time = engine::Mathf::Clamp01(k.time);
    for (auto& k : alphaKeys)
        k.time = engine::Mathf::Clamp01(k.time);
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // Stable, so keys sharing a time keep their given order; two such keys make a hard step from
    // the first to the second.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), byTime);
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), byTime);
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

engine::Color ColorGradient::Evaluate(float time) const {
    time = engine::Mathf::Clamp01(time);
    engine::Color c =
        Sample(colorKeys_, time, engine::Color::white(), [](const ColorKey& k) { return k.color; });
    // Replaces the alpha blended from the colour keys; with no alpha keys the result is opaque.
    c.a = Sample(alphaKeys_, time, 1.f, [](const AlphaKey& k) { return k.alpha; });
    return c;
}

}  // namespace game
