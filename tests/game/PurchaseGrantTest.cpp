// A paid purchase is granted once and only from what the save has committed: a save that cannot keep
// the grant, a store key that cannot verify, and store books that were lost.
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PurchaseTestSupport.h"
#include "engine/core/Debug.h"
#include "engine/store/PlayerPrefs.h"
#include "game/services/PurchaseLedger.h"

namespace game_test {
namespace {

using game::IdPack;

bool Logged(const std::vector<engine::LogEntry>& log, const std::string& text,
            engine::LogType type = engine::LogType::Log) {
    for (const engine::LogEntry& e : log)
        if (e.type >= type && e.message.find(text) != std::string::npos) return true;
    return false;
}

// The unfinished transactions of the store's books.
std::vector<std::string> Unfinished(const platform::LocalPurchasingSdk& store) {
    std::vector<std::string> ids;
    for (const auto& t : store.records().transactions())
        if (!t.finished) ids.push_back(t.id);
    return ids;
}

TEST_F(PurchaseTest, AGrantTheSaveCannotKeepShowsNothingAndIsGrantedOnItsNextDelivery) {
    BootWithStore(true);
    int announced = 0;
    const int gold = Gold();
    const size_t bannerCalls = mediation.bannerCalls.size();
    // The save refuses every longer text, as a full disk would: the ledger entry cannot be written.
    sqlite3_limit(engine::PlayerPrefs::Store().Handle(), SQLITE_LIMIT_LENGTH, 10);
    engine::Debug::StartCapture();
    Iap().EventPurchaseSuccess = [&](IdPack, bool) { ++announced; };
    Iap().PurchaseProduct(int(IdPack::NO_ADS_PREMIUM));
    TickSeconds(1.f);
    auto log = engine::Debug::StopCapture();
    sqlite3_limit(engine::PlayerPrefs::Store().Handle(), SQLITE_LIMIT_LENGTH, 1'000'000'000);

    EXPECT_TRUE(Logged(log, "could not be saved; it stays pending", engine::LogType::Error));
    EXPECT_FALSE(Logged(log, "buy Success iap"));
    EXPECT_EQ(Gold(), gold);
    EXPECT_FALSE(Store().IsNoAds());
    EXPECT_FALSE(Store().GetUnlockSkin(game::TypeEquipment::PET, 4));
    EXPECT_EQ(Top().txtGold->text, std::to_string(gold));
    EXPECT_TRUE(Lobby().BtnNoAds()->interactable);
    EXPECT_EQ(mediation.bannerCalls.size(), bannerCalls);
    EXPECT_EQ(announced, 0);
    ASSERT_EQ(Unfinished(*store_).size(), 1u);

    RestartStore();
    EXPECT_TRUE(Unfinished(*store_).empty());
    EXPECT_EQ(Gold(), gold + 20000);
    EXPECT_TRUE(Store().IsNoAds());
    EXPECT_TRUE(Store().GetUnlockSkin(game::TypeEquipment::PET, 4));
    TickSeconds(1.f);
    EXPECT_EQ(Top().txtGold->text, std::to_string(gold + 20000));
    EXPECT_FALSE(Lobby().BtnNoAds()->interactable);
    ASSERT_GT(mediation.bannerCalls.size(), bannerCalls);
    EXPECT_EQ(mediation.bannerCalls.back(), "hide");
}

struct KeyCase {
    const char* name;
    std::string (*key)();
    bool paysFirst;  // a wrong but well-formed key is only found out by the store's first receipt
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.name;
}

class PurchaseKeyTest : public PurchaseTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(PurchaseKeyTest, AStoreKeyThatCannotVerifyStartsNoPurchaseAndKeepsAPaidOnePending) {
    const KeyCase& c = GetParam();
    BootWithStore(true);
    const int gold = Gold();
    Iap().lincenseKey = c.key();
    engine::Debug::StartCapture();
    Iap().PurchaseProduct(int(IdPack::ONE));
    Tick(2);
    Iap().PurchaseProduct(int(IdPack::ONE));  // refused either way now
    Tick(2);
    const auto log = engine::Debug::StopCapture();
    EXPECT_TRUE(Logged(log, "no purchase starts", engine::LogType::Error));
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(store_->records().transactions().size(), c.paysFirst ? 1u : 0u);
    EXPECT_EQ(Unfinished(*store_).size(), c.paysFirst ? 1u : 0u);
    if (!c.paysFirst) return;
    EXPECT_TRUE(Logged(log, "stays pending until store.public_key", engine::LogType::Error));
    // With the key fixed, the next start grants what was paid, once.
    Iap().lincenseKey = TestStoreKey().PublicKeyBase64Der();
    RestartStore();
    EXPECT_EQ(Gold(), gold + 1000);
    EXPECT_TRUE(Unfinished(*store_).empty());
    RestartStore();
    EXPECT_EQ(Gold(), gold + 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PurchaseKeyTest,
    ::testing::Values(KeyCase{"NotAKey", [] { return std::string("bm90IGEga2V5"); }, false},
                      KeyCase{"AnotherStoresKey", [] { return OtherStoreKey().PublicKeyBase64Der(); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Ids the save has granted must never be handed out again, even by books started afresh.
TEST_F(PurchaseTest, APurchaseAfterTheStoreLostItsBooksIsGranted) {
    BootWithStore(true);
    const int gold = Gold();
    Iap().PurchaseProduct(int(IdPack::ONE));
    Tick(2);
    ASSERT_EQ(Gold(), gold + 1000);
    const std::string books = store_->records().path();
    for (const char* damage : {"{\"next\": 2, \"transactions\": [", ""}) {
        SCOPED_TRACE(damage);
        if (*damage)
            std::ofstream(books) << damage;
        else
            std::filesystem::remove(books);
        RestartStore();
        const int before = Gold();
        Iap().PurchaseProduct(int(IdPack::ONE));
        Tick(2);
        EXPECT_EQ(Gold(), before + 1000);
        ASSERT_EQ(store_->records().transactions().size(), 1u);
        EXPECT_TRUE(store_->records().transactions()[0].finished);
    }
}

}  // namespace
}  // namespace game_test
