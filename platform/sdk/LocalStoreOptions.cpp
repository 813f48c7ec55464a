#include "platform/sdk/LocalStoreOptions.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>

#include "engine/assets/DataAssets.h"
#include "engine/assets/Settings.h"
#include "engine/core/Debug.h"

namespace platform {
namespace {

bool IsCurrencyCode(const std::string& code) {
    if (code.size() != 3) return false;
    for (char c : code)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

// "$0.99", "0,99 €", or the amount and its code for other currencies.
std::string PriceText(double price, const std::string& currency) {
    if (currency == "USD") return fmt::format("${:.2f}", price);
    if (currency == "GBP") return fmt::format("\u00a3{:.2f}", price);
    std::string amount = fmt::format("{:.2f}", price);
    if (currency == "EUR") {
        for (char& c : amount)
            if (c == '.') c = ',';
        return amount + " \u20ac";
    }
    return amount + " " + currency;
}

}  // namespace

LocalStoreOptions LocalStoreOptions::FromSettings(const std::string& dataDir) {
    LocalStoreOptions o;
    o.instant = engine::Settings::GetBool("store.instant", o.instant);
    const double latency = engine::Settings::GetNumber("store.latency_s", o.latency);
    if (latency >= 0.0 && latency <= 60.0)
        o.latency = float(latency);
    else
        engine::Debug::LogWarning(
            fmt::format("Local store: store.latency_s = {} is outside 0..60; using {}", latency, o.latency));
    o.packageName = engine::Settings::GetString("app.package_id");
    o.recordsPath = (std::filesystem::path(dataDir) / "local-store" / "transactions.json").string();
    std::string keyFile = engine::Settings::GetString("store.private_key_file");
    if (!keyFile.empty() && std::filesystem::path(keyFile).is_relative())
        keyFile = (std::filesystem::path(engine::DataAssets::contentDir()) / keyFile).string();
    o.privateKeyFile = keyFile;

    const nlohmann::json catalogue = engine::Settings::GetJson("store.catalogue");
    if (!catalogue.is_null() && !catalogue.is_object())
        engine::Debug::LogWarning("Local store: store.catalogue should be an object by product id");
    if (!catalogue.is_object()) return o;
    for (const auto& [id, entry] : catalogue.items()) {
        const double price = entry.is_object() && entry.contains("price") && entry["price"].is_number()
                                 ? entry["price"].get<double>()
                                 : -1.0;
        const std::string currency = entry.is_object() ? entry.value("currency", "") : "";
        if (!(price >= 0.0 && price < 1e6) || !IsCurrencyCode(currency)) {
            engine::Debug::LogWarning(
                fmt::format("Local store: store.catalogue entry \"{}\" needs a price and a three-letter "
                            "currency; left out",
                            id));
            continue;
        }
        game::ProductMetadata m;
        m.localizedPrice = std::round(price * 100.0) / 100.0;
        m.isoCurrencyCode = currency;
        m.localizedTitle = entry.value("title", id);
        m.localizedDescription = entry.value("description", "");
        m.localizedPriceString = entry.value("price_text", PriceText(m.localizedPrice, currency));
        o.catalogue[id] = std::move(m);
    }
    return o;
}

}  // namespace platform
