/*
 * Builds the lobby's side screens: the lucky wheel with its progress bar, the chest popup and the
 * settings. Each builder creates a stretched root with a dimmer, adds the widgets in drawing
 * order, stores them in the screen's component and returns the screen inactive. Lists are filled
 * in index order, so the position in a list matches the place on screen. Settings differ in one
 * point: the root is switched off early and its component is added last, once the widgets exist.
 */
#include "game/content/MetaScreensBuilder.h"

#include <cmath>
#include <string>

#include "engine/assets/DataAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "game/content/ScreenKit.h"
#include "game/data/GameConfig.h"
#include "game/ui/ItemChest.h"
#include "game/ui/ItemFreeReward.h"
#include "game/ui/LuckyWheel.h"
#include "game/ui/PopupChestKey.h"
#include "game/ui/RewardLuckyWheel.h"
#include "game/ui/UISetting.h"

namespace game {
namespace {

using content::RectOf;
using content::UiBox;
using content::UiButton;
using content::UiImage;
using content::UiLabel;
using content::UiStretch;
using engine::Color;
using engine::Vector2;

using content::kGold;
using content::kInk;
constexpr float kWheelRadius = 420.f;
// Icons are 128 wide, so they reach from 256 to 384 out from the centre and stay inside the face
// of radius 420.
constexpr float kSlotRadius = 320.f;  // the prizes' icons
// Large enough for any wheel angle. Upright, an icon of 128 by 128 and a label of 160 by 64
// overlap only when their centres are closer than 144 across and 96 up. At a distance of 175,
// being within 96 vertically forces about 146 horizontally.
constexpr float kLabelInset = 175.f;  // from an icon to its amount, towards the hub
constexpr float kBarWidth = 700.f;
constexpr int kChests = 9;
constexpr float kSettingsHeight = 1400.f;

// A button with a picture at its left and the caption beside it.
engine::Button* IconButton(const std::string& name, engine::Transform* parent, const std::string& caption,
                           Vector2 anchor, Vector2 size, const std::string& sprite, const std::string& icon) {
    engine::Button* button = UiButton(name, parent, caption, anchor, size, sprite, 60);
    // The caption gets the right 72% of the button. On a 440 by 170 button the icon is 119 wide
    // and ends near 126, just about where the caption begins at 123.
    RectOf(content::CaptionOf(button)->gameObject())->SetAnchors({0.28f, 0.f}, {1.f, 1.f});
    UiImage(UiBox("Icon", button->transform(), {0.15f, 0.5f}, {size.y * 0.7f, size.y * 0.7f}), icon);
    return button;
}

engine::Button* CloseButton(engine::Transform* parent, Vector2 anchor) {
    engine::Button* close = UiButton("BtnClose", parent, "", anchor, {130.f, 130.f}, "icon_close");
    return close;
}

// The wheel: eight petals around a hub, slot k under the pointer when the wheel stands at 45 × k
// degrees, so slot k sits 45 × k degrees clockwise from the top.
void BuildWheel(LuckyWheel& screen, engine::Transform* root) {
    // The rim is 40 wider than the face laid over it, which shows as a gold border 20 wide all
    // round.
    engine::GameObject* rim =
        UiBox("Rim", root, {0.5f, 0.59f}, {2.f * kWheelRadius + 40.f, 2.f * kWheelRadius + 40.f});
    UiImage(rim, "circle", kGold);
    engine::GameObject* face =
        UiBox("Face", rim->transform(), {0.5f, 0.5f}, {2.f * kWheelRadius, 2.f * kWheelRadius});
    UiImage(face, "circle", Color{0.22f, 0.16f, 0.36f, 1.f});
    engine::GameObject* wheel =
        UiBox("Wheel", rim->transform(), {0.5f, 0.5f}, {2.f * kWheelRadius, 2.f * kWheelRadius});
    // Only this node is given to the screen to turn. The rim, face, hub and pointer are outside it
    // and stand still, while the petals and prizes are its children and turn with it.
    screen.wheel = wheel->transform();
    for (int i = 0; i < LuckyWheel::NUMBER_PIECE_OF_WHEEL; ++i) {
        // Converts the clockwise slot number to an angle measured anticlockwise from the right:
        // slot 0 gives 90 (top), slot 2 gives 0 (right), slot 4 gives -90 (bottom).
        const float phi = 90.f - 45.f * float(i);
        const float rad = phi * engine::Mathf::Deg2Rad;
        engine::GameObject* petal =
            UiBox("Petal" + std::to_string(i), wheel->transform(), {0.5f, 0.5f}, {250.f, 420.f});
        // Puts the petal's centre 215 out from the hub. Being 420 long, it runs from radius 5 to
        // 425, so it nearly touches the centre and its tip passes slightly over the face's edge.
        RectOf(petal)->SetAnchoredPosition({std::cos(rad) * 215.f, std::sin(rad) * 215.f});
        // An unrotated petal stands upright, which suits slot 0 at the top. Subtracting 90 turns
        // the others to point outwards: slot 2 gets -90 and lies to the right.
        petal->transform()->SetLocalRotation(engine::Quaternion::Euler(0.f, 0.f, phi - 90.f));
        // Alternates two sprites; with an even number of petals the last and the first also
        // differ.
        UiImage(petal, i % 2 == 0 ? "wheel_slot_0" : "wheel_slot_1");
    }
    // Prizes after every petal, so no petal is drawn over a neighbour's amount.
    for (int i = 0; i < LuckyWheel::NUMBER_PIECE_OF_WHEEL; ++i) {
        const float rad = (90.f - 45.f * float(i)) * engine::Mathf::Deg2Rad;
        engine::GameObject* slot =
            UiBox("Slot" + std::to_string(i), wheel->transform(), {0.5f, 0.5f}, {10.f, 10.f});
        RectOf(slot)->SetAnchoredPosition({std::cos(rad) * kSlotRadius, std::sin(rad) * kSlotRadius});
        auto* view = slot->AddComponent<RewardLuckyWheel>();
        view->iconReward = UiImage(UiBox("Icon", slot->transform(), {0.5f, 0.5f}, {128.f, 128.f}), "");
        // The amount lies towards the hub, far enough that upright icon and upright label stay
        // apart at every turn of the wheel.
        engine::GameObject* text = UiBox("TxtNumberCoin", slot->transform(), {0.5f, 0.5f}, {160.f, 64.f});
        // The minus signs point from the icon back to the hub, so the label's centre ends up 320 -
        // 175 = 145 from the middle of the wheel.
        RectOf(text)->SetAnchoredPosition({-std::cos(rad) * kLabelInset, -std::sin(rad) * kLabelInset});
        view->txtNumberCoin = UiLabel(text, "0", 52, Color::white());
        // The index here is the slot number, which ties a list entry to the angle at which it
        // stands under the pointer.
        screen.listItemRewards.push_back(view);
    }
    // Created after the wheel and parented to the rim, so the hub covers the petals' inner ends
    // and does not spin.
    UiImage(UiBox("Hub", rim->transform(), {0.5f, 0.5f}, {130.f, 130.f}), "circle", kGold);
    UiImage(UiBox("HubStar", rim->transform(), {0.5f, 0.5f}, {96.f, 96.f}), "star", Color::white());
    engine::GameObject* pointer = UiBox("Pointer", rim->transform(), {0.5f, 1.f}, {90.f, 150.f});
    // The pointer is centred 10 below the rim's top edge. With a height of 150 it stands 65 above
    // the edge and reaches 85 into the wheel.
    RectOf(pointer)->SetAnchoredPosition({0.f, -10.f});
    UiImage(pointer, "wheel_pointer");
}

void BuildProgressBar(LuckyWheel& screen, engine::Transform* root) {
    engine::GameObject* panel = UiBox("FreeRewards", root, {0.5f, 0.275f}, {kBarWidth + 220.f, 250.f});
    UiImage(panel, "panel_dark");
    engine::GameObject* bar = UiBox("Bar", panel->transform(), {0.5f, 0.3f}, {kBarWidth, 36.f});
    UiImage(bar, "bar_back");
    screen.imgBarProcessWatchVideo =
        content::UiFilledImage(UiStretch("Fill", bar->transform()), "bar_fill_green", false);
    // The screen and each marker get the same width as the bar itself, so their positions along it
    // use one scale. A change to kBarWidth reaches all of them.
    screen.WidthBar = kBarWidth;
    // Markers measure from the bar's left end.
    engine::GameObject* origin = UiBox("Origin", bar->transform(), {0.f, 0.f}, {0.f, 0.f});
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* go =
            UiBox("FreeReward" + std::to_string(i), origin->transform(), {0.5f, 0.5f}, {130.f, 130.f});
        // With the pivot at its bottom centre the marker stands on its position. All three are
        // created at x = 0; on a bar 700 wide, an x of 350 would be the middle.
        RectOf(go)->SetPivot({0.5f, 0.f});
        auto* marker = go->AddComponent<ItemFreeReward>();
        marker->WidthBar = kBarWidth;
        // The order matters to code that picks a background by index: 0 is the owned picture, 1
        // the open one. The marker starts with the open one.
        marker->listSprBg = {engine::SpriteLibrary::Get("free_reward_owned"),
                             engine::SpriteLibrary::Get("free_reward_open")};
        marker->imgBg = UiImage(UiStretch("Bg", go->transform()), "free_reward_open");
        engine::GameObject* holder = UiBox("Holder", go->transform(), {0.5f, 0.5f}, {10.f, 10.f});
        // The scale sits on the holder and not on the icon, so the icon keeps its own size of 128
        // and is shown at 96.
        holder->transform()->SetLocalScale({0.75f, 0.75f, 1.f});
        marker->icon = UiImage(UiBox("Icon", holder->transform(), {0.5f, 0.5f}, {128.f, 128.f}), "");
        engine::GameObject* count = UiBox("TxtNumberSpin", go->transform(), {0.5f, 0.f}, {120.f, 50.f});
        // Places the number's centre 40 below the marker's lower edge, under the bar's line.
        RectOf(count)->SetAnchoredPosition({0.f, -40.f});
        marker->txtNumberSpin = UiLabel(count, "0", 40, kGold);
        screen.listItemFreeSpin.push_back(marker);
    }
    engine::GameObject* point = UiBox("Point", origin->transform(), {0.5f, 0.5f}, {44.f, 44.f});
    // Hangs from its position by the top edge, the opposite of the markers, so pointer and markers
    // can share an x without covering each other.
    RectOf(point)->SetPivot({0.5f, 1.f});
    UiImage(point, "wheel_pointer", Color::white());
    screen.rectPointNumberWatchVideoSpin = RectOf(point);
    UiLabel(UiBox("SpinsCaption", panel->transform(), {0.13f, 0.78f}, {240.f, 60.f}), "SPINS", 44);
    screen.txtNumberWatchVideo = UiLabel(
        UiBox("TxtNumberWatchVideo", panel->transform(), {0.13f, 0.55f}, {200.f, 70.f}), "0", 60, kGold);
}

}  // namespace

