/*
 * Builds small UI pieces in code: each object is created under its parent, placed through its
 * RectTransform, then given its components. Two kinds of placement recur: both anchors on one
 * point give a fixed size around that point, while anchors set apart stretch with the parent.
 * MakeButton and BottomSheet are put together from the simpler builders. Nothing is stored here;
 * the caller keeps the returned pointers.
 */
#include "platform/sdk/HouseAdWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"

namespace platform {

namespace {
engine::RectTransform* Rect(engine::GameObject* go) {
    return go->GetComponent<engine::RectTransform>();
}
}  // namespace

engine::GameObject* HouseAdWidgets::Stretch(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::CreateUIObject(name, parent);
    Rect(go)->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    // The size delta is added to the span between the anchors, so zero means exactly the parent's
    // size.
    Rect(go)->SetSizeDelta({0.f, 0.f});
    return go;
}

engine::Image* HouseAdWidgets::Panel(engine::GameObject* go, engine::Color color) {
    auto* image = go->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

engine::Text* HouseAdWidgets::Label(const std::string& name, engine::Transform* parent,
                                    const std::string& text, int fontSize, engine::Vector2 anchor,
                                    engine::Vector2 size) {
    engine::GameObject* go = engine::CreateUIObject(name, parent);
    Rect(go)->SetAnchors(anchor, anchor);
    Rect(go)->SetSizeDelta(size);
    auto* label = go->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = engine::Color::white();
    // Text lets presses through, so a press on a button's caption reaches the button under it.
    label->raycastTarget = false;
    return label;
}

engine::Transform* HouseAdWidgets::BottomSheet(engine::Transform* root, float height) {
    // Created before the sheet, so that the sheet is drawn over it.
    Panel(Stretch("Backdrop", root), engine::Color{0.f, 0.f, 0.f, 0.6f});
    engine::GameObject* sheet = engine::CreateUIObject("Sheet", root);
    engine::RectTransform* rect = Rect(sheet);
    // The anchors span the bottom edge only: the width follows the parent and the height comes
    // from the size delta. With the pivot on the bottom edge, a height of 600 reaches from 0 up to
    // 600.
    rect->SetAnchors({0.f, 0.f}, {1.f, 0.f});
    rect->SetPivot({0.5f, 0.f});
    rect->SetSizeDelta({0.f, height});
    rect->SetAnchoredPosition({0.f, 0.f});
    Panel(sheet, engine::Color{0.96f, 0.96f, 0.97f, 1.f});
    return sheet->transform();
}

engine::Button* HouseAdWidgets::MakeButton(const std::string& name, engine::Transform* parent,
                                           const std::string& caption, engine::Vector2 anchor,
                                           engine::Vector2 size, engine::Color color) {
    engine::GameObject* go = engine::CreateUIObject(name, parent);
    Rect(go)->SetAnchors(anchor, anchor);
    Rect(go)->SetSizeDelta(size);
    Panel(go, color);
    auto* button = go->AddComponent<engine::Button>();
    engine::Text* text = Label("Text", go->transform(), caption, 56, {0.5f, 0.5f}, size);
    // Label pins its text to one point with a fixed size; stretching it here makes the caption
    // follow the button if that is resized later.
    Rect(text->gameObject())->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    Rect(text->gameObject())->SetSizeDelta({0.f, 0.f});
    return button;
}

}  // namespace platform
