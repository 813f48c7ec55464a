/*
 * Small factories the screens are laid out with. UiBox and UiStretch make an object with its
 * rectangle; UiImage and UiLabel add one graphic to an object that already exists; the button, the
 * filled image and the dimmer combine these. Taps are ignored unless asked for, so decoration does
 * not block the controls behind it.
 */
#include "game/content/ScreenKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"

namespace game::content {

engine::RectTransform* RectOf(engine::GameObject* go) {
    return go->GetComponent<engine::RectTransform>();
}

// Both anchors meet in one point, which makes the size delta the actual size. Anchor {0.5, 0.3} on
// the 1080 × 1920 canvas centres the box at 540, 576.
engine::GameObject* UiBox(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                          engine::Vector2 size) {
    engine::GameObject* go = engine::CreateUIObject(name, parent);
    RectOf(go)->SetAnchors(anchor, anchor);
    RectOf(go)->SetSizeDelta(size);
    return go;
}

// With anchors on opposite corners a zero delta means the parent's own size, and the rectangle
// follows when the parent changes.
engine::GameObject* UiStretch(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::CreateUIObject(name, parent);
    RectOf(go)->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    RectOf(go)->SetSizeDelta({0.f, 0.f});
    return go;
}

engine::Image* UiImage(engine::GameObject* go, const std::string& sprite, engine::Color color,
                       bool catchesTaps) {
    auto* image = go->AddComponent<engine::Image>();
    // An empty name skips the library lookup and leaves the sprite unset.
    if (!sprite.empty()) image->sprite = engine::SpriteLibrary::Get(sprite);
    image->color = color;
    image->raycastTarget = catchesTaps;
    return image;
}

engine::Image* UiFilledImage(engine::GameObject* go, const std::string& sprite, bool vertical,
                             engine::Color color) {
    engine::Image* image = UiImage(go, sprite, color);
    image->type = engine::Image::Type::Filled;
    image->fillMethod =
        vertical ? engine::Image::FillMethod::Vertical : engine::Image::FillMethod::Horizontal;
    image->fillOrigin = 0;
    image->SetFillAmount(0.f);
    return image;
}

engine::Text* UiLabel(engine::GameObject* go, const std::string& text, int size, engine::Color color) {
    auto* label = go->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->fontStyle = engine::FontStyle::Bold;
    label->color = color;
    label->raycastTarget = false;
    return label;
}

engine::Button* UiButton(const std::string& name, engine::Transform* parent, const std::string& caption,
                         engine::Vector2 anchor, engine::Vector2 size, const std::string& sprite,
                         int fontSize) {
    engine::GameObject* go = UiBox(name, parent, anchor, size);
    // The sprite has to catch the taps, since the label above it lets them through.
    UiImage(go, sprite, engine::Color::white(), true);
    auto* button = go->AddComponent<engine::Button>();
    // Every button of the game speaks in capitals, whatever text a screen puts on it later.
    UiLabel(UiStretch("Text", go->transform()), caption, fontSize)->upperCase = true;
    return button;
}

// Relies on UiButton adding the label first: other children, such as an icon, must come after it.
// A null or childless button gives null.
engine::Text* CaptionOf(engine::Button* button) {
    if (!button || button->transform()->childCount() == 0) return nullptr;
    return button->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>();
}

engine::Image* UiDimmer(engine::GameObject* go, float alpha) {
    return UiImage(go, "", engine::Color{0.f, 0.f, 0.f, alpha}, true);
}

}  // namespace game::content
