/*
 * Builds the widgets of the duel HUD in code and wires them to their components. BuildDuelHud
 * makes a full-size root, then the health bars, force meter, tap button and multiplier display
 * under it, and stores the components in the UiController. The small helpers at the top set up
 * rectangles, pictures and captions. The health bars, meter, tap button and multiplier start
 * inactive, so other code has to show them.
 */
#include "game/content/DuelHudBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "game/duel/ForceBar.h"
#include "game/duel/ForceColour.h"
#include "game/duel/HeartControll.h"
#include "game/duel/ReachedMultiplier.h"
#include "game/duel/TapControll.h"
#include "game/ui/UiController.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;

// Half the length of the meter. The strips and the marker's limits both use it, which keeps the
// colour under the marker in step with its position.
constexpr float kForceHalfWidth = 430.f;
constexpr float kForceLegTime = 0.6f;
constexpr int kForceStrips = 43;  // odd: one strip sits on the centre
constexpr int kShowerCoins = 18;
constexpr const char* kForcePrompt = "STOP IT IN THE GREEN!";

engine::RectTransform* Rect(engine::GameObject* go) {
    return go->GetComponent<engine::RectTransform>();
}

engine::GameObject* Box(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 size) {
    engine::GameObject* go = engine::CreateUIObject(name, parent);
    // Both anchors on one point make the size delta the actual size. The anchor is a fraction of
    // the parent, so {0.5, 0.9} is centred near the top.
    Rect(go)->SetAnchors(anchor, anchor);
    Rect(go)->SetSizeDelta(size);
    return go;
}

engine::GameObject* Stretch(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::CreateUIObject(name, parent);
    Rect(go)->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    // With the anchors on opposite corners the size delta is the difference from the parent's
    // size, so zero fills the parent exactly.
    Rect(go)->SetSizeDelta({0.f, 0.f});
    return go;
}

engine::Image* Picture(engine::GameObject* go, const char* sprite, Color color = Color::white()) {
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = engine::SpriteLibrary::Get(sprite);
    image->color = color;
    // Decoration must not catch touches, or it would block the button beneath it.
    image->raycastTarget = false;
    return image;
}

engine::Image* Filled(engine::GameObject* go, const char* sprite, float fill) {
    engine::Image* image = Picture(go, sprite);
    // A filled image shows just a fraction of its sprite, which lets a bar shrink without changing
    // its rectangle.
    image->type = engine::Image::Type::Filled;
    image->fillMethod = engine::Image::FillMethod::Horizontal;
    image->SetFillAmount(fill);
    return image;
}

engine::Text* Caption(engine::GameObject* go, const std::string& text, int size) {
    auto* label = go->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = Color::white();
    label->fontStyle = engine::FontStyle::Bold;
    label->raycastTarget = false;
    return label;
}

// One health bar: frame, fill and the fighter's icon at its outer end.
engine::GameObject* HealthBar(const std::string& name, engine::Transform* parent, float anchorX,
                              const char* fill, const char* icon, bool iconLeft, engine::Image*& fillImage) {
    engine::GameObject* bar = Box(name, parent, {anchorX, 0.9f}, {420.f, 56.f});
    Picture(bar, "bar_back");
    engine::GameObject* fillObject = Stretch("Fill", bar->transform());
    // Negative on a stretched rectangle: 12 less in both directions leaves a 6 unit border of the
    // frame visible around the fill.
    Rect(fillObject)->SetSizeDelta({-12.f, -12.f});
    // The fill image goes back through the reference parameter, since the return value is the bar
    // object itself.
    fillImage = Filled(fillObject, fill, 1.f);
    // The two bars mirror each other: the fill's origin changes sides together with the icon.
    fillImage->fillOrigin = iconLeft ? 0 : 1;
    engine::GameObject* iconObject =
        Box("Icon", bar->transform(), {iconLeft ? 0.f : 1.f, 0.5f}, {110.f, 110.f});
    Picture(iconObject, icon);
    bar->SetActive(false);
    return bar;
}

