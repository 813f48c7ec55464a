#include "platform/sdk/ReviewDialog.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObject.h"
#include "platform/sdk/HouseAdWidgets.h"

namespace platform {

using engine::Color;

namespace {
const Color kInk{0.12f, 0.12f, 0.16f, 1.f};
const Color kStarOn{0.98f, 0.72f, 0.1f, 1.f};
const Color kStarOff{0.72f, 0.72f, 0.76f, 1.f};
}  // namespace

ReviewDialog* ReviewDialog::Open() {
    engine::GameObject* root = engine::CreateCanvas("ReviewDialog", kSortingOrder);
    engine::Object::DontDestroyOnLoad(root);
    auto* dialog = root->AddComponent<ReviewDialog>();
    dialog->Build();
    return dialog;
}

void ReviewDialog::Build() {
    engine::Transform* s = HouseAdWidgets::BottomSheet(transform(), 760.f);

    HouseAdWidgets::Label("Store", s, "Local store review", 40, {0.5f, 0.92f}, {1000.f, 70.f})->color =
        Color{0.35f, 0.35f, 0.4f, 1.f};
    HouseAdWidgets::Label("Title", s, "Enjoying the game?", 64, {0.5f, 0.79f}, {1000.f, 100.f})->color = kInk;
    HouseAdWidgets::Label("Description", s, "Tap a star to rate it", 40, {0.5f, 0.68f}, {1000.f, 80.f})
        ->color = kInk;
    for (int i = 0; i < kStars; ++i) {
        const float x = 0.5f + 0.16f * float(i - kStars / 2);
        engine::Button* star =
            HouseAdWidgets::MakeButton("Star" + std::to_string(i + 1), s, "\u2605", {x, 0.52f},
                                       {150.f, 150.f}, Color{0.f, 0.f, 0.f, 0.f});
        engine::Text* label = star->GetComponentInChildren<engine::Text>();
        label->fontSize = 120;
        label->color = kStarOff;
        star->onClick.AddListener([this, n = i + 1] { ChooseStars(n); });
        starButtons_[size_t(i)] = star;
        starLabels_[size_t(i)] = label;
    }
    submit_ = HouseAdWidgets::MakeButton("Submit", s, "Submit", {0.5f, 0.31f}, {860.f, 120.f},
                                         Color{0.1f, 0.45f, 0.85f, 1.f});
    submit_->onClick.AddListener([this] { Answer(true); });
    submit_->interactable = false;  // until a star is chosen
    notNow_ = HouseAdWidgets::MakeButton("NotNow", s, "Not now", {0.5f, 0.14f}, {860.f, 100.f},
                                         Color{0.55f, 0.55f, 0.6f, 1.f});
    notNow_->onClick.AddListener([this] { Answer(false); });
}

void ReviewDialog::ChooseStars(int stars) {
    if (answered_ || stars < 1 || stars > kStars) return;
    stars_ = stars;
    for (int i = 0; i < kStars; ++i)
        if (engine::Text* label = starLabels_[size_t(i)].Get()) label->color = i < stars ? kStarOn : kStarOff;
    if (engine::Button* submit = submit_.Get()) submit->interactable = true;
}

void ReviewDialog::Answer(bool submit) {
    if (answered_ || (submit && stars_ == 0)) return;
    answered_ = true;
    std::function<void(int)> answer = std::move(onAnswer);
    engine::Object::Destroy(gameObject());
    if (answer) answer(submit ? stars_ : 0);
}

void ReviewDialog::Abandon() {
    onAnswer = nullptr;
    answered_ = true;
    engine::Object::Destroy(gameObject());
}

}  // namespace platform
