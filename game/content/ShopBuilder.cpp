/*
 * Builds the character shop in three steps. BuildShopCharacter makes the screen: a frame around an
 * open window, two tab buttons, and for skins and pets a paged view with one cell per entry of the
 * shop data. HideUnderShop prepares the screen behind to vanish while the shop shows, and
 * BuildShopStage puts the 3D preview in front of the camera where the window lies. The last two
 * write into the ShopCharacter made by the first, so that has to run before them. Screen and stage
 * are both left inactive.
 */
#include "game/content/ShopBuilder.h"

#include <string>

#include "engine/assets/DataAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "game/common/Jumper.h"
#include "game/common/Rocker.h"
#include "game/content/ContentKit.h"
#include "game/content/FormModelBuilder.h"
#include "game/content/RunnerBuilder.h"
#include "game/content/ScreenKit.h"
#include "game/data/DataRewardEndGame.h"
#include "game/run/SkinCharacterController.h"
#include "game/ui/ItemPet.h"
#include "game/ui/ItemSkin.h"
#include "game/ui/ShopCharacter.h"
#include "game/ui/TabContentPet.h"
#include "game/ui/TabContentSkin.h"
#include "game/ui/UiNoticeTimer.h"

namespace game {
namespace {

using content::RectOf;
using content::UiBox;
using content::UiButton;
using content::UiImage;
using content::UiLabel;
using engine::Color;
using engine::Vector2;

const Color kFrame{0.17f, 0.19f, 0.3f, 1.f};
const Color kPanel{0.24f, 0.27f, 0.42f, 1.f};
using content::kGold;
using content::kInk;

// The window on the stage, in fractions of the screen.
constexpr float kWindowLeft = 0.24f, kWindowRight = 0.76f, kWindowBottom = 0.47f, kWindowTop = 0.74f;
constexpr int kColumns = 3, kRows = 2, kCellsPerPage = kColumns * kRows;
// Cells are placed by fractions of this rectangle, so they stand 960 / 3 = 320 apart across and
// 530 / 2 = 265 down. Drawn 284 × 251, they leave gaps of 36 and 14. The width is also the length
// of one page turn.
constexpr Vector2 kViewport{960.f, 530.f};
constexpr Vector2 kCell{300.f, 265.f};
constexpr int kMaxDots = 10;
constexpr float kPetIconScale = 1.3f;  // pet icons at native size read small on the wide canvas

// The two anchors are the band's corners in fractions of the parent and the size delta is zero, so
// neighbouring bands sharing a corner value meet without a seam at any screen size.
engine::GameObject* Band(const std::string& name, engine::Transform* parent, Vector2 min, Vector2 max,
                         Color color) {
    engine::GameObject* go = engine::CreateUIObject(name, parent);
    RectOf(go)->SetAnchors(min, max);
    RectOf(go)->SetSizeDelta({0.f, 0.f});
    UiImage(go, "", color, true);  // also keeps taps from the lobby behind
    return go;
}

// A cell's action button with an optional icon left of its caption.
engine::Button* ActionButton(const std::string& name, engine::Transform* cell, const std::string& caption,
                             float x, float width, const std::string& sprite, const std::string& iconName,
                             engine::Text** label) {
    // A half-width button keeps its icon inside its left end and a smaller caption.
    const bool narrow = width < 200.f;
    // Narrow applies to the 138 wide buttons of a shared row, not to the 250 wide ones that have
    // the row to themselves.
    engine::Button* button =
        UiButton(name, cell, caption, {x, 0.15f}, {width, 70.f}, sprite, narrow ? 30 : 38);
    engine::Text* text = content::CaptionOf(button);
    if (!iconName.empty()) {
        // Moves the caption into the space right of the icon. On a 138 wide button the icon covers
        // about 3 to 43 and the caption starts at 44; at 250 wide they are 22 to 78 and 95. The
        // icon is added after the caption, which keeps the caption the first child that CaptionOf
        // looks for.
        RectOf(text->gameObject())->SetAnchors({narrow ? 0.32f : 0.38f, 0.f}, {narrow ? 0.99f : 1.f, 1.f});
        const float icon = narrow ? 40.f : 56.f;
        UiImage(UiBox("Icon", button->transform(), {narrow ? 0.17f : 0.2f, 0.5f}, {icon, icon}), iconName);
    }
    if (label) *label = text;
    // All action buttons of a cell start hidden, as several of them occupy the same spot.
    button->gameObject()->SetActive(false);
    return button;
}

// Where an action button would sit, the wins an item never sold takes: a star and "WINS 1/3".
void WinBadge(ItemSkinShop& item, engine::Transform* cell) {
    // Same anchor and height as the action buttons, so badge and buttons are meant to take turns
    // in that row.
    engine::GameObject* badge = UiBox("ObjWin", cell, {0.5f, 0.15f}, {270.f, 70.f});
    UiImage(badge, "panel_dark");
    UiImage(UiBox("Icon", badge->transform(), {0.13f, 0.5f}, {50.f, 50.f}), "icon_star");
    engine::Text* label =
        UiLabel(UiBox("Text", badge->transform(), {0.6f, 0.5f}, {200.f, 66.f}), "", 30, kGold);
    label->upperCase = true;
    item.objWin = badge;
    item.txtWin = label;
    item.dataRewards = engine::DataAssets::Get<DataRewardEndGame>("DataRewardEndGame");
    badge->SetActive(false);
}

// One cell: background, icon, the five action buttons. With both coin and video unlocks the two
// buttons share the row.
template <typename Item>
Item* BuildCell(engine::Transform* page, int slot, const DataShop* entry, bool petIcon) {
    // Slots run left to right, then down. Slot 4 is column 1, row 1, which gives the anchor {1.5 /
    // 3, 1 - 1.5 / 2} = {0.5, 0.25}. The vertical fraction counts from the bottom, hence the
    // subtraction that puts row 0 on top.
    const int column = slot % kColumns, row = slot / kColumns;
    engine::GameObject* go = UiBox("Item" + std::to_string(slot), page,
                                   {(0.5f + float(column)) / kColumns, 1.f - (0.5f + float(row)) / kRows},
                                   {kCell.x - 16.f, kCell.y - 14.f});
    UiImage(go, "shop_cell_0", Color::white(), true);
    auto* item = go->AddComponent<Item>();
    // The whole cell is a button too, with the background as its tap target; the action buttons
    // are children with tap targets of their own.
    item->btnView = go->AddComponent<engine::Button>();

    engine::GameObject* holder = UiBox("IconHolder", go->transform(), {0.5f, 0.62f}, {150.f, 150.f});
    // Scaling the holder leaves the icon's own rectangle at 150 while a pet shows at 195.
    if (petIcon) holder->transform()->SetLocalScale({kPetIconScale, kPetIconScale, 1.f});
    item->icon = UiImage(UiBox("Icon", holder->transform(), {0.5f, 0.5f}, {150.f, 150.f}), "");
    item->icon->preserveAspect = true;

    // A null entry counts as having neither unlock, so each button then gets the full width in the
    // middle.
    const bool both = entry && HasFlag(entry->typeUnlock, TypeUnlockSkin::COIN) &&
                      HasFlag(entry->typeUnlock, TypeUnlockSkin::VIDEO);
    engine::Text* coin = nullptr;
    engine::Text* video = nullptr;
    // Sized for every behaviour up front because the buttons are stored by enum value, not in the
    // order they are made. The order of the `set` calls is therefore free.
    item->listBtnBehavior.resize(kTypeButtonBehaviorCount);
    auto set = [&](TypeButtonBehavior b, engine::Button* button) {
        item->listBtnBehavior[size_t(b)] = button;
    };
    set(TypeButtonBehavior::SPIN,
        ActionButton("BtnSpin", go->transform(), "SPIN", 0.5f, 250.f, "button_blue", "icon_wheel", nullptr));
    set(TypeButtonBehavior::UNLOCK_BY_COIN,
        ActionButton("BtnCoin", go->transform(), "0", both ? 0.265f : 0.5f, both ? 138.f : 250.f,
                     "button_orange", "icon_coin", &coin));
    set(TypeButtonBehavior::UNLOCK_BY_VIDEO,
        ActionButton("BtnVideo", go->transform(), "0/0", both ? 0.735f : 0.5f, both ? 138.f : 250.f,
                     "button_green", "icon_video", &video));
    set(TypeButtonBehavior::REMOVE,
        ActionButton("BtnRemove", go->transform(), "REMOVE", 0.5f, 250.f, "button_red", "", nullptr));
    set(TypeButtonBehavior::USE,
        ActionButton("BtnUse", go->transform(), "USE", 0.5f, 250.f, "button_blue", "", nullptr));
    // Filled in by ActionButton through the pointers passed above, so these lines must stay after
    // the `set` calls; before them both are null.
    item->txtCoin = coin;
    item->txtVideo = video;
    WinBadge(*item, go->transform());
    return item;
}

// A tab's scroll view with enough pages for `entries`, the cells made by Item.
template <typename Tab, typename Item>
Tab* BuildTab(const std::string& name, engine::Transform* parent, const std::vector<DataShop>& entries,
              std::vector<engine::Handle<Item>>& cells, bool petIcon, ShopCharacter* shop) {
    engine::GameObject* view = UiBox(name, parent, {0.5f, 0.5f}, kViewport);
    // Clips the pages lying left and right of the current one, which are all present in the
    // content at once.
    view->AddComponent<engine::RectMask>();
    UiImage(view, "", Color{1.f, 1.f, 1.f, 0.f}, true);  // drags anywhere on the view turn pages
    auto* tab = view->AddComponent<Tab>();
    tab->shopCharacter = shop;

    engine::GameObject* content = engine::CreateUIObject("Content", view->transform());
    engine::RectTransform* contentRect = RectOf(content);
    // Pinned to the view's left edge with the pivot on its own left side, so the horizontal
    // position is simply minus the distance scrolled: 0 shows page 0 and -960 shows page 1.
    contentRect->SetAnchors({0.f, 0.f}, {0.f, 1.f});
    contentRect->SetPivot({0.f, 0.5f});
    // Rounds up to whole pages: 12 entries give 17 / 6 = 2, 13 give 18 / 6 = 3. An empty list
    // would give 0 and is raised to 1, so the view still has a page.
    const int pages = std::max(1, int((entries.size() + kCellsPerPage - 1) / kCellsPerPage));
    contentRect->SetSizeDelta({kViewport.x * float(pages), 0.f});
    contentRect->SetAnchoredPosition({0.f, 0.f});
    tab->rectTransParent = contentRect;

    auto* scroll = view->AddComponent<engine::ScrollSnap>();
    scroll->content = contentRect;
    scroll->pageWidth = kViewport.x;
    scroll->pageCount = pages;
    tab->scrollViewController = scroll;

    for (int p = 0; p < pages; ++p) {
        engine::GameObject* page = engine::CreateUIObject("Page" + std::to_string(p), content->transform());
        engine::RectTransform* pageRect = RectOf(page);
        pageRect->SetAnchors({0.f, 0.f}, {0.f, 1.f});
        pageRect->SetPivot({0.f, 0.5f});
        pageRect->SetSizeDelta({kViewport.x, 0.f});
        pageRect->SetAnchoredPosition({kViewport.x * float(p), 0.f});
        tab->listPageItems.push_back(pageRect);
        for (int slot = 0; slot < kCellsPerPage; ++slot) {
            // Numbers the cells across pages, so slot 0 of page 2 is entry 12. The break leaves
            // the last page partly filled, and since cells are appended in this order, `cells[i]`
            // belongs to `entries[i]`.
            const size_t index = size_t(p * kCellsPerPage + slot);
            if (index >= entries.size()) break;
            cells.push_back(BuildCell<Item>(page->transform(), slot, &entries[index], petIcon));
        }
    }
    return tab;
}

// The tab component goes on the button's own object and shares its image. The button is created
// with "button_blue", the first of the two state sprites; the list's order matters to whoever
// picks a sprite by index.
TabTopShopCharacter* BuildTabButton(engine::Transform* parent, TypeTabShopCharacter type,
                                    const std::string& caption, float x) {
    engine::Button* button = UiButton(std::string("Tab") + caption, parent, caption, {x, 0.43f},
                                      {400.f, 110.f}, "button_blue", 56);
    auto* tab = button->gameObject()->AddComponent<TabTopShopCharacter>();
    tab->type = type;
    tab->btnTab = button;
    tab->imgButton = button->GetComponent<engine::Image>();
    tab->listSprStateTabs = {engine::SpriteLibrary::Get("button_blue"),
                             engine::SpriteLibrary::Get("button_grey")};
    return tab;
}

}  // namespace

ShopCharacter* BuildShopCharacter(engine::Transform* canvas) {
    engine::GameObject* go = content::UiStretch("ShopCharacter", canvas);
    auto* shop = go->AddComponent<ShopCharacter>();
    // Has to be set before the tabs are built, since both read their entries through it.
    shop->dataShopSkin = engine::DataAssets::Get<DataShopSkin>("DataShopSkin");
    engine::Transform* root = go->transform();

    // A frame around the window on the stage; the lobby behind shows nowhere.
    Band("FrameTop", root, {0.f, kWindowTop}, {1.f, 1.f}, kFrame);
    // The side bands span only the window's height, between the top and bottom ones. What stays
    // open is 0.52 × 0.27 of the screen, about 562 × 518 units, and through it the preview stage
    // is seen.
    Band("FrameLeft", root, {0.f, kWindowBottom}, {kWindowLeft, kWindowTop}, kFrame);
    Band("FrameRight", root, {kWindowRight, kWindowBottom}, {1.f, kWindowTop}, kFrame);
    Band("FrameBottom", root, {0.f, 0.f}, {1.f, kWindowBottom}, kFrame);
    UiLabel(UiBox("Title", root, {0.6f, 0.8f}, {700.f, 130.f}), "CHARACTERS", 84, kGold);
    engine::Button* back =
        UiButton("BtnBack", root, "BACK", {0.13f, 0.8f}, {210.f, 110.f}, "button_grey", 50);
    // The raw pointer is captured without a check; the button lives under the shop's own object,
    // so the two share a lifetime as long as neither is moved elsewhere.
    back->onClick.AddListener([shop] { shop->OnBackPressed(); });
    shop->btnBack = back;

    // Skins first, then pets, the same order as `listContents` below; change both lists together
    // so that equal indices keep meaning the same tab.
    shop->listTabsTop.push_back(BuildTabButton(root, TypeTabShopCharacter::SKIN, "SKINS", 0.3f));
    shop->listTabsTop.push_back(BuildTabButton(root, TypeTabShopCharacter::PET, "PETS", 0.7f));

    // The bottom tenth stays free for the banner.
    engine::GameObject* panel = UiBox("Panel", root, {0.5f, 0.262f}, {1020.f, 570.f});
    // Centred at 0.262 × 1920 = 503 and 570 high, the panel reaches from 218 to 788: above the
    // lowest 192 units and below the window's edge at 902.
    UiImage(panel, "", kPanel);
    std::vector<engine::Handle<ItemSkin>> skins;
    std::vector<engine::Handle<ItemPet>> pets;
    auto* skinTab = BuildTab<TabContentSkin, ItemSkin>(
        "TabSkin", panel->transform(), shop->dataShopSkin->listDataShopSkins, skins, false, shop);
    // BuildTab appends to the local lists while it runs, so they are complete and can be handed
    // over only after it returns.
    skinTab->listItems = skins;
    auto* petTab = BuildTab<TabContentPet, ItemPet>("TabPet", panel->transform(),
                                                    shop->dataShopSkin->listDataShopPets, pets, true, shop);
    petTab->listItems = pets;
    shop->listContents = {skinTab, petTab};

    // The row is centred: dot 0 stands at 0.5 - 0.05 × 4.5 = 0.275 and dot 9 at 0.725. The number
    // of dots is fixed here and does not follow the number of pages. Each starts on the "off"
    // sprite, which is second in its list.
    for (int i = 0; i < kMaxDots; ++i) {
        engine::GameObject* dot =
            UiBox("Dot" + std::to_string(i), root,
                  {0.5f + 0.05f * (float(i) - 0.5f * float(kMaxDots - 1)), 0.11f}, {40.f, 40.f});
        auto* element = dot->AddComponent<ElementTabBottom>();
        element->imgIcon = UiImage(dot, "dot_off");
        element->listSprTab = {engine::SpriteLibrary::Get("dot_on"), engine::SpriteLibrary::Get("dot_off")};
        shop->listObjTabBottom.push_back(element);
    }

    // Two lines inside a cell. DejaVu's bold capitals run wide and the text wraps a little before
    // its box is full, so the size leaves room to spare.
    engine::GameObject* notice = UiBox("NotEnoughGold", root, {0.5f, 0.5f}, {280.f, 120.f});
    UiImage(notice, "button_red");
    UiLabel(UiBox("Text", notice->transform(), {0.5f, 0.5f}, {270.f, 110.f}), "NOT ENOUGH\nGOLD", 30);
    notice->AddComponent<UiNoticeTimer>();
    notice->SetActive(false);
    shop->objNotEnoughtGold = notice;

    // Switched off last, when every child and reference is in place, so the shop stays hidden
    // until it is opened.
    go->SetActive(false);
    return shop;
}

// The group is set up fully transparent and deaf to taps but disabled, so the screen behind looks
// and works as usual for now. Enabling this one component hides it and disabling brings it back,
// without deactivating the screen's object or touching its children.
void HideUnderShop(ShopCharacter& shop, engine::GameObject* screenBehind) {
    auto* group = screenBehind->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.f;
    group->interactable = false;
    group->blocksRaycasts = false;
    group->SetEnabled(false);  // until the shop shows
    shop.groupScreenBehind = group;
}

void BuildShopStage(ShopCharacter& shop, engine::Transform* camera, const ServicesRef& services) {
    // Camera space: the window's middle lies about 1.1 up at 9 ahead (60° view, 9:16).
    engine::GameObject* stage = content::Node("ShopStage", camera, {0.f, 0.f, 9.f});
    // At 13 ahead of the camera the 60° view is about 15 high and 8.4 wide, and the window shows
    // roughly -0.5 to 3.6 in height and ±2.2 across. The cube covers -3 to 5 and ±6, so no edge of
    // it comes into view.
    content::Part("Backdrop", engine::PrimitiveType::Cube, stage->transform(), {0.f, 1.f, 4.f},
                  {12.f, 8.f, 0.1f}, content::Hex("#FFFFFF"), "bg_2");
    content::Part("Floor", engine::PrimitiveType::Cylinder, stage->transform(), {-0.2f, 0.08f, 0.6f},
                  {3.6f, 0.04f, 1.6f}, content::Hex("#E8E0F8"));

    engine::GameObject* turntable = content::Node("Model", stage->transform(), {-0.45f, 0.1f, 0.6f});
    // Facing the player, rocking a little either way, so the face and the skin both show.
    turntable->transform()->SetLocalEulerAngles({0.f, 140.f, 0.f});
    turntable->AddComponent<Rocker>()->amplitude = {0.f, 20.f, 0.f};
    // A node of its own below the turntable, so the turn and the rocking carry the model while its
    // local pose stays untouched.
    engine::GameObject* models = content::Node("Models", turntable->transform());
    BuildFormModel(TypeMorphlet::Egg, models->transform(), true);
    // Must follow the model's creation, because AddSkin collects the body parts on the spot. The
    // Egg is the only child here, at index 0, which AddSkin reads as form 0.
    shop.skinCharacterController = AddSkin(models->transform(), services);

    engine::GameObject* pets = content::Node("Pets", stage->transform(), {0.9f, -0.4f, 0.2f});
    // The Jumper sits on this inner node, so its motion is separate from the placing offset on
    // "Pets". The shop is handed the inner one, and whatever is parented there moves with it.
    engine::GameObject* hover = content::Node("Hover", pets->transform());
    auto* jumper = hover->AddComponent<Jumper>();
    jumper->jumpHeight = 0.8f;
    jumper->time = 0.9f;
    shop.transPets = hover->transform();
    shop.objPreviewStage = stage;
    // Hidden along with the screen; the stage is a child of the camera and not of the shop's
    // object, so it has to be switched on and off separately through `objPreviewStage`.
    stage->SetActive(false);
}

}  // namespace game
