/*
 * Builds the canvas shown during a run and puts three independent displays on one stretched root:
 * the coin counter, the level bar and the race strip with its result banner. Each display's
 * component is added to the root itself and given the services and its widgets, while the visible
 * panels are children that start inactive. Hiding a panel therefore leaves the component's own
 * object active. Nothing is returned, so the components hold the references to what was built.
 */
#include "game/content/RunHudBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "game/content/ScreenKit.h"
#include "game/run/BotMorphletLook.h"
#include "game/ui/LevelProgressBar.h"
#include "game/ui/RaceProgressStrip.h"
#include "game/ui/RunCoinCounter.h"

namespace game {
namespace {

using content::kGold;
using content::RectOf;
using content::UiBox;
using content::UiImage;
using content::UiLabel;
using engine::Color;
using engine::Vector2;

// Over the screens and the top bar, under the popups.
constexpr int kRunHudSortingOrder = 15;
constexpr int kFlyers = 10;
const Color kPlayerColour{0.21f, 0.66f, 1.f, 1.f};

// The run's coins join the top bar's gold as a tag beside it, rather than a second gold pill.
constexpr Vector2 kCounterAnchor{0.405f, 0.957f};
// On the 1080 wide canvas the tag is centred at 437 and ends at 522; the level bar, 500 wide
// around 805, begins at 555, which leaves about 32 units between them. Widening either one eats
// into that gap.
constexpr Vector2 kCounterSize{170.f, 84.f};

void BuildCoinCounter(engine::Transform* sky, const ServicesRef& services) {
    auto* counter = sky->gameObject()->AddComponent<RunCoinCounter>();
    counter->services = services;
    counter->sky = RectOf(sky->gameObject());

    engine::GameObject* panel = UiBox("RunCoins", sky, kCounterAnchor, kCounterSize);
    UiImage(panel, "panel_dark");
    counter->icon = RectOf(panel);
    counter->txtCoin = UiLabel(UiBox("TxtCoin", panel->transform(), {0.5f, 0.5f}, {160.f, 80.f}), "+0", 52,
                               Color{0.55f, 0.95f, 0.45f, 1.f});
    counter->panel = panel;
    panel->SetActive(false);
    counter->landing = kCounterAnchor;

    // The coins are made once, up front, and kept in `flyers` for reuse. Each is anchored to the
    // root's lower left corner, so its position is in canvas units from there, whereas `landing`
    // is a fraction of the root and has to be scaled by the root's size to give the same point.
    for (int i = 0; i < kFlyers; ++i) {
        engine::GameObject* coin = engine::CreateUIObject("FlyingCoin" + std::to_string(i), sky);
        engine::RectTransform* rect = RectOf(coin);
        rect->SetAnchors({0.f, 0.f}, {0.f, 0.f});
        rect->SetSizeDelta({72.f, 72.f});
        UiImage(coin, "icon_coin");
        coin->SetActive(false);
        counter->flyers.push_back(rect);
    }
}

// `wordY` is a fraction of the 64 unit mark and may lie outside 0 to 1: 1.3 puts the word 51 units
// above the mark's centre, -0.3 the same distance below it. The returned rectangle is the whole
// mark, so moving it carries dot and word along.
engine::RectTransform* Mark(const std::string& name, engine::Transform* lane, Color colour,
                            const std::string& word, float wordY) {
    engine::GameObject* mark = UiBox(name, lane, {0.5f, 0.5f}, {64.f, 64.f});
    UiImage(mark, "circle", Color{0.1f, 0.1f, 0.12f, 1.f});
    UiImage(UiBox("Dot", mark->transform(), {0.5f, 0.5f}, {50.f, 50.f}), "circle", colour);
    UiLabel(UiBox("Word", mark->transform(), {0.5f, wordY}, {160.f, 50.f}), word, 36, colour);
    return RectOf(mark);
}

void BuildRaceStrip(engine::Transform* sky, const ServicesRef& services) {
    auto* race = sky->gameObject()->AddComponent<RaceProgressStrip>();
    race->services = services;

    engine::GameObject* strip = UiBox("RaceStrip", sky, {0.5f, 0.875f}, {940.f, 170.f});
    UiImage(strip, "panel_dark", Color{1.f, 1.f, 1.f, 0.85f});
    engine::GameObject* lane = UiBox("Lane", strip->transform(), {0.5f, 0.5f}, {760.f, 18.f});
    UiImage(lane, "white", Color{1.f, 1.f, 1.f, 0.35f});
    // An offset of 390 in a strip 940 wide, written as an anchor; the lane's half length is 380,
    // so the star sits 10 past its right end.
    UiImage(UiBox("Finish", strip->transform(), {0.5f + 390.f / 940.f, 0.5f}, {70.f, 70.f}), "icon_star",
            kGold);
    race->lane = RectOf(lane);
    // The bot under the player, so the two stay readable when they run side by side.
    race->botMark = Mark("BotMark", lane->transform(), BotMorphletLook::kColour, "BOT", -0.3f);
    race->playerMark = Mark("PlayerMark", lane->transform(), kPlayerColour, "YOU", 1.3f);
    race->strip = strip;
    strip->SetActive(false);

    engine::GameObject* banner = UiBox("RaceResult", sky, {0.5f, 0.56f}, {1000.f, 230.f});
    UiImage(banner, "panel_dark");
    race->txtResult =
        UiLabel(UiBox("Text", banner->transform(), {0.5f, 0.5f}, {960.f, 200.f}), "", 80, kGold);
    race->banner = banner;
    banner->SetActive(false);
}

}  // namespace

// The level's number and how far the run has come, top right.
void BuildLevelBar(engine::Transform* sky, const ServicesRef& services) {
    auto* progress = sky->gameObject()->AddComponent<LevelProgressBar>();
    progress->services = services;
    engine::GameObject* panel = UiBox("LevelBar", sky, {0.745f, 0.957f}, {500.f, 104.f});
    UiImage(panel, "panel_dark");
    progress->txtLevel =
        UiLabel(UiBox("TxtLevel", panel->transform(), {0.5f, 0.7f}, {480.f, 56.f}), "LEVEL 1", 40);
    engine::GameObject* bar = UiBox("Bar", panel->transform(), {0.5f, 0.28f}, {440.f, 26.f});
    UiImage(bar, "bar_back");
    // Stretched over the bar and filled horizontally from empty, so the fill amount alone shows
    // the progress and the rectangle never needs resizing.
    progress->fill =
        content::UiFilledImage(content::UiStretch("Fill", bar->transform()), "bar_fill_green", false);
    progress->panel = panel;
    panel->SetActive(false);
}

void BuildRunHud(const ServicesRef& services) {
    engine::GameObject* canvas = engine::CreateCanvas("RunHudCanvas", kRunHudSortingOrder);
    engine::GameObject* sky = content::UiStretch("RunHud", canvas->transform());
    BuildCoinCounter(sky->transform(), services);
    BuildLevelBar(sky->transform(), services);
    BuildRaceStrip(sky->transform(), services);
}

}  // namespace game
