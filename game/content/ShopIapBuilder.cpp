/*
 * Builds the purchase shop under a canvas and returns its ShopIAP component, with the whole tree
 * switched off. BuildShopIap lays out the root, title and close button, then asks CoinCard and
 * NoAdsRow for one card per pack. A card carries an ElementPackIap that holds the pack's id and
 * pointers to its own labels, picture and button. Those components go into the shop's list, which
 * is how later code reaches the cards.
 */
#include "game/content/ShopIapBuilder.h"

#include <string>

#include "engine/assets/DataAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/ScreenKit.h"
#include "game/data/DataShopIap.h"
#include "game/ui/ShopIAP.h"

namespace game {
namespace {

using content::CaptionOf;
using content::UiBox;
using content::UiButton;
using content::UiImage;
using content::UiLabel;
using engine::Color;
using engine::Vector2;

using content::kGold;
const Color kCard{0.16f, 0.18f, 0.3f, 0.96f};

// A pack missing from the record still gets a caption, the name of its enum value.
std::string PackName(const DataShopIap& data, IdPack id) {
    auto it = data.dictInfoPackage.find(id);
    return it != data.dictInfoPackage.end() ? it->second.name : std::string(IdPackName(id));
}

// An amount that shrinks to stay clear of the pet beside it.
engine::Text* Amount(engine::Text* label) {
    // The font may shrink to three fifths of its set size and no further: a 50 label goes down to
    // 30, a 40 label to 24.
    label->resizeTextForBestFit = true;
    label->resizeTextMaxSize = label->fontSize;
    label->resizeTextMinSize = label->fontSize * 3 / 5;
    return label;
}

// The pet a pack gives, drawn beside its amount; the row shows it only for packs with one.
engine::GameObject* PetPicture(engine::Transform* card, Vector2 anchor) {
    // Starts without a sprite and inactive, so a card whose pack gives no pet needs no further
    // step.
    engine::GameObject* pet = UiBox("ObjPet", card, anchor, {90.f, 90.f});
    UiImage(pet, "");
    pet->SetActive(false);
    return pet;
}

ElementPackIap* CoinCard(engine::Transform* parent, IdPack id, const std::string& name, Vector2 anchor) {
    engine::GameObject* card =
        UiBox(std::string("Pack") + std::string(IdPackName(id)), parent, anchor, {470.f, 310.f});
    UiImage(card, "panel", kCard);
    auto* row = card->AddComponent<ElementPackIap>();
    row->id = id;
    engine::Transform* t = card->transform();
    UiLabel(UiBox("Name", t, {0.5f, 0.86f}, {440.f, 56.f}), name, 36);
    UiImage(UiBox("Icon", t, {0.18f, 0.56f}, {96.f, 96.f}), "icon_coin");
    row->txtAmount = Amount(UiLabel(UiBox("TxtAmount", t, {0.53f, 0.56f}, {260.f, 90.f}), "+0", 50, kGold));
    row->objPet = PetPicture(t, {0.89f, 0.56f});
    // The price caption starts as "?" and the amount as "+0"; the row keeps pointers to both so
    // they can be filled in later.
    engine::Button* buy = UiButton("BtnBuy", t, "?", {0.5f, 0.2f}, {400.f, 96.f}, "button_green", 46);
    row->btnBuy = buy;
    row->txtPrice = CaptionOf(buy);
    return row;
}

ElementPackIap* NoAdsRow(engine::Transform* parent, IdPack id, const std::string& name, float y) {
    engine::GameObject* card =
        UiBox(std::string("Pack") + std::string(IdPackName(id)), parent, {0.5f, y}, {960.f, 160.f});
    UiImage(card, "panel", kCard);
    auto* row = card->AddComponent<ElementPackIap>();
    row->id = id;
    engine::Transform* t = card->transform();
    UiImage(UiBox("Icon", t, {0.08f, 0.5f}, {110.f, 110.f}), "icon_no_ads");
    // There is no separate name label here: the pack's name is the starting text of the amount
    // label.
    row->txtAmount = Amount(UiLabel(UiBox("TxtAmount", t, {0.345f, 0.5f}, {390.f, 100.f}), name, 40));
    row->objPet = PetPicture(t, {0.6f, 0.5f});
    engine::Button* buy = UiButton("BtnBuy", t, "?", {0.82f, 0.5f}, {300.f, 110.f}, "button_orange", 46);
    row->btnBuy = buy;
    row->txtPrice = CaptionOf(buy);
    return row;
}

}  // namespace

ShopIAP* BuildShopIap(engine::Transform* canvas) {
    engine::GameObject* go = content::UiStretch("ShopIAP", canvas);
    // Alpha 1 makes the backdrop opaque, so the screen behind does not show through.
    content::UiDimmer(go, 1.f)->color = Color{0.06f, 0.07f, 0.14f, 1.f};
    auto* shop = go->AddComponent<ShopIAP>();
    engine::Transform* root = go->transform();
    const std::shared_ptr<DataShopIap> data = engine::DataAssets::Get<DataShopIap>("DataShopIap");

    UiLabel(UiBox("Title", root, {0.5f, 0.86f}, {900.f, 150.f}), "SHOP", 110);
    shop->btnClose = UiButton("BtnClose", root, "", {0.9f, 0.86f}, {120.f, 120.f}, "icon_close");

    for (int i = 0; i < 6; ++i) {
        // The loop number is cast straight to the id, so the coin packs must stay at values 0 to 5
        // of IdPack. Integer division gives the row: i = 3 lands in the right column at 0.72 -
        // 0.172 = 0.548.
        const IdPack id = IdPack(i);
        // Clear of the top bar above and of the banner strip below.
        const Vector2 anchor{i % 2 == 0 ? 0.27f : 0.73f, 0.72f - 0.172f * float(i / 2)};
        shop->listElementPackIap.push_back(CoinCard(root, id, PackName(*data, id), anchor));
    }
    shop->listElementPackIap.push_back(NoAdsRow(root, IdPack::NO_ADS_PREMIUM, "NO ADS + 20000", 0.235f));
    shop->listElementPackIap.push_back(NoAdsRow(root, IdPack::NO_ADS_BASIC, "NO ADS", 0.143f));

    go->SetActive(false);
    return shop;
}

}  // namespace game
