/*
 * Keeps one banner strip on a canvas of its own. Create builds it hidden; the owner then sets the
 * colour and the caption and makes it visible. The widgets are held through handles that are
 * checked before use, so the setters do nothing once the strip's objects are gone.
 */
#include "platform/sdk/HouseBannerStrip.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "platform/sdk/HouseAdWidgets.h"

namespace platform {

HouseBannerStrip* HouseBannerStrip::Create(engine::Color background) {
    engine::GameObject* root = engine::CreateCanvas("HouseBanner", kSortingOrder);
    engine::Object::DontDestroyOnLoad(root);
    auto* banner = root->AddComponent<HouseBannerStrip>();
    banner->Build(background);
    return banner;
}

void HouseBannerStrip::Build(engine::Color background) {
    engine::GameObject* go = engine::CreateUIObject("Strip", transform());
    auto* rect = go->GetComponent<engine::RectTransform>();
    // Full width along the bottom edge, kHeight tall, growing upwards from the pivot.
    rect->SetAnchors({0.f, 0.f}, {1.f, 0.f});
    rect->SetPivot({0.5f, 0.f});
    rect->SetSizeDelta({0.f, kHeight});
    rect->SetAnchoredPosition({0.f, 0.f});
    strip_ = HouseAdWidgets::Panel(go, background);
    button_ = go->AddComponent<engine::Button>();
    button_->onClick.AddListener([this] {
        if (onClicked) onClicked();
    });
    caption_ = HouseAdWidgets::Label("Caption", go->transform(), "", 44, {0.5f, 0.5f}, {1040.f, kHeight});
    // Hidden at first, because the caption is still empty.
    SetVisible(false);
}

void HouseBannerStrip::SetBackground(engine::Color color) {
    if (engine::Image* strip = strip_.Get()) strip->color = color;
}

void HouseBannerStrip::SetCreative(const std::string& network) {
    if (engine::Text* text = caption_.Get())
        text->text = fmt::format("Ad  |  {}  |  tap to learn more", network);
}

void HouseBannerStrip::SetVisible(bool visible) {
    // Switches the strip's own object and not the canvas root, so this component stays active
    // while the banner is hidden.
    if (engine::Image* strip = strip_.Get()) strip->gameObject()->SetActive(visible);
}

bool HouseBannerStrip::visible() const {
    engine::Image* strip = strip_.Get();
    // False also when a parent of the strip is inactive, not just after SetVisible(false).
    return strip && strip->gameObject()->activeInHierarchy();
}

}  // namespace platform
