#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/api/PurchasingTypes.h"

namespace game {

// The store once it is ready: its products and purchases.
class IStoreController {
public:
    virtual ~IStoreController() = default;
    virtual std::vector<const Product*> All() const = 0;
    virtual const Product* WithID(const std::string& id) const = 0;
    virtual const Product* WithStoreSpecificID(const std::string& storeSpecificId) const = 0;
    // Opens the store's purchase; the answer comes through the listener.
    virtual void InitiatePurchase(const Product& product, const std::string& developerPayload) = 0;
    // Finishes a purchase the listener answered Pending for.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

// What one store adds: giving back earlier purchases, and purchases waiting for someone's approval.
class IStoreExtension {
public:
    virtual ~IStoreExtension() = default;
    // Earlier purchases arrive again through the listener's ProcessPurchase; `done` says whether the
    // store could be asked.
    virtual void RestoreTransactions(std::function<void(bool success)> done) = 0;
    virtual void RegisterPurchaseDeferredListener(std::function<void(const Product&)> listener) = 0;
};

// Why the last purchase failed, as the store tells it.
class ITransactionHistoryExtension {
public:
    virtual ~ITransactionHistoryExtension() = default;
    virtual int GetLastStoreSpecificPurchaseErrorCode() const = 0;
    // Empty message when the store gave none.
    virtual PurchaseFailureDescription GetLastPurchaseFailureDescription() const = 0;
};

class IExtensionProvider {
public:
    virtual ~IExtensionProvider() = default;
    virtual IStoreExtension* Apple() = 0;
    virtual IStoreExtension* GooglePlay() = 0;
    virtual IStoreExtension* Samsung() = 0;
    virtual IStoreExtension* Microsoft() = 0;
    virtual ITransactionHistoryExtension* TransactionHistory() = 0;
};

// The game's side of the purchasing service. Every call comes on the main thread.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(IStoreController* controller, IExtensionProvider* extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    // A purchase paid for, also one delivered again after a restore or a restart.
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& e) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

// The platform's in-app purchasing service.
class IPurchasingSdk {
public:
    virtual ~IPurchasingSdk() = default;
    virtual AppStore CurrentStore() const = 0;
    // The products the service knows by itself, before the game adds its own.
    virtual std::vector<CatalogueProduct> DefaultCatalogue() const = 0;
    // The listener must outlive the service or be unregistered with Shutdown.
    virtual void Initialize(IStoreListener* listener, const PurchasingConfiguration& configuration) = 0;
    // Forgets the listener: nothing more is delivered to it.
    virtual void Shutdown(IStoreListener* listener) = 0;
};

}  // namespace game
