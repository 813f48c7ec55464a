#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "ScreenLoopSupport.h"
#include "engine/assets/Settings.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/RsaKeys.h"
#include "game/services/IapController.h"
#include "game/services/PurchaseReport.h"
#include "game/ui/ShopIAP.h"
#include "platform/sdk/LocalPurchasingSdk.h"

namespace game_test {

// A key pair made once per test program: generating one takes a good part of a second.
inline const engine::RsaPrivateKey& TestStoreKey() {
    static const engine::RsaPrivateKey key = *engine::RsaPrivateKey::Generate(2048);
    return key;
}
inline const engine::RsaPrivateKey& OtherStoreKey() {
    static const engine::RsaPrivateKey key = *engine::RsaPrivateKey::Generate(2048);
    return key;
}

constexpr const char* kPackage = "com.example.test";
inline std::string ProductIdOf(game::IdPack pack) {
    std::string name(game::IdPackName(pack));
    for (char& c : name)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return std::string(kPackage) + "." + name;
}

// The store's settings: the public key, a private key file in `dir`, and all eight packs priced
// from 0.99 USD up.
inline void StoreSettings(const std::string& dir, bool instant, float latency = 0.f) {
    std::filesystem::create_directories(dir);
    const std::string keyFile = dir + "/store-private.pem";
    std::ofstream(keyFile) << TestStoreKey().ToPem();
    const double prices[] = {0.99, 2.99, 4.99, 9.99, 19.99, 49.99, 9.99, 2.99};
    nlohmann::json catalogue = nlohmann::json::object();
    for (int i = 0; i < game::kIdPackCount; ++i)
        catalogue[ProductIdOf(game::IdPack(i))] = {{"title", std::string(game::IdPackName(game::IdPack(i)))},
                                                   {"price", prices[i]},
                                                   {"currency", "USD"}};
    engine::Settings::Set("app.package_id", kPackage);
    engine::Settings::Set("store.public_key", TestStoreKey().PublicKeyBase64Der());
    engine::Settings::Set("store.private_key_file", keyFile);
    engine::Settings::Set("store.instant", instant);
    engine::Settings::Set("store.latency_s", latency);
    engine::Settings::Set("store.catalogue", catalogue);
}

// A receipt in the store's nested form, signed by `key`.
inline std::string SignedReceipt(const engine::RsaPrivateKey& key, const std::string& orderId,
                                 const std::string& productId) {
    const std::string data = nlohmann::json{
        {"orderId", orderId},
        {"packageName", kPackage},
        {"productId", productId},
        {"purchaseState", 0}}.dump();
    const std::string payload =
        nlohmann::json{{"json", data}, {"signature", engine::Base64::Encode(*key.SignSha1(data))}}.dump();
    return nlohmann::json{{"Store", "LocalStore"}, {"TransactionID", orderId}, {"Payload", payload}}.dump();
}

// The whole game with the local store on this test's keys.
class PurchaseTest : public ScreenLoopTest {
protected:
    void TearDown() override {
        ScreenLoopTest::TearDown();  // the controller lets go of the store as the engine goes
        store_.reset();
        game::PurchaseReport::Clear();
    }

    void BootWithStore(bool instant, float latency = 0.f) {
        StoreSettings(DataDir(), instant, latency);
        store_ = std::make_unique<platform::LocalPurchasingSdk>(
            platform::LocalStoreOptions::FromSettings(DataDir()));
        game::PlatformSdks::SetPurchasing(store_.get());
        Boot();
    }
    std::string DataDir() const { return dir_.File("data"); }

    // The store as on the game's next start, from its books on disk: it hands the controller what
    // it still owes.
    void RestartStore() {
        auto previous = std::move(store_);
        store_ = std::make_unique<platform::LocalPurchasingSdk>(
            platform::LocalStoreOptions::FromSettings(DataDir()));
        game::PlatformSdks::SetPurchasing(store_.get());
        game::PurchasingConfiguration configuration;
        for (const game::InAppProduct& product : Iap().ProductList())
            configuration.AddProduct(product.productId, product.productType);
        store_->Initialize(&Iap(), configuration);
        Tick(2);
    }

    static game::IapController& Iap() { return *Manager().IapController(); }
    static game::ShopIAP& Shop() { return *Ui().ShopIap.Get(); }
    static game::ElementPackIap& Row(game::IdPack pack) {
        return *Shop().listElementPackIap[size_t(pack)].Get();
    }

    std::unique_ptr<platform::LocalPurchasingSdk> store_;
};

}  // namespace game_test
