/*
 * Reads the advertising identifiers from the settings and passes on those that have the right
 * shape. The public readers hand Read a key, a shape test and the wording for the log; Read
 * answers with the value or with an empty string, so callers need to test for empty alone. The
 * shape tests look at length and characters and do not ask whether an identifier exists.
 */
#include "game/services/AdSettings.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/Settings.h"
#include "engine/core/Debug.h"

namespace game {

namespace {
bool AllOf(std::string_view text, bool (*ok)(char)) {
    return std::all_of(text.begin(), text.end(), ok);
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLowerHex(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f');
}
bool IsKeyChar(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
}
}  // namespace

bool AdSettings::IsSdkKey(std::string_view text) {
    return text.size() == 86 && AllOf(text, IsKeyChar);
}

bool AdSettings::IsAdUnitId(std::string_view text) {
    return text.size() == 16 && AllOf(text, IsLowerHex);
}

bool AdSettings::IsAppOpenUnitId(std::string_view text) {
    constexpr std::string_view prefix = "ca-app-pub-";
    // The full length is 11 + 16 + 1 + 10 = 38. Testing it first makes the fixed offsets below
    // valid: 27 characters remain after the prefix, with the slash at index 16.
    if (text.size() != prefix.size() + 16 + 1 + 10 || !text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return AllOf(text.substr(0, 16), IsDigit) && text[16] == '/' && AllOf(text.substr(17), IsDigit);
}

std::string AdSettings::Read(const char* key, bool (*valid)(std::string_view), std::string_view form,
                             std::string_view whatIsOff) {
    if (!engine::Settings::Has(key)) {
        engine::Debug::LogWarning(fmt::format("Ads: setting {} is missing; {}", key, whatIsOff));
        return {};
    }
    // A value that is not text is reported by the settings themselves: one line is enough.
    constexpr const char* kNotText = "\x01";
    // The default is a control character that none of the accepted forms allows, so getting it
    // back cannot be mistaken for a usable value.
    std::string value = engine::Settings::GetString(key, kNotText);
    if (value == kNotText) return {};
    if (!valid(value)) {
        engine::Debug::LogWarning(fmt::format("Ads: setting {} is not {}; {}", key, form, whatIsOff));
        return {};
    }
    return value;
}

std::string AdSettings::SdkKey(std::string_view whatIsOff) {
    return Read(kSdkKey, IsSdkKey, "86 letters, digits, '-' or '_'", whatIsOff);
}

std::string AdSettings::AdUnit(const char* key, std::string_view whatIsOff) {
    return Read(key, IsAdUnitId, "16 lower-case hexadecimal digits", whatIsOff);
}

std::string AdSettings::AppOpenUnit(int index) {
    if (index < 0 || index > 2) return {};
    // The formatted text lives until this full expression ends, so the string_view stays valid
    // throughout Read.
    return Read(kAppOpenUnits[index], IsAppOpenUnitId,
                "an app-open unit (ca-app-pub-, 16 digits, '/', 10 digits)",
                fmt::format("app-open unit {} is skipped", index + 1));
}

}  // namespace game
