#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/crypto/RsaKeys.h"
#include "engine/seq/Timer.h"
#include "platform/sdk/LocalStoreOptions.h"
#include "platform/sdk/LocalStoreRecords.h"
#include "platform/sdk/api/IPurchasingSdk.h"

namespace platform {

class StoreDialog;

// A store on this machine in place of the platform's: it sells what its settings catalogue lists,
// asks the player in a store dialog (Cancel is a failed purchase), books every payment before it
// tells the game, and delivers each purchase with a receipt signed SHA1withRSA by its private key.
// A purchase the game has not finished is delivered again on the next start; a restore delivers
// every non-consumable bought before.
class LocalPurchasingSdk : public game::IPurchasingSdk,
                           public game::IStoreController,
                           public game::IExtensionProvider,
                           public game::IStoreExtension,
                           public game::ITransactionHistoryExtension {
public:
    static constexpr int kErrorCancelled = 1;
    static constexpr int kErrorPending = 7;
    static constexpr int kErrorBooks = 6;
    // The save's copy of the next transaction number.
    static constexpr const char* kSavedCounterKey = "LocalStoreNextTransaction";

    explicit LocalPurchasingSdk(LocalStoreOptions options);
    ~LocalPurchasingSdk() override;

    // IPurchasingSdk
    game::AppStore CurrentStore() const override { return game::AppStore::LocalStore; }
    std::vector<game::CatalogueProduct> DefaultCatalogue() const override { return {}; }
    void Initialize(game::IStoreListener* listener,
                    const game::PurchasingConfiguration& configuration) override;
    void Shutdown(game::IStoreListener* listener) override;

    // IStoreController
    std::vector<const game::Product*> All() const override;
    const game::Product* WithID(const std::string& id) const override;
    const game::Product* WithStoreSpecificID(const std::string& storeSpecificId) const override;
    void InitiatePurchase(const game::Product& product, const std::string& developerPayload) override;
    void ConfirmPendingPurchase(const game::Product& product) override;

    // IExtensionProvider: this store answers for every kind.
    game::IStoreExtension* Apple() override { return this; }
    game::IStoreExtension* GooglePlay() override { return this; }
    game::IStoreExtension* Samsung() override { return this; }
    game::IStoreExtension* Microsoft() override { return this; }
    game::ITransactionHistoryExtension* TransactionHistory() override { return this; }

    // IStoreExtension
    void RestoreTransactions(std::function<void(bool success)> done) override;
    void RegisterPurchaseDeferredListener(std::function<void(const game::Product&)> listener) override {
        deferredListener_ = std::move(listener);
    }

    // ITransactionHistoryExtension
    int GetLastStoreSpecificPurchaseErrorCode() const override { return lastErrorCode_; }
    game::PurchaseFailureDescription GetLastPurchaseFailureDescription() const override {
        return lastFailure_;
    }

    // What a player (or a test) can see.
    bool initialized() const { return initialized_; }
    StoreDialog* dialog() const;
    const LocalStoreRecords& records() const { return records_; }
    // Called right after a payment is booked and before the game hears of it (tests).
    std::function<void(const std::string& transactionId)> onPaymentBooked;

private:
    void After(float seconds, std::function<void()> fn);
    game::Product* Find(const std::string& storeSpecificId);
    void Pay(const std::string& storeSpecificId);
    void Fail(const std::string& storeSpecificId, game::PurchaseFailureReason reason, int code,
              const std::string& message);
    // Hands a booked transaction to the game; finishes it when the game says Complete.
    void Deliver(const LocalStoreRecords::Transaction& transaction);
    std::optional<std::string> MakeReceipt(const std::string& transactionId,
                                           const std::string& storeSpecificId);

    LocalStoreOptions options_;
    std::optional<engine::RsaPrivateKey> key_;
    LocalStoreRecords records_;
    game::IStoreListener* listener_ = nullptr;
    bool initializing_ = false;
    bool initialized_ = false;
    bool purchasing_ = false;
    std::vector<std::unique_ptr<game::Product>> products_;
    std::function<void(const game::Product&)> deferredListener_;
    int lastErrorCode_ = 0;
    game::PurchaseFailureDescription lastFailure_;
    engine::Handle<StoreDialog> dialog_;
    std::vector<engine::Disposable> pending_;
};

}  // namespace platform
