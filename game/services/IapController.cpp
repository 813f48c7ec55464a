/*
 * Carries a purchase from the button to the saved gift. Awake registers the products and
 * OnInitialized delivers the controller, without which PurchaseProduct refuses to start. The store
 * answers through ProcessPurchase or OnPurchaseFailed, and both lift the in-progress flag. A
 * delivery passes the receipt check, then the ledger, which changes the save, and only then the
 * display, the listener and the attribution report. Returning Pending makes the store deliver
 * again, Complete ends the matter, so each exit of ProcessPurchase has to choose between them with
 * care.
 */
#include "game/services/IapController.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/assets/DataAssets.h"
#include "engine/assets/Settings.h"
#include "engine/core/Debug.h"
#include "engine/core/ReferenceCheck.h"
#include "engine/core/Saturating.h"
#include "engine/ui/Button.h"
#include "game/common/SoundManager.h"
#include "game/flow/PlayerDataManager.h"
#include "game/flow/TypeEquipment.h"
#include "game/services/AdManager.h"
#include "game/services/PurchaseLedger.h"
#include "game/services/PurchaseReport.h"
#include "game/services/ReceiptValidator.h"
#include "game/ui/UiController.h"
#include "game/ui/UiMainLobby.h"
#include "platform/sdk/api/PlatformSdks.h"

