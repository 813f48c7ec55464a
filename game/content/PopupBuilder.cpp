/*
 * Puts two full-screen popups on one canvas of their own: a message box with a close button and a
 * waiting text. Both follow the same path: a stretched root with a dimming image, fixed-size boxes
 * placed by anchor, and then the popup component with its text and button filled in. The popups
 * start with empty texts, which are set through those fields later.
 */
#include "game/content/PopupBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "game/ui/PopupDialogCanvas.h"
#include "game/ui/WaitingCanvas.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;

constexpr int kPopupSortingOrder = 50;  // over the screens, under the loading overlay

// Callers use the result unchecked, so the object must have a RectTransform; here each one comes
// from CreateUIObject.
engine::RectTransform* Rect(engine::GameObject* go) {
    return go->GetComponent<engine::RectTransform>();
}

engine::GameObject* Stretch(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::CreateUIObject(name, parent);
    // Anchors on opposite corners with a zero size delta make the rectangle exactly as large as
    // its parent.
    Rect(go)->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    Rect(go)->SetSizeDelta({0.f, 0.f});
    return go;
}

engine::GameObject* Box(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 size) {
    engine::GameObject* go = engine::CreateUIObject(name, parent);
    // Both anchors are the same point, so the size delta is the size itself and does not follow
    // the parent.
    Rect(go)->SetAnchors(anchor, anchor);
    Rect(go)->SetSizeDelta(size);
    return go;
}

// A full-screen dimmer: it also swallows every press meant for what lies behind.
engine::Image* Dim(engine::GameObject* go, float alpha) {
    auto* image = go->AddComponent<engine::Image>();
    image->color = Color{0.f, 0.f, 0.f, alpha};
    return image;
}

engine::Text* Label(engine::GameObject* go, const std::string& text, int size) {
    auto* label = go->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = Color::white();
    label->fontStyle = engine::FontStyle::Bold;  // the one face of every text
    // Keeps a caption from catching the press meant for the button under it.
    label->raycastTarget = false;
    return label;
}

void BuildDialog(engine::Transform* parent) {
    engine::GameObject* go = Stretch("PopupDialogCanvas", parent);
    Dim(go, 0.6f);
    engine::GameObject* panel = Box("Panel", go->transform(), {0.5f, 0.5f}, {820.f, 460.f});
    panel->AddComponent<engine::Image>()->sprite = engine::SpriteLibrary::Get("panel_dark");
    // Anchors are fractions of the 820 by 460 panel. With centred pivots the text spans heights
    // 199 to 399 and the button 32 to 152, so they do not overlap.
    engine::GameObject* text = Box("Text", panel->transform(), {0.5f, 0.65f}, {760.f, 200.f});
    engine::GameObject* close = Box("BtnClose", panel->transform(), {0.5f, 0.2f}, {320.f, 120.f});
    close->AddComponent<engine::Image>()->sprite = engine::SpriteLibrary::Get("button_green");
    Label(Stretch("Text", close->transform()), "OK", 64)->upperCase = true;  // drawn like every button
    // Fields first: the popup wakes after the builder and binds its close button then.
    auto* dialog = go->AddComponent<PopupDialogCanvas>();
    dialog->text = Label(text, "", 72);
    dialog->btnClose = close->AddComponent<engine::Button>();
}

void BuildWaiting(engine::Transform* parent) {
    engine::GameObject* go = Stretch("WaitingCanvas", parent);
    Dim(go, 0.45f);
    engine::GameObject* text = Box("Text", go->transform(), {0.5f, 0.5f}, {900.f, 200.f});
    auto* waiting = go->AddComponent<WaitingCanvas>();
    // Must be set before this builder returns, for the same reason as the dialog's fields.
    waiting->text = Label(text, "", 72);
}

}  // namespace

void BuildGlobalPopups() {
    engine::GameObject* canvas = engine::CreateCanvas("PopupCanvas", kPopupSortingOrder);
    BuildDialog(canvas->transform());
    BuildWaiting(canvas->transform());
}

}  // namespace game