// Fills the screen in two helper calls, then adds the two spin buttons side by side, each with a
// small panel above it: a clock for the free spin and a counter for the video spin. The helpers
// need the component, so it is added before them.
LuckyWheel* BuildLuckyWheel(engine::Transform* canvas) {
    engine::GameObject* go = UiStretch("LuckyWheel", canvas);
    content::UiDimmer(go, 0.94f);
    auto* screen = go->AddComponent<LuckyWheel>();
    engine::Transform* root = go->transform();
    UiLabel(UiBox("Title", root, {0.5f, 0.875f}, {900.f, 140.f}), "LUCKY WHEEL", 100, kGold);
    BuildWheel(*screen, root);
    BuildProgressBar(*screen, root);

    screen->btnFreeSpin =
        UiButton("BtnFreeSpin", root, "FREE SPIN", {0.28f, 0.12f}, {440.f, 170.f}, "button_green", 64);
    engine::GameObject* clock = UiBox("ClockFreeSpin", root, {0.28f, 0.195f}, {360.f, 80.f});
    UiImage(clock, "panel_dark");
    screen->objClockFreeSpin = clock;
    screen->txtClockFreeSpin =
        UiLabel(UiStretch("TxtClockFreeSpin", clock->transform()), "07H 00M", 52, Color::white());
    // Hides the clock panel together with its text, which is a child. The text built into it is
    // only a filler.
    clock->SetActive(false);

    screen->btnVideoSpin = IconButton("BtnVideoSpin", root, "SPIN", {0.72f, 0.12f}, {440.f, 170.f},
                                      "button_orange", "icon_video");
    engine::GameObject* daily = UiBox("Daily", root, {0.72f, 0.195f}, {360.f, 80.f});
    UiImage(daily, "panel_dark");
    UiLabel(UiBox("Caption", daily->transform(), {0.4f, 0.5f}, {260.f, 70.f}), "TODAY:", 44);
    screen->txtNumberDaily =
        UiLabel(UiBox("TxtNumberDaily", daily->transform(), {0.82f, 0.5f}, {90.f, 70.f}), "0", 52, kGold);

    screen->btnClose = CloseButton(root, {0.91f, 0.95f});
    go->SetActive(false);
    return screen;
}

