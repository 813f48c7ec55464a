/*
 * Builds the lose screen: a title, a hidden cue, the revive button with its countdown ring, the
 * retry button and a panel of other games. Each part that changes during play is stored in the
 * UiLose component. The screen is returned inactive, with the cue empty and the ring at zero.
 */
#include "game/content/LoseScreenBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/MoreGamePanelBuilder.h"
#include "game/content/ScreenKit.h"
#include "game/ui/UiLose.h"

namespace game {
namespace {

using content::UiBox;
using content::UiButton;
using content::UiImage;
using content::UiLabel;
using engine::Color;

}  // namespace

UiLose* BuildLoseScreen(engine::Transform* canvas) {
    engine::GameObject* go = content::UiStretch("UiLose", canvas);
    content::UiDimmer(go, 0.8f)->color = Color{0.22f, 0.05f, 0.08f, 0.85f};
    auto* lose = go->AddComponent<UiLose>();
    engine::Transform* root = go->transform();
    UiLabel(UiBox("Title", root, {0.5f, 0.87f}, {1000.f, 180.f}), "OOPS!", 140);
    // The cue: the form that would have passed and its badge over the words.
    engine::GameObject* form = UiBox("ImgCueForm", root, {0.5f, 0.765f}, {210.f, 210.f});
    // Shifted off the shared anchor so the two pictures read as one centred pair: the form covers
    // -175 to 35 and the badge 25 to 175, overlapping by 10 with the badge on top.
    content::RectOf(form)->SetAnchoredPosition({-70.f, 0.f});
    lose->imgCueForm = UiImage(form, "");
    engine::GameObject* ability = UiBox("ImgCueAbility", root, {0.5f, 0.765f}, {150.f, 150.f});
    content::RectOf(ability)->SetAnchoredPosition({100.f, 0.f});
    lose->imgCueAbility = UiImage(ability, "");
    // The pictures and the words start hidden, since they have no sprite or text yet.
    form->SetActive(false);
    ability->SetActive(false);
    engine::Text* cue =
        UiLabel(UiBox("TxtCue", root, {0.5f, 0.675f}, {1040.f, 110.f}), "", 58, content::kGold);
    cue->gameObject()->SetActive(false);
    lose->txtCue = cue;

    // The revive button is the disc; the ring over it fills as the time runs out.
    engine::GameObject* revive = UiBox("BtnSkipLevel", root, {0.5f, 0.51f}, {460.f, 460.f});
    // The true at the end makes this image take touches, which the Button added to the same object
    // relies on.
    UiImage(revive, "circle", Color{0.12f, 0.12f, 0.18f, 1.f}, true);
    lose->btnSkipLevel = revive->AddComponent<engine::Button>();
    engine::Image* ring = UiImage(UiBox("Countdown", revive->transform(), {0.5f, 0.5f}, {460.f, 460.f}),
                                  "circle", Color{1.f, 0.8f, 0.25f, 1.f});
    ring->type = engine::Image::Type::Filled;
    ring->fillMethod = engine::Image::FillMethod::Radial360;
    ring->fillOrigin = 2;  // from the top
    ring->SetFillAmount(0.f);
    lose->imgSkipLevelBg = ring;
    // Covers the middle of the ring. At 386 across against 460, it leaves a band 37 wide visible,
    // so a filled circle looks like a ring. It has to be created after the ring and before the
    // icon and caption.
    UiImage(UiBox("Disc", revive->transform(), {0.5f, 0.5f}, {386.f, 386.f}), "circle",
            Color{0.25f, 0.72f, 0.35f, 1.f});
    UiImage(UiBox("IconVideo", revive->transform(), {0.5f, 0.63f}, {130.f, 130.f}), "icon_video");
    UiLabel(UiBox("Text", revive->transform(), {0.5f, 0.36f}, {400.f, 110.f}), "REVIVE", 76)->upperCase =
        true;

    lose->btnRetry = UiButton("BtnRetry", root, "RETRY", {0.5f, 0.22f}, {520.f, 140.f}, "button_grey", 60);
    BuildMoreGamePanel(root, {0.5f, 0.32f}, TypeMoreGamePanel::Reborn_SceneLevel);

    go->SetActive(false);
    return lose;
}

}  // namespace game
