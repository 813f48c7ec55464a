#pragma once

namespace game {

// Which formats the mediation controller prepares (flags).
enum class TypeAdsMax { None = 0, Inter = 1, Banner = 2, Reward = 4, Inter_Reward = 8, MRec = 16 };

constexpr TypeAdsMax operator|(TypeAdsMax a, TypeAdsMax b) {
    return TypeAdsMax(int(a) | int(b));
}
constexpr bool HasFlag(TypeAdsMax set, TypeAdsMax flag) {
    return (int(set) & int(flag)) == int(flag);
}

}  // namespace game