// Creates the popup with its key row, prize, chests and bottom row. All content is placed by
// fractions of the 980 by 1500 panel, so resizing the panel moves the pieces but does not scale
// them.
PopupChestKey* BuildChestPopup(engine::Transform* canvas) {
    engine::GameObject* go = UiStretch("PopupChestKey", canvas);
    content::UiDimmer(go, 0.8f);
    auto* popup = go->AddComponent<PopupChestKey>();
    engine::GameObject* panel = UiBox("Panel", go->transform(), {0.5f, 0.5f}, {980.f, 1500.f});
    UiImage(panel, "panel");
    engine::Transform* root = panel->transform();
    UiLabel(UiBox("Title", root, {0.47f, 0.94f}, {780.f, 120.f}), "OPEN THE CHESTS", 68, kInk);

    engine::GameObject* keys = UiBox("Keys", root, {0.5f, 0.86f}, {420.f, 120.f});
    UiImage(keys, "panel_dark");
    for (int i = 0; i < 3; ++i) {
        // An empty socket under each key, so a spent key leaves its slot behind.
        const engine::Vector2 at{0.2f + 0.3f * float(i), 0.5f};
        UiImage(UiBox("Slot" + std::to_string(i), keys->transform(), at, {96.f, 96.f}), "icon_key_empty");
        engine::GameObject* key = UiBox("Key" + std::to_string(i), keys->transform(), at, {96.f, 96.f});
        UiImage(key, "icon_key");
        popup->listObjKeys.push_back(key);
    }

    UiLabel(UiBox("PrizeCaption", root, {0.22f, 0.755f}, {300.f, 70.f}), "PRIZE", 56, kInk);
    engine::GameObject* prize = UiBox("Prize", root, {0.5f, 0.755f}, {160.f, 160.f});
    UiImage(prize, "shop_cell_1");
    // Lies at the centre of the prize cell with a nominal size of 10; the icon of 128 is centred
    // on it and is not limited by it.
    engine::GameObject* prizeHolder = UiBox("Holder", prize->transform(), {0.5f, 0.5f}, {10.f, 10.f});
    popup->imgIconReward =
        UiImage(UiBox("ImgIconReward", prizeHolder->transform(), {0.5f, 0.5f}, {128.f, 128.f}), "");

    for (int i = 0; i < kChests; ++i) {
        // The remainder picks the column and the whole-number division the row. Chest 5 gets
        // column 2 and row 1, so x = 0.8 and y = 0.608 - 0.1735 = 0.4345. Columns are 294 apart
        // for cells 270 wide, rows about 260 apart for cells 240 high.
        const float x = 0.2f + 0.3f * float(i % 3);
        // The grid fills the panel down to the button row.
        const float y = 0.608f - 0.1735f * float(i / 3);
        engine::GameObject* cell = UiBox("Chest" + std::to_string(i), root, {x, y}, {270.f, 240.f});
        auto* chest = cell->AddComponent<ItemChest>();
        engine::GameObject* opened = UiStretch("Opened", cell->transform());
        UiImage(opened, "shop_cell_0");
        // The coin and the reward icon further down have the same centre in the cell, so a chest
        // is meant to show one or the other.
        engine::GameObject* coin = UiBox("ObjRewardCoin", cell->transform(), {0.5f, 0.62f}, {100.f, 100.f});
        UiImage(coin, "icon_coin");
        chest->objRewardCoin = coin;
        chest->txtAmountCoin =
            UiLabel(UiBox("TxtAmountCoin", cell->transform(), {0.5f, 0.2f}, {240.f, 70.f}), "+0", 52, kInk);
        engine::GameObject* holder = UiBox("Holder", cell->transform(), {0.5f, 0.62f}, {10.f, 10.f});
        chest->imgIconReward =
            UiImage(UiBox("ImgIconReward", holder->transform(), {0.5f, 0.5f}, {128.f, 128.f}), "");
        // Created last and as large as the cell, so the closed chest covers the coin, amount and
        // icon until the button is hidden. Any new content for an opened chest has to be added
        // before it.
        engine::Button* closed =
            UiButton("BtnChest", cell->transform(), "", {0.5f, 0.5f}, {270.f, 240.f}, "button_orange");
        UiImage(UiBox("Chest", closed->transform(), {0.5f, 0.52f}, {195.f, 195.f}), "icon_chest");
        chest->btnChest = closed;
        popup->listChest.push_back(chest);
    }

    // The video button, the done button and the hint all sit at (0.5, 0.11) and are all left
    // active here. The popup holds each of them, and choosing which one shows is left to it.
    popup->btnVideo =
        IconButton("BtnVideo", root, "+3 KEYS", {0.5f, 0.11f}, {620.f, 160.f}, "button_green", "icon_video");
    popup->btnDone = UiButton("BtnDone", root, "DONE", {0.5f, 0.11f}, {620.f, 160.f}, "button_blue", 72);
    // While keys are left, the button row says what they are for.
    engine::GameObject* hint = UiBox("ObjHint", root, {0.5f, 0.11f}, {860.f, 120.f});
    UiImage(UiBox("Icon", hint->transform(), {0.07f, 0.5f}, {96.f, 96.f}), "icon_key");
    UiLabel(UiBox("Text", hint->transform(), {0.57f, 0.5f}, {700.f, 110.f}), "ONE KEY OPENS A CHEST", 44,
            kInk);
    popup->objHint = hint;
    popup->btnClose = CloseButton(root, {0.93f, 0.965f});
    go->SetActive(false);
    return popup;
}

