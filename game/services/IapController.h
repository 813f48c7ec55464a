#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/data/DataShopIap.h"
#include "game/flow/GameServices.h"
#include "game/services/IdPack.h"
#include "game/services/InAppProduct.h"
#include "game/services/InfoPrice.h"
#include "platform/sdk/api/IAttributionSdk.h"
#include "platform/sdk/api/IPurchasingSdk.h"

namespace game {

class ReceiptValidator;

// Connects the game to the store's purchasing service: keeps the localised prices, starts
// purchases, checks each delivered receipt against the store's public key, grants a bought pack's
// gifts exactly once per transaction, and reports the purchase with its revenue for attribution.
class IapController : public engine::Component, public IStoreListener, public IPurchaseValidationReceiver {
public:
    static constexpr double kRevenueShare = 0.7;  // of the price, what reaches the maker
    static constexpr int kPetOfPacks = 4;         // the pet a PET gift unlocks, whatever its amount

    // Set in the game scene; empty ones are filled from content and settings when created.
    std::shared_ptr<DataShopIap> data;
    std::vector<InAppProduct> productList;
    // The store's public key (Base64 of its DER form, setting store.public_key).
    std::string lincenseKey;
    // Called after a pack has been granted.
    std::function<void(IdPack, bool)> EventPurchaseSuccess;
    ServicesRef services;

    DataShopIap* Data() const { return data.get(); }
    const std::vector<InAppProduct>& ProductList() const { return productList; }
    const std::map<IdPack, InfoPrice>& DictInfoPricePack() const { return DictInfoPricePack_; }
    bool IsInitialized() const { return m_Controller != nullptr; }
    bool PurchaseInProgress() const { return m_PurchaseInProgress; }

    IapController();
    ~IapController() override;

    void Awake() override;
    void CheckReferences(engine::ReferenceCheck& check) const override {
        services.Require(check, "IapController");
    }
    void OnDestroy() override;

    void PurchaseProduct(int id);
    void RestoreButtonClick();
    // Once a pack's gifts are committed to the save: logs the success and shows each gift.
    void SetItemBuySuccessed(IdPack pack);
    // What the player sees of one committed gift: the top bar's gold and the reward sound, the
    // lobby's no-ads button and the banner, the runner wearing the pet.
    void SetRewardPurchase(const DataElementGift& reward, const std::string& analytic);
    // False without a usable store.public_key, or once it has failed the store's receipts before
    // verifying any: then no purchase starts.
    bool CanVerifyReceipts();
    void LogTracking(float price, const std::string& currency, const Product& product);
    void OnDeferred(const Product& product);

    // The purchasing service's listener.
    void OnInitialized(IStoreController* controller, IExtensionProvider* extensions) override;
    void OnInitializeFailed(InitializationFailureReason reason) override;
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& e) override;
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override;

    // The attribution service's verdict on a reported purchase.
    void OnPurchaseValidated(bool valid, const std::string& message) override;

    // "0.693" for 0.99: the revenue as text, without float noise.
    static std::string RevenueText(double revenue);

private:
    IStoreExtension* StoreExtension() const;
    const ReceiptValidator& Validator();
    IdPack PackOf(const std::string& storeSpecificId) const;
    std::vector<DataElementGift> GiftsOf(IdPack pack) const;
    void SaveRewardPurchase(const DataElementGift& reward, const std::string& analytic);

    std::map<IdPack, InfoPrice> DictInfoPricePack_;
    IStoreController* m_Controller = nullptr;
    IExtensionProvider* m_Extensions = nullptr;
    IPurchasingSdk* sdk_ = nullptr;
    bool m_IsGooglePlayStoreSelected = false;
    bool m_IsSamsungAppsStoreSelected = false;
    bool m_PurchaseInProgress = false;
    std::unique_ptr<ReceiptValidator> validator_;
    std::string validatorKey_;
    bool keyProven_ = false;  // the key has verified one of the store's receipts
    bool keyFailed_ = false;  // a receipt failed its signature before the key was proven
};

}  // namespace game
