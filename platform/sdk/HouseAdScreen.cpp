/*
 * Runs one full-screen ad from start to end. Open creates the canvas, Build fills it with widgets,
 * Update counts the time down, and Close or Abandon ends it. The callbacks are still empty when
 * Open returns, so the caller sets them on the returned screen. Two flags steer the rest:
 * completed_ turns true when the countdown ends and is the value handed to onClosed, and closed_
 * stops Update and any second Close.
 */
#include "platform/sdk/HouseAdScreen.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "platform/sdk/HouseAdWidgets.h"

namespace platform {

using engine::Color;

HouseAdScreen* HouseAdScreen::Open(const HouseAdScreenSetup& setup) {
    engine::GameObject* root = engine::CreateCanvas("HouseAdScreen", kSortingOrder);
    engine::Object::DontDestroyOnLoad(root);
    auto* screen = root->AddComponent<HouseAdScreen>();
    screen->Build(setup);
    return screen;
}

void HouseAdScreen::Build(const HouseAdScreenSetup& setup) {
    setup_ = setup;
    remaining_ = setup.seconds;
    engine::Transform* root = transform();

    // Takes every press meant for the game below.
    HouseAdWidgets::Panel(HouseAdWidgets::Stretch("Backdrop", root), Color{0.05f, 0.06f, 0.1f, 0.96f});
    HouseAdWidgets::Label("Heading", root, setup.heading, 72, {0.5f, 0.8f}, {1000.f, 140.f});
    HouseAdWidgets::Label("Network", root, fmt::format("from {}", setup.network), 44, {0.5f, 0.73f},
                          {1000.f, 90.f});
    learnMore_ = HouseAdWidgets::MakeButton("LearnMore", root, "Learn more", {0.5f, 0.45f}, {760.f, 520.f},
                                            Color{0.2f, 0.45f, 0.85f, 1.f});
    // The listener reads onClicked at the moment of the press, so a callback assigned after Build
    // still works.
    learnMore_->onClick.AddListener([this] {
        if (onClicked) onClicked();
    });
    countdown_ = HouseAdWidgets::Label("Countdown", root, "", 52, {0.3f, 0.94f}, {560.f, 100.f});
    closeButton_ = HouseAdWidgets::MakeButton("Close", root, "X", {0.9f, 0.94f}, {160.f, 120.f},
                                              Color{0.3f, 0.3f, 0.3f, 1.f});
    closeCaption_ = closeButton_->GetComponentInChildren<engine::Text>();
    closeButton_->onClick.AddListener([this] { Close(); });
    Refresh();
}

void HouseAdScreen::Refresh() {
    // Rounded up, so 4.2 s left reads as 5 and the last fraction of a second still reads as 1.
    const int seconds = int(std::ceil(std::max(0.f, remaining_)));
    if (engine::Text* text = countdown_.Get()) {
        if (!completed_)
            text->text = setup_.rewarded ? fmt::format("Reward in {} s", seconds)
                                         : fmt::format("Ad ends in {} s", seconds);
        else
            text->text = setup_.rewarded ? "Reward earned" : "";
    }
    if (engine::Text* caption = closeCaption_.Get())
        caption->text = setup_.rewarded && !completed_ ? "Skip" : "X";
}

void HouseAdScreen::Update() {
    if (closed_) return;
    // Unscaled time keeps the countdown moving even when the game has set its time scale to zero.
    remaining_ -= engine::Time::unscaledDeltaTime;
    if (remaining_ <= 0.f && !completed_) {
        // Set before Refresh, which picks its captions by this flag: "Skip" becomes "X" on a
        // rewarded ad.
        completed_ = true;
        Refresh();
        if (onCompleted) onCompleted();
        if (setup_.closeByItself) Close();
        return;
    }
    Refresh();
}

void HouseAdScreen::Close() {
    if (closed_) return;
    closed_ = true;
    // Taken out first, so that it can be called last from a local, once the other callbacks are
    // cleared and the object is given up for destruction.
    std::function<void(bool)> closed = std::move(onClosed);
    onClicked = nullptr;
    onCompleted = nullptr;
    engine::Object::Destroy(gameObject());
    if (closed) closed(completed_);
}

// Unlike Close, this drops onClosed without calling it, so an owner in the middle of its own
// destruction is not called back.
void HouseAdScreen::Abandon() {
    onClicked = nullptr;
    onCompleted = nullptr;
    onClosed = nullptr;
    closed_ = true;
    engine::Object::Destroy(gameObject());
}

}  // namespace platform