namespace {

// Builds one labelled number field at height y, with the caption on the left and the box on the
// right. The background image takes the touches that focus the field; the entered text and the
// fainter placeholder are stretched over the same box.
engine::InputField* TuningField(const std::string& name, engine::Transform* root, const std::string& caption,
                                float y) {
    UiLabel(UiBox(name + "Caption", root, {0.3f, y}, {440.f, 90.f}), caption, 52, kInk);
    engine::GameObject* go = UiBox(name, root, {0.72f, y}, {360.f, 100.f});
    UiImage(go, "panel_dark", Color::white(), true);
    auto* field = go->AddComponent<engine::InputField>();
    field->contentType = engine::InputField::ContentType::DecimalNumber;
    field->characterLimit = 12;
    field->textComponent = UiLabel(UiStretch("Text", go->transform()), "", 52);
    field->placeholder =
        UiLabel(UiStretch("Placeholder", go->transform()), "number", 44, Color{1.f, 1.f, 1.f, 0.4f});
    return field;
}

// Returns the button and passes its caption back through the text argument, so the screen can
// change the word as the setting changes. The ON and the green sprite are just the starting look.
engine::Button* Toggle(const std::string& name, engine::Transform* root, const std::string& caption,
                       const std::string& icon, float y, engine::Handle<engine::Text>& text) {
    UiImage(UiBox(name + "Icon", root, {0.14f, y}, {110.f, 110.f}), icon);
    UiLabel(UiBox(name + "Caption", root, {0.38f, y}, {360.f, 100.f}), caption, 60, kInk);
    engine::Button* button = UiButton(name, root, "ON", {0.74f, y}, {300.f, 130.f}, "button_green", 64);
    text = content::CaptionOf(button);
    return button;
}

}  // namespace

