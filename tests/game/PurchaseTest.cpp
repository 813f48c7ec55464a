/*
 * Drives in-app purchases through the booted game: the tests press lobby, shop and store dialog
 * buttons or call the controller, then check gold, no-ads, skins, the ledger, the reports and the
 * log. The store settings have to be written before the local store is built from them, and the
 * store has to be registered before the game boots; BootWithStore keeps that order. An instant
 * store settles a purchase within a few ticks, while otherwise a dialog waits for its buy or
 * cancel button. One plain test covers the caption builder without a game.
 */
#include <string>
#include <vector>

#include "PurchaseTestSupport.h"
#include "engine/core/Debug.h"
#include "engine/store/PlayerPrefs.h"
#include "game/flow/Helper.h"
#include "game/services/AdManager.h"
#include "game/services/PurchaseLedger.h"
#include "game/ui/PackGifts.h"
#include "game/ui/ShopIAP.h"
#include "platform/sdk/StoreDialog.h"

namespace game_test {
namespace {

using game::FullScreenAdKind;
using game::IdPack;

// Matches any part of a message, so a caller names only the telling words and not the whole line.
bool Logged(const std::vector<engine::LogEntry>& log, const std::string& text) {
    for (const engine::LogEntry& e : log)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

TEST_F(PurchaseTest, NoAdsFromTheLobbyRemovesInterstitialsAndTheBannerButNotVideos) {
    BootWithStore(true);
    // Booting may already have made banner calls. Counting them first lets the later check prove
    // that the purchase itself caused a new call, so the last "hide" isn't an old one.
    const size_t bannerCallsBefore = mediation.bannerCalls.size();
    ASSERT_TRUE(Iap().IsInitialized());
    ASSERT_TRUE(Shown(Lobby().BtnNoAds()));
    Press(Lobby().BtnNoAds());
    // The outcome is read two frames later, so the test doesn't demand that the grant happens
    // within the press itself.
    Tick(2);

    EXPECT_TRUE(Store().IsNoAds());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NoAds"), 1);
    EXPECT_FALSE(Lobby().BtnNoAds()->interactable);
    ASSERT_GT(mediation.bannerCalls.size(), bannerCallsBefore);
    EXPECT_EQ(mediation.bannerCalls.back(), "hide");

    // An interstitial is made ready first; otherwise the empty list below could simply mean that
    // there was no ad to show.
    InterstitialReady(true);
    Manager().ShowInterAds("open_spin");
    Manager().ShowBannerAds();
    EXPECT_TRUE(Shows(FullScreenAdKind::Interstitial).empty());
    EXPECT_EQ(mediation.bannerCalls.back(), "hide");

    // Rewarded videos go through the same manager but must still play after the purchase, hence
    // exactly one recorded show.
    VideoReady(true);
    game::AdManager::Instance->ShowAdsReward([](int) {}, "video_reward_gift_box", false);
    EXPECT_EQ(Shows(FullScreenAdKind::Rewarded).size(), 1u);

    // Shown again, the lobby keeps the button off.
    Lobby().Show(false, true);
    Lobby().Show(true, true);
    EXPECT_FALSE(Lobby().BtnNoAds()->interactable);
    // ASSERT rather than EXPECT, because the next lines index the first entry and must not run on
    // an empty report.
    ASSERT_EQ(game::PurchaseReport::Entries().size(), 1u);
    EXPECT_EQ(game::PurchaseReport::Entries()[0].pack, "NO_ADS_BASIC");
    EXPECT_TRUE(game::PurchaseReport::Entries()[0].granted);
}

// A row promises every gift of its pack: the gold of all its GOLD gifts, the pet beside it.
TEST_F(PurchaseTest, EachRowShowsEveryGiftOfItsPackAndAPurchaseGrantsWhatItShows) {
    BootWithStore(true);
    Press(Lobby().btnShop.Get());
    ASSERT_TRUE(Shop().IsShow());
    // gold is the increase that one purchase must bring, and pet says whether the row's pet object
    // is active.
    struct Case {
        IdPack pack;
        const char* caption;
        int gold;
        bool pet;
    };
    // All the purchases land on one save, so the gold piles up: 1000, 4300, 129300, 149300 above
    // the start, and unchanged after the last pack. That is why the balance is read again before
    // each press.
    for (const Case& c : {Case{IdPack::ONE, "+1000", 1000, false}, Case{IdPack::HEAP, "+3300", 3300, false},
                          Case{IdPack::GOLDEN, "+125000", 125000, true},
                          Case{IdPack::NO_ADS_PREMIUM, "NO ADS + 20000", 20000, true},
                          Case{IdPack::NO_ADS_BASIC, "NO ADS", 0, false}}) {
        SCOPED_TRACE(std::string(game::IdPackName(c.pack)));
        EXPECT_EQ(Row(c.pack).txtAmount->text, c.caption);
        ASSERT_TRUE(Row(c.pack).objPet);
        EXPECT_EQ(Row(c.pack).objPet->activeSelf(), c.pet);
        const int before = Gold();
        Press(Row(c.pack).btnBuy.Get());
        Tick(2);
        EXPECT_EQ(Gold(), before + c.gold);
    }
    EXPECT_EQ(Row(IdPack::HEAP).txtPrice->text, "$2.99");
}

// Gift kinds that grant nothing stay off the row; several GOLD gifts add up.
TEST(PackGiftsTest, CaptionsSumTheGoldAndLeaveOutGiftsThatGrantNothing) {
    using game::DataElementGift;
    using game::TypeGift;
    struct Case {
        std::vector<DataElementGift> gifts;
        const char* caption;
        bool pet;
    };
    // In the second case 500 + 250 gives 750, and the 3 of the HAT is not counted. X5_GOLD doesn't
    // count as gold either, so the third sum stays 0. REMOVE_ADS puts "NO ADS" in front, and a sum
    // of 0 is then dropped instead of being written as "+ 0".
    const Case cases[] = {
        {{}, "+0", false},
        {{{TypeGift::GOLD, 500}, {TypeGift::HAT, 3}, {TypeGift::GOLD, 250}}, "+750", false},
        {{{TypeGift::X5_GOLD, 1}, {TypeGift::PET, 7}}, "+0", true},
        {{{TypeGift::GOLD, 20000}, {TypeGift::REMOVE_ADS, 1}}, "NO ADS + 20000", false},
        {{{TypeGift::REMOVE_ADS, 1}, {TypeGift::SKIN, 2}}, "NO ADS", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const game::PackGifts gifts = game::PackGifts::Of({"pack", c.gifts});
        EXPECT_EQ(gifts.Caption(), c.caption);
        EXPECT_EQ(gifts.pet, c.pet);
    }
}

// The packs cost 0.99, 2.99 and 19.99, and 19.99 * 0.7 = 13.993. The comparison is on text, so a
// rounding tail such as 13.992999 would fail.
TEST_F(PurchaseTest, RevenueIsSeventyPercentOfThePriceAsText) {
    BootWithStore(true);
    for (IdPack pack : {IdPack::ONE, IdPack::HEAP, IdPack::IRON_CASE}) {
        Iap().PurchaseProduct(int(pack));
        Tick(2);
    }
    ASSERT_EQ(attribution.validations.size(), 3u);
    const char* revenues[] = {"0.693", "2.093", "13.993"};
    // Validations are recorded in the order of the purchases, so index i pairs each one with its
    // expected revenue.
    for (size_t i = 0; i < 3; ++i) {
        const FakeAttributionSdk::Validation& v = attribution.validations[i];
        EXPECT_EQ(v.parameters.at("af_revenue"), revenues[i]);
        EXPECT_EQ(v.parameters.at("af_currency"), "USD");
        EXPECT_EQ(v.price, revenues[i]);
        EXPECT_EQ(v.publicKey, TestStoreKey().PublicKeyBase64Der());
        // What the attribution service checks is the store's signed data and its signature.
        const engine::RsaPublicKey key = *engine::RsaPublicKey::FromBase64Der(v.publicKey);
        // Rebuilding the key from the reported text shows that the text is usable as sent. The
        // check then passes only if purchaseData arrived byte for byte as the store signed it.
        EXPECT_TRUE(key.VerifySha1(v.purchaseData, *engine::Base64::Decode(v.signature)));
    }
    // The content id is the full store product id with its package prefix, not the bare pack name.
    EXPECT_EQ(attribution.validations[0].parameters.at("af_content_id"), ProductIdOf(IdPack::ONE));
}

TEST_F(PurchaseTest, EveryPriceReadsAQuestionMarkUntilTheStoreAnswers) {
    // The store answers after 30 seconds, so the shop is opened while no price is known yet.
    BootWithStore(false, 30.f);
    Press(Lobby().btnShop.Get());
    for (const auto& row : Shop().listElementPackIap)
        EXPECT_EQ(row->txtPrice->text, "?");
    TickSeconds(30.f);
    // Hiding and showing the shop makes this a check of a fresh opening; it says nothing about
    // rows that were on screen when the answer came.
    Shop().Show(false, true);
    Shop().Show(true, true);
    EXPECT_EQ(Row(IdPack::ONE).txtPrice->text, "$0.99");
    EXPECT_EQ(Row(IdPack::NO_ADS_BASIC).txtPrice->text, "$2.99");
}

TEST_F(PurchaseTest, ADoubleTapStartsOnePurchaseAndTheDialogBuysIt) {
    // Without the instant setting the first purchase stays open until the dialog is answered, so
    // the second call is sure to meet one in progress.
    BootWithStore(false);
    Press(Lobby().btnShop.Get());
    engine::Debug::StartCapture();
    Iap().PurchaseProduct(int(IdPack::ONE));
    Iap().PurchaseProduct(int(IdPack::ONE));
    Tick();
    const auto log = engine::Debug::StopCapture();
    EXPECT_TRUE(Logged(log, "Please wait, purchase in progress"));
    platform::StoreDialog* dialog = store_->dialog();
    ASSERT_NE(dialog, nullptr);
    const int before = Gold();
    Press(dialog->buyButton());
    EXPECT_EQ(Gold(), before + 1000);
    // One transaction and 1000 gold, not 2000, show that the second call was dropped and not
    // queued behind the first.
    EXPECT_EQ(store_->records().transactions().size(), 1u);
    EXPECT_FALSE(Iap().PurchaseInProgress());
}

TEST_F(PurchaseTest, ACancelledPurchaseFailsAndTheNextOneCanStart) {
    BootWithStore(false);
    const int before = Gold();
    Iap().PurchaseProduct(int(IdPack::PACK));
    Tick();
    ASSERT_NE(store_->dialog(), nullptr);
    engine::Debug::StartCapture();
    Press(store_->dialog()->cancelButton());
    const auto log = engine::Debug::StopCapture();
    // The log must carry the product, the reason and the description. The in-progress flag must
    // fall as well, or the retry below would be turned away like the second tap of a double tap.
    EXPECT_TRUE(Logged(log, "Purchase failed: " + ProductIdOf(IdPack::PACK)));
    EXPECT_TRUE(Logged(log, "UserCancelled"));
    EXPECT_TRUE(Logged(log, "Purchase failure description message: The player cancelled the purchase"));
    EXPECT_FALSE(Iap().PurchaseInProgress());
    EXPECT_EQ(Gold(), before);
    EXPECT_TRUE(store_->records().transactions().empty());

    // The same pack is bought again, which shows that a cancel doesn't block its product. The
    // balance read at the start still serves, since the cancelled attempt changed nothing.
    Iap().PurchaseProduct(int(IdPack::PACK));
    Tick();
    ASSERT_NE(store_->dialog(), nullptr);
    Press(store_->dialog()->buyButton());
    EXPECT_EQ(Gold(), before + 7000);
}

// Receipts that must pay nothing, each with a fresh transaction so that only the receipt decides.
TEST_F(PurchaseTest, ForgedReceiptsGrantNothing) {
    BootWithStore(true);
    const std::string product = ProductIdOf(IdPack::GOLDEN);
    // why is a piece of the log message that must explain a refusal. It is empty for the case that
    // pays, where it isn't looked up.
    struct Case {
        const char* name;
        std::string receipt;
        bool pays;
        const char* why;
    };
    int order = 900000;
    // Counts up before use, so the first id is LOCAL.900001 and no two cases share one; a repeated
    // id could be refused by the ledger instead of by the receipt check.
    auto next = [&order] { return "LOCAL." + std::to_string(++order); };
    auto genuine = [&](const std::string& id) { return SignedReceipt(TestStoreKey(), id, product); };
    // The payload is JSON kept as a string inside the outer JSON, so a change takes two parses and
    // two dumps. The signature covers only the text under "json", so writing the wrappers anew
    // doesn't break it and a case fails through its own change alone.
    auto withPayload = [](const std::string& receipt, const std::function<void(nlohmann::json&)>& change) {
        nlohmann::json outer = nlohmann::json::parse(receipt);
        nlohmann::json inner = nlohmann::json::parse(outer["Payload"].get<std::string>());
        change(inner);
        outer["Payload"] = inner.dump();
        return outer.dump();
    };
    std::vector<std::pair<std::string, Case>> cases;
    // Builds the receipt at once from the id that the event will carry later, so the two agree
    // unless make ignores its argument.
    auto add = [&](const char* name, const std::function<std::string(const std::string&)>& make, bool pays,
                   const char* why) {
        const std::string id = next();
        cases.push_back({id, {name, make(id), pays, why}});
    };
    // The control case: an untouched receipt pays on this same path, so the refusals below can't
    // be blamed on the setup.
    add("genuine", genuine, true, "");
    add(
        "bit flipped in the data",
        [&](const std::string& id) {
            return withPayload(genuine(id), [](nlohmann::json& p) {
                std::string data = p["json"];
                // From the "o" of orderId, 12 characters on is the third letter of the id: "LOCAL"
                // becomes "LOBAL". The text is still valid JSON, so parsing succeeds and the
                // signature has to catch the change.
                data[data.find("orderId") + 12] ^= 0x01;
                p["json"] = data;
            });
        },
        false, "signature does not match");
    add(
        "bit flipped in the signature",
        [&](const std::string& id) {
            return withPayload(genuine(id), [](nlohmann::json& p) {
                std::string raw = *engine::Base64::Decode(p["signature"].get<std::string>());
                // A 2048-bit key gives a 256-byte signature, so index 17 exists. Encoding the
                // changed bytes again keeps the Base64 valid, which brings the case past decoding
                // to the verification.
                raw[17] ^= 0x04;
                p["signature"] = engine::Base64::Encode(raw);
            });
        },
        false, "signature does not match");
    // Well formed and correctly signed for its own key pair; only checking against the public key
    // in the settings can tell it apart.
    add(
        "signed by another key",
        [&](const std::string& id) { return SignedReceipt(OtherStoreKey(), id, product); }, false,
        "signature does not match");
    add(
        "empty", [](const std::string&) { return std::string(); }, false, "empty");
    add(
        "signature not Base64",
        [&](const std::string& id) {
            return withPayload(genuine(id), [](nlohmann::json& p) { p["signature"] = "not*base64!"; });
        },
        false, "not Base64");
    add(
        "nested JSON broken",
        [&](const std::string& id) {
            nlohmann::json outer = nlohmann::json::parse(genuine(id));
            std::string payload = outer["Payload"];
            // The outer JSON stays whole and only the inner text is cut, so the refusal has to
            // come from the second parse.
            outer["Payload"] = payload.substr(0, payload.size() / 2);
            return outer.dump();
        },
        false, "Payload is not a JSON object");
    add(
        "no Payload at all",
        [](const std::string& id) {
            return nlohmann::json{{"TransactionID", id}}.dump();
        },
        false, "no Payload");
    add(
        "10 MB",
        [&](const std::string& id) {
            nlohmann::json outer = nlohmann::json::parse(genuine(id));
            // The padding lies outside the signed text, so the signature still holds and it is the
            // size, 10485760 characters plus the receipt, that must lead to the refusal.
            outer["padding"] = std::string(10 * 1024 * 1024, 'x');
            return outer.dump();
        },
        false, "over the limit");
    // Signature and transaction id are both right here; the receipt just names the ONE product
    // while the event is for GOLDEN.
    add(
        "genuine receipt of a cheaper product",
        [&](const std::string& id) { return SignedReceipt(TestStoreKey(), id, ProductIdOf(IdPack::ONE)); },
        false, "is for product");
    // Ignores the id it is given: the receipt says LOCAL.000777 while the event carries
    // LOCAL.900011.
    add(
        "genuine receipt of another transaction",
        [&](const std::string&) { return SignedReceipt(TestStoreKey(), "LOCAL.000777", product); }, false,
        "another transaction");

    for (const auto& [id, c] : cases) {
        SCOPED_TRACE(c.name);
        game::PurchaseEventArgs e;
        e.purchasedProduct = *store_->WithStoreSpecificID(product);
        e.purchasedProduct.transactionID = id;
        e.purchasedProduct.receipt = c.receipt;
        const int before = Gold();
        engine::Debug::StartCapture();
        // Refused and paid receipts both answer Complete, so the result can't tell them apart; the
        // gold, the pet and the ledger do.
        EXPECT_EQ(Iap().ProcessPurchase(e), game::PurchaseProcessingResult::Complete);
        const auto log = engine::Debug::StopCapture();
        EXPECT_EQ(Gold(), before + (c.pays ? 125000 : 0));
        EXPECT_EQ(Store().GetUnlockSkin(game::TypeEquipment::PET, 4), c.pays);
        EXPECT_EQ(game::PurchaseLedger::IsGranted(id), c.pays);
        if (!c.pays) {
            EXPECT_TRUE(Logged(log, c.why));
        }
        // Never the receipt itself in the log.
        for (const engine::LogEntry& entry : log)
            EXPECT_EQ(entry.message.find("signature\":"), std::string::npos);
        // The genuine case unlocks pet 4. Left in place, it would make the next case find the pet
        // unlocked and fail. The gold needs no such reset, as it is compared with a balance read
        // in each round.
        engine::PlayerPrefs::DeleteKey(
            game::PlayerDataManager::ItemKey(game::Helper::DataTypeSkin, game::TypeEquipment::PET, 4));
    }
}

TEST_F(PurchaseTest, ARestoreGivesNoAdsBackOnceAndPaysNothingTwice) {
    BootWithStore(true);
    Iap().PurchaseProduct(int(IdPack::NO_ADS_PREMIUM));
    Tick(2);
    ASSERT_TRUE(Store().IsNoAds());
    const int gold = Gold();

    Iap().RestoreButtonClick();
    Tick(2);
    EXPECT_EQ(Gold(), gold);  // the same transaction: already paid

    // A new save on the same store account: restoring brings no-ads back, with its gold once.
    engine::PlayerPrefs::DeleteAll();
    // The wipe clears the player's save but not the store's own records, so the old transaction
    // can be delivered to a save that doesn't know it.
    ASSERT_FALSE(Store().IsNoAds());
    engine::Debug::StartCapture();
    Iap().RestoreButtonClick();
    Tick(2);
    Iap().RestoreButtonClick();
    Tick(2);
    const auto log = engine::Debug::StopCapture();
    EXPECT_TRUE(Store().IsNoAds());
    // Starting from a wiped save, 20000 means that the first restore paid and the second did not;
    // paying twice would give 40000.
    EXPECT_EQ(Gold(), 20000);
    EXPECT_TRUE(Logged(log, "Transactions restored.True"));
}

TEST_F(PurchaseTest, AStoreWithoutItsKeyLeavesEveryPriceUnknown) {
    // Done by hand instead of with BootWithStore, because the key path must be overwritten after
    // the settings are written and before the store reads them.
    StoreSettings(DataDir(), true);
    engine::Settings::Set("store.private_key_file", dir_.File("missing.pem"));
    // Capturing starts before the store is built, so messages from its construction and from the
    // boot are both kept.
    engine::Debug::StartCapture();
    store_ =
        std::make_unique<platform::LocalPurchasingSdk>(platform::LocalStoreOptions::FromSettings(DataDir()));
    game::PlatformSdks::SetPurchasing(store_.get());
    Boot();
    const auto log = engine::Debug::StopCapture();
    EXPECT_TRUE(Logged(log, "Billing failed to initialize!"));
    EXPECT_TRUE(Logged(log, "Billing disabled!"));
    EXPECT_FALSE(Iap().IsInitialized());
    engine::Debug::StartCapture();
    Press(Lobby().BtnNoAds());
    EXPECT_TRUE(Logged(engine::Debug::StopCapture(), "Purchasing is not initialized"));
    EXPECT_FALSE(Store().IsNoAds());
    // Read from the controller's table, since no shop is opened here; the mark is the same "?"
    // that the shop rows show while they wait.
    for (const auto& [pack, price] : Iap().DictInfoPricePack())
        EXPECT_EQ(price.localizedPrice(), "?");
}

}  // namespace
}  // namespace game_test
