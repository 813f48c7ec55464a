#include "platform/sdk/LocalPurchasingSdk.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/crypto/Base64.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/sdk/StoreDialog.h"

namespace platform {

using game::PurchaseFailureReason;

namespace {

constexpr size_t kMaxKeyFileBytes = 64 * 1024;

std::optional<engine::RsaPrivateKey> LoadKey(const std::string& path) {
    if (path.empty()) {
        engine::Debug::LogError("Local store: no store.private_key_file is set; purchases are unavailable");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    const std::string pem = text.str();
    std::optional<engine::RsaPrivateKey> key;
    if (in && pem.size() <= kMaxKeyFileBytes) key = engine::RsaPrivateKey::FromPem(pem);
    if (!key)
        engine::Debug::LogError(
            fmt::format("Local store: {} holds no RSA private key; purchases are unavailable", path));
    return key;
}

long long NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

LocalPurchasingSdk::LocalPurchasingSdk(LocalStoreOptions options)
    : options_(std::move(options)), key_(LoadKey(options_.privateKeyFile)), records_(options_.recordsPath) {
    records_.Load();
}

LocalPurchasingSdk::~LocalPurchasingSdk() {
    for (engine::Disposable& d : pending_)
        d.Dispose();
    if (StoreDialog* dialog = dialog_.Get()) dialog->Abandon();
}

void LocalPurchasingSdk::After(float seconds, std::function<void()> fn) {
    if (!engine::Engine::HasCurrent()) return;
    std::erase_if(pending_, [](const engine::Disposable& d) { return !d.active(); });
    pending_.push_back(engine::Timer::After(seconds, std::move(fn)));
}

StoreDialog* LocalPurchasingSdk::dialog() const {
    return dialog_.Get();
}

// ---------------------------------------------------------------- start-up

void LocalPurchasingSdk::Initialize(game::IStoreListener* listener,
                                    const game::PurchasingConfiguration& configuration) {
    if (initializing_ || initialized_) return;
    listener_ = listener;
    initializing_ = true;
    products_.clear();
    for (const game::CatalogueProduct& wanted : configuration.products()) {
        auto local = wanted.storeIds.find("LocalStore");
        const std::string storeId = local != wanted.storeIds.end() ? local->second : wanted.id;
        auto known = options_.catalogue.find(storeId);
        if (known == options_.catalogue.end()) {
            engine::Debug::LogWarning(
                fmt::format("Local store: product \"{}\" is not in store.catalogue", storeId));
            continue;
        }
        auto product = std::make_unique<game::Product>();
        product->definition = {wanted.id, storeId, wanted.type, true};
        product->metadata = known->second;
        product->availableToPurchase = true;
        products_.push_back(std::move(product));
    }
    After(options_.instant ? 0.f : options_.latency, [this] {
        initializing_ = false;
        if (!listener_) return;
        if (!key_) {
            listener_->OnInitializeFailed(game::InitializationFailureReason::PurchasingUnavailable);
            return;
        }
        if (products_.empty()) {
            listener_->OnInitializeFailed(game::InitializationFailureReason::NoProductsAvailable);
            return;
        }
        initialized_ = true;
        listener_->OnInitialized(this, this);
        // Paid for but never finished, as after a crash: the game hears of it again.
        std::vector<LocalStoreRecords::Transaction> unfinished;
        for (const LocalStoreRecords::Transaction& t : records_.transactions())
            if (!t.finished) unfinished.push_back(t);
        for (const LocalStoreRecords::Transaction& t : unfinished)
            Deliver(t);
    });
}

void LocalPurchasingSdk::Shutdown(game::IStoreListener* listener) {
    if (listener != listener_) return;
    listener_ = nullptr;
    if (StoreDialog* dialog = dialog_.Get()) dialog->Abandon();
    dialog_.Reset();
    purchasing_ = false;
}

// ---------------------------------------------------------------- products

std::vector<const game::Product*> LocalPurchasingSdk::All() const {
    std::vector<const game::Product*> all;
    for (const auto& p : products_)
        all.push_back(p.get());
    return all;
}

const game::Product* LocalPurchasingSdk::WithID(const std::string& id) const {
    for (const auto& p : products_)
        if (p->definition.id == id) return p.get();
    return nullptr;
}

const game::Product* LocalPurchasingSdk::WithStoreSpecificID(const std::string& storeSpecificId) const {
    for (const auto& p : products_)
        if (p->definition.storeSpecificId == storeSpecificId) return p.get();
    return nullptr;
}

game::Product* LocalPurchasingSdk::Find(const std::string& storeSpecificId) {
    for (const auto& p : products_)
        if (p->definition.storeSpecificId == storeSpecificId) return p.get();
    return nullptr;
}

// ---------------------------------------------------------------- purchases

void LocalPurchasingSdk::InitiatePurchase(const game::Product& product,
                                          const std::string& /*developerPayload*/) {
    const std::string storeId = product.definition.storeSpecificId;
    const game::Product* known = Find(storeId);
    if (!initialized_ || !known) {
        Fail(storeId, PurchaseFailureReason::ProductUnavailable, 4, "The store does not sell this product");
        return;
    }
    if (purchasing_) {
        Fail(storeId, PurchaseFailureReason::ExistingPurchasePending, kErrorPending,
             "Another purchase is open");
        return;
    }
    purchasing_ = true;
    if (options_.instant) {
        After(0.f, [this, storeId] { Pay(storeId); });
        return;
    }
    StoreDialog* dialog =
        StoreDialog::Open({known->metadata.localizedTitle, known->metadata.localizedDescription,
                           known->metadata.localizedPriceString});
    dialog_ = dialog;
    dialog->onAnswer = [this, storeId](bool bought) {
        dialog_.Reset();
        if (bought)
            Pay(storeId);
        else
            Fail(storeId, PurchaseFailureReason::UserCancelled, kErrorCancelled,
                 "The player cancelled the purchase");
    };
}

void LocalPurchasingSdk::Fail(const std::string& storeSpecificId, PurchaseFailureReason reason, int code,
                              const std::string& message) {
    if (reason != PurchaseFailureReason::ExistingPurchasePending) purchasing_ = false;
    After(0.f, [this, storeSpecificId, reason, code, message] {
        lastErrorCode_ = code;
        lastFailure_ = {storeSpecificId, reason, message};
        game::Product product;
        if (const game::Product* known = Find(storeSpecificId))
            product = *known;
        else
            product.definition.id = product.definition.storeSpecificId = storeSpecificId;
        if (listener_) listener_->OnPurchaseFailed(product, reason);
    });
}

std::optional<std::string> LocalPurchasingSdk::MakeReceipt(const std::string& transactionId,
                                                           const std::string& storeSpecificId) {
    nlohmann::ordered_json data;
    data["orderId"] = transactionId;
    data["packageName"] = options_.packageName;
    data["productId"] = storeSpecificId;
    data["purchaseTime"] = NowMs();
    data["purchaseState"] = 0;
    data["purchaseToken"] = engine::Base64::Encode(transactionId + ":" + storeSpecificId);
    const std::string json = data.dump();
    const std::optional<std::string> signature = key_ ? key_->SignSha1(json) : std::nullopt;
    if (!signature) return std::nullopt;
    nlohmann::ordered_json payload;
    payload["json"] = json;
    payload["signature"] = engine::Base64::Encode(*signature);
    nlohmann::ordered_json receipt;
    receipt["Store"] = "LocalStore";
    receipt["TransactionID"] = transactionId;
    receipt["Payload"] = payload.dump();
    return receipt.dump();
}

void LocalPurchasingSdk::Pay(const std::string& storeSpecificId) {
    purchasing_ = false;
    const game::Product* product = Find(storeSpecificId);
    if (!product) return;
    LocalStoreRecords::Transaction transaction;
    // The counter is kept in the save as well, beside the game's ledger: books lost or damaged
    // start again where the save says, so no id the ledger holds is handed out twice.
    records_.SkipTo(engine::PlayerPrefs::GetInt(kSavedCounterKey, 1));
    transaction.id = records_.NextId();
    engine::PlayerPrefs::SetInt(kSavedCounterKey, int(std::min<long>(records_.next() + 1, INT_MAX)));
    transaction.productId = storeSpecificId;
    transaction.type = product->definition.type;
    std::optional<std::string> receipt = MakeReceipt(transaction.id, storeSpecificId);
    if (!receipt) {
        Fail(storeSpecificId, PurchaseFailureReason::Unknown, kErrorBooks,
             "The store could not sign the purchase");
        return;
    }
    transaction.receipt = std::move(*receipt);
    // Booked before the game hears of it: a crash from here on leaves a purchase to deliver again.
    if (!records_.Add(transaction)) {
        Fail(storeSpecificId, PurchaseFailureReason::Unknown, kErrorBooks,
             "The store could not book the payment");
        return;
    }
    if (onPaymentBooked) onPaymentBooked(transaction.id);
    Deliver(transaction);
}

void LocalPurchasingSdk::Deliver(const LocalStoreRecords::Transaction& transaction) {
    if (!listener_) return;
    game::Product* product = Find(transaction.productId);
    game::PurchaseEventArgs e;
    if (product) {
        e.purchasedProduct = *product;
    } else {
        // Bought before, no longer in the configuration: delivered all the same.
        e.purchasedProduct.definition = {transaction.productId, transaction.productId, transaction.type,
                                         true};
    }
    e.purchasedProduct.transactionID = transaction.id;
    e.purchasedProduct.receipt = transaction.receipt;
    if (product) {
        product->transactionID = transaction.id;
        product->receipt = transaction.receipt;
    }
    if (listener_->ProcessPurchase(e) == game::PurchaseProcessingResult::Complete)
        records_.Finish(transaction.id);
}

void LocalPurchasingSdk::ConfirmPendingPurchase(const game::Product& product) {
    if (!product.transactionID.empty()) records_.Finish(product.transactionID);
}

void LocalPurchasingSdk::RestoreTransactions(std::function<void(bool success)> done) {
    if (!initialized_) {
        if (done) done(false);
        return;
    }
    After(options_.instant ? 0.f : options_.latency, [this, done = std::move(done)] {
        std::vector<LocalStoreRecords::Transaction> owned;
        for (const LocalStoreRecords::Transaction& t : records_.transactions())
            if (t.type != game::ProductType::Consumable) owned.push_back(t);
        for (const LocalStoreRecords::Transaction& t : owned)
            Deliver(t);
        if (done) done(true);
    });
}

}  // namespace platform