// The meter's face: strips coloured by the force a stop there gives, so the centre looks best.
void ForceFace(engine::Transform* bar) {
    // 860 / 43 gives strips 20 units apart. Centres run from -420 to 420, and strip 21 sits
    // exactly on 0.
    const float step = 2.f * kForceHalfWidth / float(kForceStrips);
    for (int i = 0; i < kForceStrips; ++i) {
        const float x = -kForceHalfWidth + step * (float(i) + 0.5f);
        // One unit wider than the step, so neighbours overlap and no gap shows between them.
        engine::GameObject* strip = Box("Strip" + std::to_string(i), bar, {0.5f, 0.5f}, {step + 1.f, 66.f});
        Rect(strip)->SetAnchoredPosition({x, 0.f});
        Picture(strip, "white", ForceColour::Of(ForceColour::AtPosition(x, kForceHalfWidth)));
    }
}

ForceBar* BuildForceBar(engine::Transform* parent) {
    // Above the framed fighters, in the sky the hidden health bars leave, so it covers neither.
    engine::GameObject* go = Box("ForceBar", parent, {0.5f, 0.83f}, {2.f * kForceHalfWidth + 40.f, 90.f});
    // The dark backing is 40 units longer than the face, leaving 20 at either end.
    Picture(go, "white", Color{0.1f, 0.1f, 0.12f, 0.85f});
    ForceFace(go->transform());
    engine::GameObject* centre = Box("Centre", go->transform(), {0.5f, 0.5f}, {8.f, 100.f});
    Picture(centre, "white", Color{1.f, 1.f, 1.f, 0.8f});
    // Added after the strips and the centre line so that it is drawn over them. At 150 high it
    // sticks out above and below the 90 high bar.
    engine::GameObject* hand = Box("Hand", go->transform(), {0.5f, 0.5f}, {34.f, 150.f});
    Picture(hand, "white", Color{0.1f, 0.1f, 0.12f, 1.f});
    // The marker's core shows the colour of the force it would give if stopped now.
    engine::GameObject* core = Box("Core", hand->transform(), {0.5f, 0.5f}, {18.f, 128.f});
    auto* bar = go->AddComponent<ForceBar>();
    // The component gets the core as its image, not the dark hand around it, so recolouring leaves
    // the hand's border alone. It starts in the colour of force 0.
    bar->handImage = Picture(core, "white", ForceColour::Of(0.f));
    bar->hand = Rect(hand);
    // The limits must match the half-width passed to ForceFace; otherwise the strip under the
    // marker would show a different force from the one its position stands for.
    bar->MaxPosition = kForceHalfWidth;
    bar->MinPosition = -kForceHalfWidth;
    bar->TimeMove = kForceLegTime;
    // The meter says what it wants: it shows and hides with the bar.
    engine::GameObject* prompt =
        Box("Prompt", go->transform(), {0.5f, 1.f}, {2.f * kForceHalfWidth + 40.f, 100.f});
    // Raised above the bar's top edge to clear the marker, which sticks out by 30 units: with
    // centred pivots the 100 high prompt covers 30 to 130 above that edge.
    Rect(prompt)->SetAnchoredPosition({0.f, 80.f});
    engine::Text* words = Caption(prompt, kForcePrompt, 60);
    words->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    words->color = Color{1.f, 0.93f, 0.35f, 1.f};
    auto* rim = prompt->AddComponent<engine::Outline>();
    rim->effectColor = Color{0.12f, 0.08f, 0.16f, 1.f};
    rim->effectDistance = {3.f, 3.f};
    // Hidden once everything is wired; the prompt is a child and so follows the bar.
    go->SetActive(false);
    return bar;
}

TapControll* BuildTapButton(engine::Transform* parent) {
    // This full-size object stays active itself; just the hint and the button inside it start
    // hidden.
    engine::GameObject* go = Stretch("TapControll", parent);
    auto* tap = go->AddComponent<TapControll>();
    // First child: the pointing hint, hidden with the control and not brought back by showing it.
    engine::GameObject* hint = Box("Hint", go->transform(), {0.68f, 0.09f}, {140.f, 140.f});
    Picture(hint, "icon_star");
    hint->SetActive(false);

    engine::GameObject* button = Box("BtnTap", go->transform(), {0.5f, 0.16f}, {620.f, 220.f});
    // Made directly instead of through Picture, which turns raycastTarget off: the button needs
    // its image to receive the taps. The caption on top does have it off, so a tap on the words
    // reaches the button as well.
    auto* image = button->AddComponent<engine::Image>();
    image->sprite = engine::SpriteLibrary::Get("button_orange");
    tap->btnTap = button->AddComponent<engine::Button>();
    engine::GameObject* text = Stretch("Text", button->transform());
    engine::Text* caption = Caption(text, UiController::kTapText, 70);
    caption->upperCase = true;  // "Tap To Kill!" later, drawn in capitals like every button
    tap->Text = caption;
    button->SetActive(false);
    return tap;
}

