#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GameConfig.h"
#include "game/flow/GameServices.h"
#include "game/ui/UICanvas.h"

namespace game {

// The settings screen: music and sound on and off, the game's store page, restoring purchases, and
// three steering tuning fields that change the running game only (nothing is stored). The game is
// paused while it is open.
class UISetting : public UICanvas {
public:
    ServicesRef services;

    static constexpr const char* kOn = "ON";
    static constexpr const char* kOff = "OFF";

    engine::Handle<engine::Button> btnMusic;
    engine::Handle<engine::Text> txtMusic;
    engine::Handle<engine::Button> btnSound;
    engine::Handle<engine::Text> txtSound;
    engine::Handle<engine::Button> btnRateUs;
    engine::Handle<engine::Button> btnRestorePurchase;
    engine::Handle<engine::Button> btnClose;
    engine::Handle<engine::InputField> sensitivityControl;
    engine::Handle<engine::InputField> limitControl;
    engine::Handle<engine::InputField> speedMorphlet;
    // The three steering fields and their caption: a developer's tool, shown with --verbose or
    // the setting kDeveloperTuningSetting only.
    engine::Handle<engine::GameObject> tuning;
    static constexpr const char* kDeveloperTuningSetting = "dev.steering_tuning";
    static bool ShowsTuning();
    // The panel behind the screen: full height with the fields, cut short under the last button
    // without them, so no empty third is left.
    engine::Handle<engine::RectTransform> panel;
    float panelHeight = 0.f;
    float panelHeightWithoutTuning = 0.f;
    std::shared_ptr<GameConfig> gameConfig;

    void Awake() override;
    void CheckReferences(engine::ReferenceCheck& check) const override {
        services.Require(check, "UISetting");
    }
    void OnBackPressed() override { Close(); }
    bool ClosesOnBack() const override { return true; }

    void Open();
    void Close();

    void OnClickMusic();
    void OnClickSound();
    void OnClickRateUs();
    void OnClickRestorePurchase();
    void SetSensitive(const std::string& text);
    void SetLimit(const std::string& text);
    void SetSpeed(const std::string& text);

    // A decimal number in the one fixed form "-12.5" (a point, whatever the device's language),
    // with spaces around allowed; nothing else, and nothing that is not finite.
    static std::optional<float> ParseDecimal(std::string_view text);

private:
    void WriteTexts();
    // Logs, parses and stores into *field (named `key` in the tuning file); a text that is no number,
    // or a number outside the range the tuning file allows, changes nothing.
    void SetTuning(const std::string& text, const char* key, float GameConfig::*field);
};

}  // namespace game
