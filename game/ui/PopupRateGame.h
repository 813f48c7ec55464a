#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/Singleton.h"
#include "game/ui/InAppReview.h"

namespace game {

// The rating prompt: one to five stars and a confirm button; five stars open the game's store page.
// Offered once, by the win screen.
class PopupRateGame : public Singleton<PopupRateGame> {
public:
    static constexpr int kStars = 5;
    // Setting: the store page address up to the package identifier, which is appended.
    static constexpr const char* kStorePageSetting = "app.store_page_prefix";

    engine::Handle<engine::Button> btnConfirm;
    engine::Handle<engine::Button> btnClose;                  // "not now": closes as the back key does
    std::vector<engine::Handle<engine::Button>> listBtnStar;  // left to right
    std::vector<engine::Handle<engine::Image>> listImgStar;
    std::vector<engine::SpritePtr> listSprStar;  // 0: empty star, 1: filled star
    int star = 0;                                // 0: none chosen

    bool isShow() const { return isShow_; }

    void Awake() override;
    void Start() override;

    void Show();
    // The confirm button: stays open until a star is chosen.
    void Hide();
    void ChooseStar(int n);
    // The back key: closes without a rating (the prompt is not offered again).
    void Dismiss();

    // The store review service's in-app review flow; `actionErorr` runs when it cannot be
    // prepared. No screen starts it.
    void ShowReview(std::function<void()> actionErorr) { review_.ShowReview(std::move(actionErorr)); }

    // The game's page in the platform store; empty when the settings give no address or no package id.
    static std::string StoreUrl();

private:
    void ShowStars(int filled);

    bool isShow_ = false;
    InAppReview review_;
};

}  // namespace game
