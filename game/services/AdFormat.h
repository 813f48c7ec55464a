#pragma once

namespace game {

// Selects the per-format revenue store.
enum class AdFormat { interstitial = 0, video_rewarded = 1, banner = 2 };

}  // namespace game
