/*
 * Drives the rating prompt from star choice to closing. ChooseStar() stores the choice and has
 * ShowStars() repaint the row and unlock the confirm button. Confirm goes through Hide(), which
 * acts on the stored star, while Dismiss() closes whatever was chosen.
 */
#include "game/ui/PopupRateGame.h"

#include <fmt/format.h>

#include "engine/assets/Settings.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/net/Application.h"
#include "game/common/SoundManager.h"

namespace game {

void PopupRateGame::Awake() {
    Singleton<PopupRateGame>::Awake();
    if (isDestroy) return;
    // Resolving the instance now, while the object is active, keeps it reachable once hidden.
    Instance();
    if (engine::Button* confirm = btnConfirm.Get()) confirm->onClick.AddListener([this] { Hide(); });
    if (engine::Button* close = btnClose.Get()) close->onClick.AddListener([this] { Dismiss(); });
    // Hide() keeps the popup while no star is chosen, so a popup not yet offered is put away directly.
    if (!isShow_) gameObject()->SetActive(false);
}

void PopupRateGame::Start() {
    // Each listener captures its own n by value: the button at index 0 chooses 1 star, the one at
    // index 4 chooses 5.
    for (size_t i = 0; i < listBtnStar.size(); ++i)
        if (engine::Button* button = listBtnStar[i].Get())
            button->onClick.AddListener([this, n = int(i) + 1] { ChooseStar(n); });
    star = 0;
    ShowStars(0);
}

void PopupRateGame::Show() {
    isShow_ = true;
    gameObject()->SetActive(true);
}

// One to four stars just close the popup. With five, a missing address or a page that fails to
// open is only logged, and the popup still closes.
void PopupRateGame::Hide() {
    if (star == 0) return;
    if (star == kStars) {
        const std::string url = StoreUrl();
        if (url.empty())
            engine::Debug::LogWarning(fmt::format(
                "PopupRateGame: no store page address (settings {} and app.package_id)", kStorePageSetting));
        else if (!engine::Application::OpenURL(url))
            engine::Debug::LogWarning("PopupRateGame: the store page could not be opened");
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
    gameObject()->SetActive(false);
    isShow_ = false;
}

void PopupRateGame::Dismiss() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
    gameObject()->SetActive(false);
    isShow_ = false;
}

void PopupRateGame::ChooseStar(int n) {
    star = n;
    ShowStars(n);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

void PopupRateGame::ShowStars(int filled) {
    for (size_t i = 0; i < listImgStar.size(); ++i) {
        engine::Image* image = listImgStar[i].Get();
        // With filled = 3, images 0 to 2 take sprite 1 and the others sprite 0. An image keeps its
        // old sprite when the list is too short.
        const size_t sprite = int(i) < filled ? 1 : 0;
        if (image && sprite < listSprStar.size()) image->sprite = listSprStar[sprite];
    }
    // Without a star the confirm button would do nothing: it looks as it is.
    if (engine::Button* confirm = btnConfirm.Get()) confirm->interactable = filled > 0;
}

// Both halves are needed, so a missing one gives an empty string instead of a partial address, and
// Hide() tests for that.
std::string PopupRateGame::StoreUrl() {
    const std::string prefix = engine::Settings::GetString(kStorePageSetting);
    if (prefix.empty() || engine::Application::identifier.empty()) return {};
    return prefix + engine::Application::identifier;
}

}  // namespace game
