// What a delivered purchase costs the game before anything is granted: the receipt's nested JSON,
// the SHA1withRSA check against the store's 2048-bit public key, and the signed data's fields.
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/crypto/Base64.h"
#include "engine/crypto/RsaKeys.h"
#include "game/services/ReceiptValidator.h"

namespace {

struct Fixture {
    engine::RsaPrivateKey key = *engine::RsaPrivateKey::Generate(2048);
    std::string receipt;
    Fixture() {
        const std::string data = nlohmann::json{
            {"orderId", "LOCAL.000001"},
            {"packageName", "com.example.morphlet"},
            {"productId", "com.example.morphlet.coins.one"},
            {"purchaseTime", 1798600894565},
            {"purchaseState", 0},
            {"purchaseToken",
             "TE9DQUwuMDAwMDAx"}}.dump();
        const std::string payload =
            nlohmann::json{{"json", data}, {"signature", engine::Base64::Encode(*key.SignSha1(data))}}.dump();
        receipt =
            nlohmann::json{{"Store", "LocalStore"}, {"TransactionID", "LOCAL.000001"}, {"Payload", payload}}
                .dump();
    }
};

const Fixture& Shared() {
    static const Fixture fixture;
    return fixture;
}

void BM_VerifyReceipt(benchmark::State& state) {
    const Fixture& f = Shared();
    const game::ReceiptValidator validator(f.key.PublicKeyBase64Der(), "com.example.morphlet");
    for (auto _ : state) {
        game::ReceiptCheck check =
            validator.Check(f.receipt, "com.example.morphlet.coins.one", "LOCAL.000001");
        if (!check.valid) state.SkipWithError("a genuine receipt was refused");
        benchmark::DoNotOptimize(check);
    }
}
BENCHMARK(BM_VerifyReceipt)->Unit(benchmark::kMicrosecond);

// The same with the public key parsed each time, as a controller made anew per purchase would.
void BM_VerifyReceiptWithKeyParse(benchmark::State& state) {
    const Fixture& f = Shared();
    const std::string key = f.key.PublicKeyBase64Der();
    for (auto _ : state) {
        const game::ReceiptValidator validator(key, "com.example.morphlet");
        benchmark::DoNotOptimize(
            validator.Check(f.receipt, "com.example.morphlet.coins.one", "LOCAL.000001"));
    }
}
BENCHMARK(BM_VerifyReceiptWithKeyParse)->Unit(benchmark::kMicrosecond);

}  // namespace
