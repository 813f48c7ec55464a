/*
 * Builds the overlay of streak images that SpeedLines works with. The streak texture is painted in
 * code and registered by name, then a stretched area is filled with images that use it. The
 * component receives the area and the list of images; no motion or final placement is set here.
 */
#include "game/content/SpeedLinesBuilder.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ScreenKit.h"
#include "game/run/SpeedLines.h"

namespace game {
namespace {

constexpr int kStreaks = 22;
constexpr const char* kStreakPicture = "speed_streak";
constexpr int kStreakWidth = 8, kStreakLength = 64;

// A white streak, soft across, brightest near its outer end (the top row) and fading to nothing
// towards the centre. Painted when first drawn, so headless runs paint none.
void AddStreakPicture() {
    // A second build reuses the registered picture.
    if (engine::TextureLibrary::Has(kStreakPicture)) return;
    auto painter = [](std::vector<uint8_t>& rgba) {
        for (int y = 0; y < kStreakLength; ++y) {
            const float v = (float(y) + 0.5f) / float(kStreakLength);
            // Opacity grows with the square of v up to 0.85, then drops linearly to the edge: v =
            // 0.425 gives 0.25, v = 0.85 gives 1.
            const float along =
                std::min(1.f, v / 0.85f) * std::min(1.f, v / 0.85f) * std::min(1.f, (1.f - v) / 0.15f);
            for (int x = 0; x < kStreakWidth; ++x) {
                const float u = (float(x) + 0.5f) / float(kStreakWidth) * 2.f - 1.f;
                // Falls off from the middle column to the sides: of the 8 columns, the inner two
                // get about 0.98 and the outer two about 0.23.
                const float across = 1.f - u * u;
                // Only the fourth byte of a pixel, its alpha, is written; adding 0.5 rounds to the
                // nearest value.
                rgba[(size_t(y) * kStreakWidth + size_t(x)) * 4 + 3] = uint8_t(255.f * along * across + 0.5f);
            }
        }
    };
    engine::TextureLibrary::Add(kStreakPicture, std::make_shared<engine::Texture2D>(
                                                    kStreakWidth, kStreakLength, kStreakPicture, painter));
    engine::SpriteLibrary::Forget(kStreakPicture);
}

}  // namespace

SpeedLines* BuildSpeedLines(engine::Transform* canvas) {
    // Must come first, as the streak images below ask for the picture by name.
    AddStreakPicture();
    engine::GameObject* root = content::UiStretch("SpeedLines", canvas);
    auto* lines = root->AddComponent<SpeedLines>();
    engine::GameObject* area = content::UiStretch("Streaks", root->transform());
    lines->area = content::RectOf(area);
    for (int i = 0; i < kStreaks; ++i) {
        engine::GameObject* streak = content::UiBox("Streak" + std::to_string(i), area->transform(),
                                                    SpeedLines::kCentre, {6.f, 100.f});
        lines->streaks.push_back(content::UiImage(streak, kStreakPicture));
    }
    return lines;
}

}  // namespace game
