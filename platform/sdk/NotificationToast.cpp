#include "platform/sdk/NotificationToast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObject.h"
#include "platform/sdk/HouseAdWidgets.h"

namespace platform {

NotificationToast* NotificationToast::Open() {
    engine::GameObject* root = engine::CreateCanvas("NotificationToast", kSortingOrder);
    engine::Object::DontDestroyOnLoad(root);
    auto* toast = root->AddComponent<NotificationToast>();
    toast->Build();
    return toast;
}

void NotificationToast::Build() {
    engine::GameObject* strip = engine::CreateUIObject("Strip", transform());
    auto* rect = strip->GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.04f, 0.8f}, {0.96f, 0.92f});
    rect->SetSizeDelta({0.f, 0.f});
    engine::Image* panel = HouseAdWidgets::Panel(strip, engine::Color{0.1f, 0.12f, 0.2f, 0.94f});
    panel->raycastTarget = false;
    title_ = HouseAdWidgets::Label("Title", strip->transform(), "", 52, {0.5f, 0.7f}, {940.f, 90.f});
    text_ = HouseAdWidgets::Label("Text", strip->transform(), "", 40, {0.5f, 0.3f}, {940.f, 90.f});
    strip_ = strip;
    strip->SetActive(false);
}

void NotificationToast::Enqueue(const std::string& title, const std::string& text) {
    queue_.push_back({title, text});
    if (!showing_) ShowNext();
}

void NotificationToast::ShowNext() {
    engine::GameObject* strip = strip_.Get();
    if (queue_.empty()) {
        showing_ = false;
        if (strip) strip->SetActive(false);
        return;
    }
    Item item = std::move(queue_.front());
    queue_.pop_front();
    if (engine::Text* t = title_.Get()) t->text = item.title;
    if (engine::Text* t = text_.Get()) t->text = item.text;
    if (strip) strip->SetActive(true);
    showing_ = true;
    remaining_ = kSeconds;
}

void NotificationToast::Update() {
    if (!showing_) return;
    remaining_ -= engine::Time::unscaledDeltaTime;
    if (remaining_ <= 0.f) ShowNext();
}

std::string NotificationToast::shownTitle() const {
    const engine::Text* t = title_.Get();
    return showing_ && t ? t->text : std::string();
}

}  // namespace platform