// The blow's payoff over the wall: the multiplier big, with coins bursting from behind it.
ReachedMultiplier* BuildReachedMultiplier(engine::Transform* parent) {
    engine::GameObject* go = Stretch("ReachedMultiplier", parent);
    auto* reached = go->AddComponent<ReachedMultiplier>();
    // High, over the sky: the wall's own label stays readable below it.
    engine::GameObject* spot = Box("Spot", go->transform(), {0.5f, 0.76f}, {0.f, 0.f});
    // The coins are created before the label, because later siblings are drawn on top and the
    // number must stay readable. They all start on the same spot, and the list gives the component
    // their rectangles to move.
    for (int i = 0; i < kShowerCoins; ++i) {
        engine::GameObject* coin =
            Box("Coin" + std::to_string(i), spot->transform(), {0.5f, 0.5f}, {96.f, 96.f});
        Picture(coin, "icon_coin");
        reached->coins.push_back(Rect(coin));
    }
    engine::GameObject* text = Box("Label", spot->transform(), {0.5f, 0.5f}, {1000.f, 320.f});
    engine::Text* label = Caption(text, "x2.0", 250);
    label->color = Color{1.f, 0.84f, 0.2f, 1.f};
    // Lets a long multiplier run past the 1000 unit box instead of wrapping onto a second line.
    label->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    auto* rim = text->AddComponent<engine::Outline>();
    rim->effectColor = Color{0.35f, 0.12f, 0.05f, 1.f};
    rim->effectDistance = {9.f, 9.f};
    reached->label = label;
    go->SetActive(false);
    return reached;
}

}  // namespace

void BuildDuelHud(UiController& controller, const ServicesRef& services) {
    engine::GameObject* hud = Stretch("DuelHud", controller.transform());
    // Behind the screens (the joystick stays first).
    hud->transform()->SetSiblingIndex(1);

    engine::GameObject* heartsObject = Stretch("HeartControll", hud->transform());
    auto* hearts = heartsObject->AddComponent<HeartControll>();
    // Filled in by the HealthBar calls below, then handed to HeartControll.
    engine::Image* playerFill = nullptr;
    engine::Image* bossFill = nullptr;
    hearts->HeartPlayer = HealthBar("HeartPlayer", heartsObject->transform(), 0.27f, "bar_fill_green",
                                    "icon_player", true, playerFill);
    hearts->HeartBoss = HealthBar("HeartBoss", heartsObject->transform(), 0.73f, "bar_fill_red", "icon_boss",
                                  false, bossFill);
    hearts->HeartFillPlayer = playerFill;
    hearts->HeartFillBoss = bossFill;
    // This holder has no picture of its own and its fill starts at 0, so nothing is visible until
    // the amount is raised.
    engine::GameObject* forceFill = Box("ForceFill", heartsObject->transform(), {0.5f, 0.3f}, {300.f, 24.f});
    hearts->FillBar = Filled(Stretch("Fill", forceFill->transform()), "bar_fill_green", 0.f);

    ForceBar* bar = BuildForceBar(hud->transform());
    // HeartControll takes the meter's object, while the controller further down takes its
    // component; both refer to the same meter.
    hearts->ForceBar = bar->gameObject();
    TapControll* tap = BuildTapButton(hud->transform());
    tap->services = services;
    // Built last under the HUD, so the multiplier and its coins are drawn over the bars, the meter
    // and the tap button.
    controller.ReachedMultiplier = BuildReachedMultiplier(hud->transform());

    controller.HeartControll = hearts;
    controller.ForceBar = bar;
    controller.TapControll = tap;
}

}  // namespace game
