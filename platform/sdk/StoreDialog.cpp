#include "platform/sdk/StoreDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "platform/sdk/HouseAdWidgets.h"

namespace platform {

using engine::Color;

StoreDialog* StoreDialog::Open(const StoreDialogSetup& setup) {
    engine::GameObject* root = engine::CreateCanvas("StoreDialog", kSortingOrder);
    engine::Object::DontDestroyOnLoad(root);
    auto* dialog = root->AddComponent<StoreDialog>();
    dialog->Build(setup);
    return dialog;
}

void StoreDialog::Build(const StoreDialogSetup& setup) {
    engine::Transform* s = HouseAdWidgets::BottomSheet(transform(), 760.f);

    auto dark = [](engine::Text* text) {
        text->color = Color{0.12f, 0.12f, 0.16f, 1.f};
        return text;
    };
    dark(HouseAdWidgets::Label("Store", s, "Local store", 40, {0.5f, 0.92f}, {1000.f, 70.f}))->color =
        Color{0.35f, 0.35f, 0.4f, 1.f};
    dark(HouseAdWidgets::Label("Title", s, setup.title, 64, {0.5f, 0.78f}, {1000.f, 100.f}));
    dark(HouseAdWidgets::Label("Description", s, setup.description, 40, {0.5f, 0.66f}, {1000.f, 80.f}));
    dark(HouseAdWidgets::Label("Price", s, setup.price, 72, {0.5f, 0.51f}, {1000.f, 110.f}));
    dark(HouseAdWidgets::Label("Note", s, "Development store: no money is charged", 32, {0.5f, 0.06f},
                               {1000.f, 60.f}))
        ->color = Color{0.45f, 0.45f, 0.5f, 1.f};

    buy_ = HouseAdWidgets::MakeButton("Buy", s, "Buy", {0.5f, 0.36f}, {860.f, 120.f},
                                      Color{0.1f, 0.55f, 0.3f, 1.f});
    buy_->onClick.AddListener([this] { Answer(true); });
    cancel_ = HouseAdWidgets::MakeButton("Cancel", s, "Cancel", {0.5f, 0.19f}, {860.f, 100.f},
                                         Color{0.55f, 0.55f, 0.6f, 1.f});
    cancel_->onClick.AddListener([this] { Answer(false); });
}

void StoreDialog::Answer(bool buy) {
    if (answered_) return;
    answered_ = true;
    std::function<void(bool)> answer = std::move(onAnswer);
    engine::Object::Destroy(gameObject());
    if (answer) answer(buy);
}

void StoreDialog::Abandon() {
    onAnswer = nullptr;
    answered_ = true;
    engine::Object::Destroy(gameObject());
}

}  // namespace platform
