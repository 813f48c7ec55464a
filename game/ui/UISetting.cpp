/*
 * Drives the settings screen. Awake wires the buttons and tuning fields, Open and Close pair the
 * display with pausing and resuming the game, and the two toggles write the stored setting, the
 * label and the live sound state together. The tuning fields all pass through SetTuning, which
 * parses the text and checks its range before touching the shared GameConfig.
 */
#include "game/ui/UISetting.h"

#include "engine/assets/Settings.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/net/Application.h"
#include "game/common/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerDataManager.h"
#include "game/services/IapController.h"
#include "game/ui/PopupRateGame.h"

namespace game {
namespace {

void PlayButtonSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

void Wire(const engine::Handle<engine::Button>& button, std::function<void()> action) {
    if (engine::Button* b = button.Get()) b->onClick.AddListener(std::move(action));
}

// Tied to the end of editing, so half-typed numbers are not parsed.
void WireField(const engine::Handle<engine::InputField>& field,
               std::function<void(const std::string&)> setter) {
    if (engine::InputField* f = field.Get()) f->onEndEdit.AddListener(std::move(setter));
}

}  // namespace

void UISetting::Awake() {
    Wire(btnMusic, [this] { OnClickMusic(); });
    Wire(btnSound, [this] { OnClickSound(); });
    Wire(btnRateUs, [this] { OnClickRateUs(); });
    Wire(btnRestorePurchase, [this] { OnClickRestorePurchase(); });
    Wire(btnClose, [this] { Close(); });
    WireField(sensitivityControl, [this](const std::string& t) { SetSensitive(t); });
    WireField(limitControl, [this](const std::string& t) { SetLimit(t); });
    WireField(speedMorphlet, [this](const std::string& t) { SetSpeed(t); });
    WriteTexts();
}

void UISetting::WriteTexts() {
    PlayerDataManager* store = services->store.Get();
    if (!store) return;
    if (engine::Text* t = txtMusic.Get()) t->text = store->GetMusicSetting() ? kOn : kOff;
    if (engine::Text* t = txtSound.Get()) t->text = store->GetSoundSetting() ? kOn : kOff;
}

// Either switch is enough; an absent setting counts as off.
bool UISetting::ShowsTuning() {
    return engine::Debug::IsVerbose() || engine::Settings::GetBool(kDeveloperTuningSetting, false);
}

void UISetting::Open() {
    const bool showsTuning = ShowsTuning();
    if (engine::GameObject* fields = tuning.Get()) fields->SetActive(showsTuning);
    // Only the height changes; the width is read back and kept.
    if (engine::RectTransform* back = panel.Get())
        back->SetSizeDelta({back->sizeDelta().x, showsTuning ? panelHeight : panelHeightWithoutTuning});
    Show(true, true);
    // Read again on each opening, as the stored settings may have changed since Awake.
    WriteTexts();
    if (GameManager* gm = services->manager.Get()) gm->Pause();
    PlayButtonSound();
}

void UISetting::Close() {
    Show(false, true);
    // Pairs with the Pause in Open. The back key also ends up here through OnBackPressed, so that
    // way out resumes the game too.
    if (GameManager* gm = services->manager.Get()) gm->Resume();
    PlayButtonSound();
}

void UISetting::OnClickMusic() {
    PlayerDataManager* store = services->store.Get();
    if (!store) return;
    // Read once, so the label, the stored value and the sound manager all get the same opposite
    // value.
    const bool wasOn = store->GetMusicSetting();
    if (engine::Text* t = txtMusic.Get()) t->text = wasOn ? kOff : kOn;
    store->SetMusicSetting(!wasOn);
    PlayButtonSound();
    if (SoundManager* sound = SoundManager::Instance()) sound->SettingMusic(!wasOn);
}

void UISetting::OnClickSound() {
    PlayerDataManager* store = services->store.Get();
    if (!store) return;
    const bool wasOn = store->GetSoundSetting();
    if (engine::Text* t = txtSound.Get()) t->text = wasOn ? kOff : kOn;
    store->SetSoundSetting(!wasOn);
    // Before the new setting: heard when sound goes off, silent when it comes on.
    PlayButtonSound();
    if (SoundManager* sound = SoundManager::Instance()) sound->SettingFxSound(!wasOn);
}

void UISetting::OnClickRateUs() {
    const std::string url = PopupRateGame::StoreUrl();
    // Without an address nothing is opened; this case and a failed open get separate warnings.
    if (url.empty())
        engine::Debug::LogWarning(
            fmt::format("UISetting: no store page address ({})", PopupRateGame::kStorePageSetting));
    else if (!engine::Application::OpenURL(url))
        engine::Debug::LogWarning("UISetting: the store page could not be opened");
}

void UISetting::OnClickRestorePurchase() {
    if (game::IapController* iap = services->iap.Get())
        iap->RestoreButtonClick();
    else
        engine::Debug::LogWarning("UISetting: no purchase controller to restore purchases with");
}

// Trims spaces and tabs, then demands that the whole remainder be one number. " -12.5 " gives
// -12.5, while "1,5" stops at the comma, "1e3" stops at the e, and "+5" fails because from_chars
// takes no plus sign.
std::optional<float> UISetting::ParseDecimal(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    float value = 0.f;
    // Fixed notation only: from_chars reads the C locale's form whatever the device's language.
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // The end check catches trailing characters; the finite check is needed because from_chars
    // also accepts "inf" and "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Shared by the three fields. The live config is written only after the text has parsed, a config
// is present and the value has passed the range check, so a refused entry leaves the old value in
// force.
void UISetting::SetTuning(const std::string& text, const char* key, float GameConfig::*field) {
    engine::Debug::Log("Get input: " + text);
    const std::optional<float> value = ParseDecimal(text);
    if (!value) {
        engine::Debug::LogWarning(
            fmt::format("UISetting: \"{}\" is not a decimal number; nothing changed", text));
        return;
    }
    if (!gameConfig) {
        engine::Debug::LogWarning("UISetting: no tuning to change");
        return;
    }
    // The range the tuning file's own reader allows: a zero sensitivity would stop the steering.
    GameConfig checked = *gameConfig;
    // Reads into the copy, so a value about to be refused never reaches the running game.
    from_json(nlohmann::json{{key, *value}}, checked);
    // Exact comparison is sound here: a float widened to the JSON number's double and narrowed
    // again is unchanged, so a difference means the reader did not take the value as given.
    if (checked.*field != *value) {
        engine::Debug::LogWarning(
            fmt::format("UISetting: {} = {} is out of range; nothing changed", key, text));
        return;
    }
    (*gameConfig).*field = *value;
}

void UISetting::SetSensitive(const std::string& text) {
    // The key and the member must name the same setting, or the check would compare a field the
    // reader never set.
    SetTuning(text, "ControlSensitivity", &GameConfig::ControlSensitivity);
}

void UISetting::SetLimit(const std::string& text) {
    SetTuning(text, "ControlLimit", &GameConfig::ControlLimit);
}

void UISetting::SetSpeed(const std::string& text) {
    SetTuning(text, "SpeedTouch", &GameConfig::SpeedTouch);
}

}  // namespace game
