/*
 * Builds the overlay a run draws its signals on: one object stretched over the canvas with a
 * RunCues component, whose fields receive the pieces as they are made. Two full-size flashes come
 * first, then the form name panel, then the steering hint with its drawn hand. Both flashes start
 * at zero alpha and the hint starts switched off, while the name panel stays active with an empty
 * label.
 */
#include "game/content/RunCuesBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/ScreenKit.h"
#include "game/ui/RunCues.h"

namespace game {
namespace {

using content::UiBox;
using content::UiImage;
using content::UiLabel;
using engine::Color;

const Color kSkin{1.f, 0.95f, 0.87f, 1.f};
const Color kOutline{0.16f, 0.18f, 0.26f, 1.f};

// One rounded piece of the hand, drawn over a slightly larger dark one for its outline.
void HandPiece(engine::Transform* hand, const char* name, engine::Vector2 at, engine::Vector2 size) {
    // Added to the whole size, so half of it shows on each side: the 150 × 140 palm gets a 160 ×
    // 150 edge, a rim of 5.
    constexpr float kLine = 10.f;
    engine::GameObject* edge =
        UiBox(std::string(name) + "Edge", hand, {0.5f, 0.5f}, size + engine::Vector2{kLine, kLine});
    content::RectOf(edge)->SetAnchoredPosition(at);
    UiImage(edge, "rounded", kOutline);
    engine::GameObject* fill = UiBox(name, hand, {0.5f, 0.5f}, size);
    content::RectOf(fill)->SetAnchoredPosition(at);
    UiImage(fill, "rounded", kSkin);
}

// A hand pointing up with its index finger, as a finger on the glass.
engine::RectTransform* BuildHand(engine::Transform* parent) {
    engine::GameObject* hand = UiBox("Hand", parent, {0.5f, 0.5f}, {200.f, 260.f});
    engine::Transform* t = hand->transform();
    HandPiece(t, "Palm", {0.f, -50.f}, {150.f, 140.f});
    HandPiece(t, "Index", {-38.f, 50.f}, {54.f, 150.f});
    HandPiece(t, "Thumb", {-82.f, -40.f}, {46.f, 96.f});
    // Centres fall at x = -10, 28 and 66; being 44 wide and only 38 apart, the folded fingers
    // overlap by 6 and leave no gap.
    for (int i = 0; i < 3; ++i) {
        const float x = -10.f + 38.f * float(i);
        HandPiece(t, "Knuckle", {x, 14.f}, {44.f, 56.f});
    }
    // The touch itself: a ring under the fingertip.
    engine::GameObject* touch = UiBox("Touch", t, {0.5f, 0.5f}, {90.f, 90.f});
    content::RectOf(touch)->SetAnchoredPosition({-38.f, 130.f});
    UiImage(touch, "circle", Color{1.f, 1.f, 1.f, 0.55f});
    // Made last, the ring would cover the finger; as first sibling it is drawn behind all the
    // hand's pieces.
    touch->transform()->SetSiblingIndex(0);
    return content::RectOf(hand);
}

}  // namespace

RunCues* BuildRunCues(engine::Transform* canvas) {
    engine::GameObject* go = content::UiStretch("RunCues", canvas);
    auto* cues = go->AddComponent<RunCues>();
    engine::Transform* root = go->transform();

    // Zero alpha keeps the flash invisible while its object stays active, so raising the alpha is
    // enough to show it.
    cues->imgFlash = UiImage(content::UiStretch("Flash", root), "", Color{1.f, 1.f, 0.94f, 0.f});
    cues->imgDeathFlash = UiImage(content::UiStretch("DeathFlash", root), "", Color{0.9f, 0.08f, 0.06f, 0.f});

    // Below the runner, where the track ahead (and its trap) is not; 1.15 × its width still fits.
    engine::GameObject* panel = UiBox("FormName", root, {0.5f, 0.3f}, {720.f, 150.f});
    UiImage(panel, "rounded", Color{0.1f, 0.1f, 0.16f, 0.72f});
    cues->txtFormName = UiLabel(content::UiStretch("Text", panel->transform()), "", 84, content::kGold);
    cues->formNamePanel = panel;

    engine::GameObject* hint = UiBox("SteerHint", root, {0.5f, 0.23f}, {1000.f, 520.f});
    engine::GameObject* caption = UiBox("Caption", hint->transform(), {0.5f, 0.8f}, {700.f, 130.f});
    UiImage(caption, "rounded", Color{0.1f, 0.1f, 0.16f, 0.72f});
    UiLabel(content::UiStretch("Text", caption->transform()), "DRAG TO STEER", 72);
    UiImage(UiBox("Path", hint->transform(), {0.5f, 0.55f}, {620.f, 18.f}), "rounded",
            Color{1.f, 1.f, 1.f, 0.6f});
    for (float side : {-1.f, 1.f}) {
        engine::GameObject* end = UiBox("PathEnd", hint->transform(), {0.5f, 0.55f}, {46.f, 46.f});
        // The path is 620 long and ends at ±310, so dots centred at ±320 with a radius of 23 cover
        // its ends.
        content::RectOf(end)->SetAnchoredPosition({side * 320.f, 0.f});
        UiImage(end, "circle", Color{1.f, 1.f, 1.f, 0.8f});
    }
    engine::RectTransform* hand = BuildHand(hint->transform());
    hand->SetAnchoredPosition({0.f, -40.f});
    cues->hintHand = hand;
    cues->hint = hint;
    hint->SetActive(false);
    return cues;
}

}  // namespace game
