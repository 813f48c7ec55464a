// The local store's books and the attribution service's purchase check, on real files and OpenSSL.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "engine/core/Debug.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/RsaKeys.h"
#include "platform/sdk/LocalAttributionSdk.h"
#include "platform/sdk/LocalStoreRecords.h"

namespace {

using platform::LocalStoreRecords;

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LocalStoreRecords, TheBooksSurviveARestartAndIdsNeverRepeat) {
    test_support::TempDir dir;
    const std::string path = dir.File("local-store/transactions.json");
    {
        LocalStoreRecords books(path);
        books.Load();
        EXPECT_EQ(books.NextId(), "LOCAL.000001");
        ASSERT_TRUE(books.Add({books.NextId(), "coins.one", game::ProductType::Consumable, "{}", false}));
        ASSERT_TRUE(
            books.Add({books.NextId(), "no_ads.basic", game::ProductType::NonConsumable, "{}", false}));
        ASSERT_TRUE(books.Finish("LOCAL.000001"));
    }
    LocalStoreRecords again(path);
    again.Load();
    ASSERT_EQ(again.transactions().size(), 2u);
    EXPECT_TRUE(again.transactions()[0].finished);
    EXPECT_FALSE(again.transactions()[1].finished);
    EXPECT_EQ(again.transactions()[1].type, game::ProductType::NonConsumable);
    EXPECT_EQ(again.NextId(), "LOCAL.000003");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(LocalStoreRecords, UnreadableBooksAreMovedAsideAndTheStoreStartsEmpty) {
    test_support::TempDir dir;
    const std::string path = dir.File("transactions.json");
    for (const char* text : {"not json", R"({"next": 3})", R"({"next": 2, "transactions": [{"id": 1}]})"}) {
        SCOPED_TRACE(text);
        std::ofstream(path) << text;
        engine::Debug::StartCapture();
        LocalStoreRecords books(path);
        books.Load();
        const auto log = engine::Debug::StopCapture();
        EXPECT_TRUE(books.transactions().empty());
        EXPECT_EQ(books.NextId(), "LOCAL.000001");
        EXPECT_FALSE(std::filesystem::exists(path));
        ASSERT_FALSE(log.empty());
        EXPECT_NE(log.back().message.find("unreadable"), std::string::npos);
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            std::filesystem::remove(entry.path());
    }
}

TEST(LocalAttribution, APurchaseIsWrittenWithItsParametersAndVerdictButNotItsReceipt) {
    test_support::TempDir dir;
    platform::LocalAttributionSdk sdk(dir.Path().string());
    const engine::RsaPrivateKey key = *engine::RsaPrivateKey::Generate(2048);
    const std::string data = R"({"orderId":"LOCAL.000001","productId":"coins.one"})";
    const std::string signature = engine::Base64::Encode(*key.SignSha1(data));
    const std::map<std::string, std::string> parameters{
        {"af_content_id", "coins.one"}, {"af_revenue", "0.693"}, {"af_currency", "USD"}};

    struct Verdict : game::IPurchaseValidationReceiver {
        std::vector<bool> seen;
        void OnPurchaseValidated(bool valid, const std::string&) override { seen.push_back(valid); }
    } verdict;
    sdk.ValidateAndReportInAppPurchase(key.PublicKeyBase64Der(), signature, data, "0.693", "USD", parameters,
                                       &verdict);
    sdk.ValidateAndReportInAppPurchase(key.PublicKeyBase64Der(), signature, data + " ", "0.693", "USD",
                                       parameters, &verdict);
    EXPECT_EQ(verdict.seen, (std::vector<bool>{true, false}));

    const std::string text = ReadText(sdk.path());
    std::istringstream lines(text);
    std::string line;
    std::vector<nlohmann::json> entries;
    while (std::getline(lines, line))
        entries.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]["name"], "af_purchase");
    EXPECT_EQ(entries[0]["values"]["af_revenue"], "0.693");
    EXPECT_EQ(entries[0]["validated"], true);
    EXPECT_EQ(entries[1]["validated"], false);
    EXPECT_EQ(text.find(signature), std::string::npos);
    EXPECT_EQ(text.find("orderId"), std::string::npos);
}

}  // namespace