namespace game {
namespace {

using engine::Debug;

#if defined(__ANDROID__)
constexpr bool kRunsOnAndroid = true;
#else
constexpr bool kRunsOnAndroid = false;
#endif

// Store-given text in a log line or the report: bounded, and nothing a terminal would act on.
std::string Printable(const std::string& text) {
    // Works on bytes: at most 100 are kept, and each one outside 0x20 to 0x7e becomes a question
    // mark, so a two-byte UTF-8 letter shows as two marks.
    std::string out;
    for (char c : text.substr(0, 100))
        out += (c >= 0x20 && c < 0x7f) ? c : '?';
    return out;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// ReceiptValidator, and unique_ptr needs the complete type to delete it.
IapController::IapController() = default;
IapController::~IapController() = default;

// ---------------------------------------------------------------- start-up

void IapController::Awake() {
    if (!data) data = engine::DataAssets::Get<DataShopIap>("DataShopIap");
    if (productList.empty()) productList = InAppProduct::FromSettings();
    if (lincenseKey.empty()) lincenseKey = engine::Settings::GetString("store.public_key");

    // Gives each pack a blank price entry up front, so a lookup finds one even before the store
    // has answered or when it never does.
    for (int i = 0; i < kIdPackCount; ++i)
        DictInfoPricePack_[IdPack(i)] = InfoPrice{};

    sdk_ = PlatformSdks::Purchasing();
    if (!sdk_) {
        Debug::LogWarning("Purchasing: no purchasing service; the game goes on without purchases");
        return;
    }
    PurchasingConfiguration builder;
    for (const CatalogueProduct& product : sdk_->DefaultCatalogue())
        if (!product.id.empty()) builder.AddProduct(product.id, product.type, product.storeIds);
    // Our own products use the same id in both stores; PackOf relies on this when it compares a
    // store's id with productId.
    for (const InAppProduct& product : productList)
        builder.AddProduct(product.productId, product.productType,
                           {{"GooglePlay", product.productId}, {"MacAppStore", product.productId}});

    const AppStore store = sdk_->CurrentStore();
    // Off Android both flags stay false, and StoreExtension then chooses between Microsoft and
    // Apple.
    m_IsGooglePlayStoreSelected = kRunsOnAndroid && store == AppStore::GooglePlay;
    m_IsSamsungAppsStoreSelected = kRunsOnAndroid && store == AppStore::SamsungApps;
    // Comes after the store flags are set, because OnInitialized reads them through StoreExtension
    // to pick the extension.
    sdk_->Initialize(this, builder);
}

void IapController::OnDestroy() {
    // Only a service still installed is still alive to be told.
    if (sdk_ && sdk_ == PlatformSdks::Purchasing()) sdk_->Shutdown(this);
    // These pointers are borrowed from the SDK, so they are cleared and not deleted. A null
    // controller also makes IsInitialized false and stops PurchaseProduct.
    sdk_ = nullptr;
    m_Controller = nullptr;
    m_Extensions = nullptr;
}

void IapController::OnInitialized(IStoreController* controller, IExtensionProvider* extensions) {
    // The store that initialises us is the one installed now: one started again under a live
    // controller replaces the one it kept, which may be gone.
    sdk_ = PlatformSdks::Purchasing();
    m_Controller = controller;
    m_Extensions = extensions;
    if (IStoreExtension* extension = StoreExtension())
        extension->RegisterPurchaseDeferredListener([this](const Product& product) { OnDeferred(product); });
    // The index serves as both product position and pack value, hence the two limits: with ten
    // products only the first eight get prices, with three the packs 3 to 7 keep their blank
    // entry.
    for (size_t i = 0; i < productList.size() && i < size_t(kIdPackCount); ++i) {
        if (!m_Controller) {
            Debug::LogError("storeController nullll ");
            return;
        }
        const Product* product = m_Controller->WithID(productList[i].productId);
        if (!product) {
            Debug::LogError("product null");
            // One product unknown to the store leaves its own price blank and does not hold up the
            // rest.
            continue;
        }
        DictInfoPricePack_[IdPack(i)].Metadata = product->metadata;
    }
}

void IapController::OnInitializeFailed(InitializationFailureReason reason) {
    Debug::LogWarning("Billing failed to initialize!");
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            Debug::LogWarning("Billing disabled!");
            break;
        case InitializationFailureReason::NoProductsAvailable:
            Debug::LogWarning("No products available for purchase!");
            break;
        case InitializationFailureReason::AppNotKnown:
            Debug::LogError("Is your App correctly uploaded on the relevant publisher console?");
            break;
    }
}

// ---------------------------------------------------------------- buying

void IapController::PurchaseProduct(int id) {
    // One purchase runs at a time; the flag falls again in ProcessPurchase or OnPurchaseFailed.
    if (m_PurchaseInProgress) {
        Debug::Log("Please wait, purchase in progress");
        return;
    }
    if (!m_Controller) {
        Debug::LogError("Purchasing is not initialized");
        return;
    }
    // The player would pay for a delivery the game has to refuse.
    if (!CanVerifyReceipts()) {
        Debug::LogError(
            "Purchasing: store.public_key cannot verify the store's receipts; no purchase starts");
        return;
    }
    // The id is an index into productList, so with eight products 0 to 7 pass.
    if (id < 0 || size_t(id) >= productList.size()) {
        Debug::LogError(fmt::format("No product has id {}", id));
        return;
    }
    const std::string& productId = productList[size_t(id)].productId;
    const Product* product = m_Controller->WithID(productId);
    if (!product) {
        Debug::LogError("No product has id " + productId);
        return;
    }
    // Raised before the call because the store may answer inside it. Raised afterwards, it would
    // overwrite the answer's reset and block every later purchase.
    m_PurchaseInProgress = true;
    m_Controller->InitiatePurchase(*product, "");
}

PurchaseProcessingResult IapController::ProcessPurchase(const PurchaseEventArgs& e) {
    // Lowered first, so that none of the returns below can leave buying blocked.
    m_PurchaseInProgress = false;
    const Product& product = e.purchasedProduct;
    const std::string& storeId = product.definition.storeSpecificId;
    const IdPack pack = PackOf(storeId);
    // The entry starts as not granted, and the early exits record it unchanged.
    PurchaseReport::Entry entry{std::string(IdPackName(pack)), Printable(product.transactionID), false};

    // Nothing is granted on a receipt the store's key did not sign for this very purchase.
    const ReceiptCheck check = Validator().Check(product.receipt, storeId, product.transactionID);
    // Noted before the test below: once this key has verified a receipt, a later signature failure
    // is put down to that receipt and no longer to the setting.
    if (check.valid) keyProven_ = true;
    // With an unproven key, a refused signature leaves the purchase Pending and stops new ones
    // through CanVerifyReceipts. With a proven key the same refusal falls through to the next
    // branch and is completed without a gift.
    if (!check.valid && check.keyRefused && !keyProven_) {
        // Until this key has verified one of the store's receipts the fault may be our own setting:
        // the player has paid, so the store keeps the purchase and delivers it again.
        keyFailed_ = true;
        Debug::LogError(
            fmt::format("Purchase of \"{}\" cannot be verified ({}); it stays pending until "
                        "store.public_key verifies the store's receipts",
                        Printable(storeId), check.reason));
        PurchaseReport::Record(entry);
        return PurchaseProcessingResult::Pending;
    }
    // The refusal is final here: Complete tells the store not to deliver this purchase again.
    if (!check.valid) {
        Debug::LogError(fmt::format("Purchase of \"{}\" refused: {}", Printable(storeId), check.reason));
        PurchaseReport::Record(entry);
        return PurchaseProcessingResult::Complete;
    }
    // The same order can arrive twice, for instance when the game stopped after saving but before
    // the store learned of it. Complete is the right answer then, since the gifts are already in
    // the save.
    if (PurchaseLedger::IsGranted(check.orderId)) {
        Debug::Log(fmt::format("Purchase {} was granted before; nothing more is given", check.orderId));
        PurchaseReport::Record(entry);
        return PurchaseProcessingResult::Complete;
    }
    const std::vector<DataElementGift> gifts = GiftsOf(pack);
    // The gifts change the save inside the ledger's callback, so they stand or fall with the
    // record of this order. Applied outside it, a failed save and the delivery that follows could
    // give them twice.
    if (!PurchaseLedger::Grant(check.orderId, [this, &gifts] {
            for (const DataElementGift& gift : gifts)
                SaveRewardPurchase(gift, "iap");
        })) {
        // The store keeps the purchase and delivers it again, at the latest on the next start.
        Debug::LogError(fmt::format("Purchase {} could not be saved; it stays pending", check.orderId));
        PurchaseReport::Record(entry);
        return PurchaseProcessingResult::Pending;
    }
    // What the player sees follows from the committed save only.
    if (pack != IdPack::NONE) SetItemBuySuccessed(pack);
    // A verified receipt for a product outside the list maps to NONE: it is completed, but
    // reported as not granted, with no display and no event.
    entry.granted = pack != IdPack::NONE;
    if (pack != IdPack::NONE && EventPurchaseSuccess) {
        // Called through a copy, so a listener that replaces or clears EventPurchaseSuccess does
        // not destroy the function while it is running.
        std::function<void(IdPack, bool)> listener = EventPurchaseSuccess;
        listener(pack, true);
    }
    // The controller's own product is preferred for price and currency; the delivered one stands
    // in when the controller is gone or does not know the id.
    const Product* known = m_Controller ? m_Controller->WithStoreSpecificID(storeId) : nullptr;
    const Product& reported = known ? *known : product;
    // A price of 0.99 is reported as 0.99 * 0.7 = 0.693. The receipt is taken from the delivered
    // product if the controller's copy has none.
    LogTracking(float(reported.metadata.localizedPrice * kRevenueShare), reported.metadata.isoCurrencyCode,
                reported.hasReceipt() ? reported : product);
    PurchaseReport::Record(entry);
    return PurchaseProcessingResult::Complete;
}

void IapController::SetItemBuySuccessed(IdPack pack) {
    Debug::Log("buy Success iap");
    // Goes through the gift list a second time, now for display; the balances were already changed
    // by SaveRewardPurchase.
    for (const DataElementGift& gift : GiftsOf(pack))
        SetRewardPurchase(gift, "iap");
}

// The save's part of a gift, inside the ledger's group of changes.
void IapController::SaveRewardPurchase(const DataElementGift& reward, const std::string& /*analytic*/) {
    PlayerDataManager* store = services->store.Get();
    if (!store) {
        Debug::LogError("IapController: no player data; the pack's gift is lost");
        return;
    }
    switch (reward.type) {
        case TypeGift::GOLD:
            // The addition stops at the type's limit, so a balance close to it cannot wrap round
            // to a negative one.
            store->SetGold(engine::SaturatingAdd(store->GetGold(), reward.amount));
            break;
        case TypeGift::REMOVE_ADS:
            store->SetNoAds();
            break;
        case TypeGift::PET:
            store->SaveUnlockSkin(TypeEquipment::PET, kPetOfPacks);
            break;
        // Listed by name and not under a default, so a compiler's switch warning can point here
        // when a new kind is added.
        case TypeGift::MINI_CEW:
        case TypeGift::X5_GOLD:
        case TypeGift::HAT:
        case TypeGift::SKIN:
            break;
    }
}

void IapController::SetRewardPurchase(const DataElementGift& reward, const std::string& /*analytic*/) {
    PlayerDataManager* store = services->store.Get();
    if (reward.type == TypeGift::GOLD) {
        if (store && store->actionUITop) store->actionUITop(TypeItem::Coin);
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundReward();
    } else if (reward.type == TypeGift::REMOVE_ADS && store && store->IsNoAds()) {
        // Reached only when the save itself reports no ads, so the button and banner follow the
        // stored state and not the gift. The lobby may not exist at this moment, hence the null
        // checks.
        UiController* ui = services->ui.Get();
        if (UiMainLobby* lobby = ui ? ui->UiMainLobby.Get() : nullptr)
            if (engine::Button* noAds = lobby->BtnNoAds()) noAds->interactable = false;
        if (AdManager::Instance) AdManager::Instance->HideBanner(1);
    } else if (reward.type == TypeGift::PET && store) {
        store->DressRunner();
    }
    // The other kinds give nothing.
}

void IapController::LogTracking(float price, const std::string& currency, const Product& product) {
    const std::string revenue = RevenueText(price);
    const std::map<std::string, std::string> parameters{
        {"af_content_id", product.definition.id}, {"af_revenue", revenue}, {"af_currency", currency}};
    std::string why;
    // A receipt that does not parse costs only the attribution report; by now the gifts are saved.
    const std::optional<ReceiptParts> parts = ReceiptValidator::Parse(product.receipt, &why);
    if (!parts) {
        Debug::LogWarning("Purchase not reported for attribution: " + why);
        return;
    }
    IAttributionSdk* attribution = PlatformSdks::Attribution();
    if (!attribution) {
        Debug::LogWarning("Purchase not reported: no attribution service");
        return;
    }
    // Passing this makes the controller the receiver, so the verdict comes back in
    // OnPurchaseValidated.
    attribution->ValidateAndReportInAppPurchase(lincenseKey, parts->signature, parts->purchaseData, revenue,
                                                currency, parameters, this);
}

void IapController::OnPurchaseValidated(bool valid, const std::string& message) {
    // The verdict goes to the log alone. Whether gifts are given was settled in ProcessPurchase by
    // the local receipt check.
    if (valid)
        Debug::Log("Purchase validated for attribution");
    else
        Debug::LogWarning("Purchase validation for attribution failed: " + message);
}

void IapController::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    Debug::LogWarning(fmt::format("Purchase failed: {}", product.definition.id));
    Debug::LogWarning(PurchaseFailureReasonName(reason));
    // The extensions are null until OnInitialized has run, and the error code is then logged as 0.
    ITransactionHistoryExtension* history = m_Extensions ? m_Extensions->TransactionHistory() : nullptr;
    Debug::LogWarning(fmt::format("Store specific error code: {}",
                                  history ? history->GetLastStoreSpecificPurchaseErrorCode() : 0));
    if (history)
        if (PurchaseFailureDescription description = history->GetLastPurchaseFailureDescription();
            !description.message.empty())
            Debug::LogWarning("Purchase failure description message: " + description.message);
    m_PurchaseInProgress = false;
}

// ---------------------------------------------------------------- restore, deferred

void IapController::RestoreButtonClick() {
    IStoreExtension* extension = StoreExtension();
    if (!extension) {
        Debug::LogError("Purchasing is not initialized");
        return;
    }
    // The flag tells only how the request went and is merely logged. Restored purchases are
    // granted through ProcessPurchase, where the ledger stops repeats.
    extension->RestoreTransactions([](bool success) {
        Debug::Log(fmt::format("Transactions restored.{}", success ? "True" : "False"));
    });
}

void IapController::OnDeferred(const Product& product) {
    // Nothing is granted for a deferred purchase; gifts wait for a delivery to ProcessPurchase.
    Debug::Log("Purchase deferred: " + product.definition.id);
}

// ---------------------------------------------------------------- helpers

IStoreExtension* IapController::StoreExtension() const {
    if (!m_Extensions) return nullptr;
    // The order matters: Samsung and Windows are tested first, and whatever is not Google Play
    // after that is treated as Apple.
    if (m_IsSamsungAppsStoreSelected) return m_Extensions->Samsung();
    if (sdk_ && sdk_->CurrentStore() == AppStore::WindowsStore) return m_Extensions->Microsoft();
    return m_IsGooglePlayStoreSelected ? m_Extensions->GooglePlay() : m_Extensions->Apple();
}

bool IapController::CanVerifyReceipts() {
    // Validator() has to run before keyFailed_ is read, because it clears the flag when the key
    // has changed.
    return Validator().HasKey() && !keyFailed_;
}

std::vector<DataElementGift> IapController::GiftsOf(IdPack pack) const {
    if (!data) return {};
    auto it = data->dictInfoPackage.find(pack);
    return it != data->dictInfoPackage.end() ? it->second.listRewardPack : std::vector<DataElementGift>{};
}

const ReceiptValidator& IapController::Validator() {
    // The key is a public field and can change after creation, so it is compared on each call and
    // the validator rebuilt when it differs.
    if (!validator_ || validatorKey_ != lincenseKey) {
        validator_ =
            std::make_unique<ReceiptValidator>(lincenseKey, engine::Settings::GetString("app.package_id"));
        validatorKey_ = lincenseKey;
        // Both verdicts belong to one key; a new key starts unproven and may sell again.
        keyProven_ = keyFailed_ = false;
        if (!validator_->HasKey())
            Debug::LogError(
                "Purchasing: store.public_key is not an RSA public key; no purchase can be granted");
    }
    return *validator_;
}

IdPack IapController::PackOf(const std::string& storeSpecificId) const {
    for (size_t i = 0; i < productList.size() && i < size_t(kIdPackCount); ++i)
        if (productList[i].productId == storeSpecificId) return IdPack(i);
    return IdPack::NONE;
}

std::string IapController::RevenueText(double revenue) {
    // Rounds to six decimals: 0.693 held as a float reads back as about 0.6930000186, times 1e6
    // rounds to 693000, and dividing gives 0.693 again.
    return fmt::format("{}", std::round(revenue * 1e6) / 1e6);
}

}  // namespace game