UISetting* BuildSettings(engine::Transform* canvas) {
    engine::GameObject* go = UiStretch("UISetting", canvas);
    content::UiDimmer(go, 0.75f);
    engine::GameObject* panel = UiBox("Panel", go->transform(), {0.5f, 0.5f}, {940.f, kSettingsHeight});
    UiImage(panel, "panel");
    // The content hangs from the panel's top edge, so the panel can shorten under it.
    engine::GameObject* content = UiBox("Content", panel->transform(), {0.5f, 1.f}, {940.f, kSettingsHeight});
    // Widgets are placed by fractions of this content node, which keeps its height of 1400. If
    // they were children of the panel, shortening it would move every one of them.
    RectOf(content)->SetPivot({0.5f, 1.f});
    engine::Transform* root = content->transform();
    // Fields first: the screen wakes after the builder and binds its widgets then.
    go->SetActive(false);
    UiLabel(UiBox("Title", root, {0.5f, 0.93f}, {800.f, 130.f}), "SETTINGS", 96, kInk);
    engine::Handle<engine::Text> music, sound;
    engine::Button* btnMusic = Toggle("BtnMusic", root, "MUSIC", "icon_music", 0.8f, music);
    engine::Button* btnSound = Toggle("BtnSound", root, "SOUND", "icon_sound", 0.69f, sound);
    engine::Button* rate =
        UiButton("BtnRateUs", root, "RATE US", {0.5f, 0.56f}, {640.f, 130.f}, "button_orange", 60);
    engine::Button* restore = UiButton("BtnRestorePurchase", root, "RESTORE PURCHASES", {0.5f, 0.45f},
                                       {740.f, 130.f}, "button_blue", 52);
    // Groups the steering caption and the three fields so they can be hidden with one call. It is
    // stretched over the content, so the fractions inside mean the same heights as outside.
    engine::GameObject* tuning = UiStretch("Tuning", root);
    engine::Transform* fields = tuning->transform();
    UiLabel(UiBox("TuningCaption", fields, {0.5f, 0.355f}, {800.f, 70.f}), "STEERING (THIS RUN ONLY)", 44,
            kInk);
    engine::InputField* sensitivity = TuningField("SensitivityControl", fields, "Sensitivity", 0.28f);
    engine::InputField* limit = TuningField("LimitControl", fields, "Limit", 0.2f);
    engine::InputField* speed = TuningField("SpeedMorphlet", fields, "Speed", 0.12f);
    engine::Button* close = CloseButton(root, {0.92f, 0.955f});

    // Added while the root is inactive, which leaves time to set the fields below before the
    // component wakes.
    auto* screen = go->AddComponent<UISetting>();
    screen->btnMusic = btnMusic;
    screen->txtMusic = music;
    screen->btnSound = btnSound;
    screen->txtSound = sound;
    screen->btnRateUs = rate;
    screen->btnRestorePurchase = restore;
    screen->btnClose = close;
    screen->sensitivityControl = sensitivity;
    screen->limitControl = limit;
    screen->speedMorphlet = speed;
    screen->tuning = tuning;
    screen->panel = RectOf(panel);
    // The panel has two heights: the full 1400, and 770 + 65 + 70 = 905 when the steering group is
    // left out. Moving the restore button means changing the 0.45 in the second formula too.
    screen->panelHeight = kSettingsHeight;
    // Down to the restore button's lower edge (0.45 of the height, 130 high) and a margin.
    screen->panelHeightWithoutTuning = (1.f - 0.45f) * kSettingsHeight + 65.f + 70.f;
    screen->gameConfig = engine::DataAssets::Get<GameConfig>("GameConfig");
    return screen;
}

}  // namespace game
