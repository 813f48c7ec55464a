/*
 * Checks the form tests for ad identifiers, and that the example settings pass them. The first
 * test runs a table against all three form checks, so a text accepted by the wrong check fails
 * too. The second loads the example file into the shared settings and reads it through the
 * accessors while log output is captured, expecting full values and a silent log.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Settings.h"
#include "engine/core/Debug.h"
#include "game/services/AdSettings.h"
#include "platform/sdk/HouseAdOptions.h"

namespace {

using game::AdSettings;

TEST(AdsSettingsTest, IdentifiersMustHaveTheirExactForm) {
    struct Row {
        std::string text;
        bool sdkKey, adUnit, appOpenUnit;
    };
    // An ad unit is 16 lowercase hex digits. An SDK key is 86 characters, and '=' is refused
    // although the length fits. The app-open row with 15 and 11 digits keeps the right total
    // length, so a check of length alone would let it pass.
    const Row rows[] = {
        {std::string(86, 'a'), true, false, false},
        {std::string(43, '-') + std::string(43, '_'), true, false, false},
        {std::string(85, 'a'), false, false, false},
        {std::string(85, 'a') + "=", false, false, false},
        {"0123456789abcdef", false, true, false},
        {"0123456789ABCDEF", false, false, false},
        {"0123456789abcdeg", false, false, false},
        {"0123456789abcde", false, false, false},
        {"ca-app-pub-1234567890123456/1234567890", false, false, true},
        {"ca-app-pub-123456789012345/12345678901", false, false, false},
        {"ca-app-pub-1234567890123456-1234567890", false, false, false},
        {"ca-app-pub-12345678901234x6/1234567890", false, false, false},
        {"", false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(AdSettings::IsSdkKey(row.text), row.sdkKey);
        EXPECT_EQ(AdSettings::IsAdUnitId(row.text), row.adUnit);
        EXPECT_EQ(AdSettings::IsAppOpenUnitId(row.text), row.appOpenUnit);
    }
}

TEST(AdsSettingsTest, TheExampleSettingsHaveTheRightForm) {
    ASSERT_TRUE(engine::Settings::Load(std::string(MORPHLET_CONTENT_DIR) + "/config.example.json"));
    engine::Debug::StartCapture();
    EXPECT_FALSE(AdSettings::SdkKey("ads are off").empty());
    EXPECT_FALSE(AdSettings::AdUnit(AdSettings::kInterstitialUnit, "off").empty());
    EXPECT_FALSE(AdSettings::AdUnit(AdSettings::kRewardedUnit, "off").empty());
    EXPECT_FALSE(AdSettings::AdUnit(AdSettings::kBannerUnit, "off").empty());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(AdSettings::AppOpenUnit(i).empty());
    // Called only for what it might log; the result is dropped.
    platform::HouseAdOptions::FromSettings(false);
    EXPECT_EQ(engine::Settings::GetString("store.public_key").size(), 392u);
    EXPECT_TRUE(engine::Debug::StopCapture().empty());
    // The settings are shared by the whole process, so they are emptied for the tests that follow.
    engine::Settings::Clear();
}

}  // namespace
