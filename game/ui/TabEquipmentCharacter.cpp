/*
 * Keeps a tab's page index, its scroll view and the shop's page dots in step. A page change in the
 * view arrives through ChangeTab, which updates the dots, while Init and Reset go to the first
 * page themselves.
 */
#include "game/ui/TabEquipmentCharacter.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/ui/ShopCharacter.h"

namespace game {

void TabEquipmentCharacter::Start() {
    if (engine::ScrollSnap* scroll = scrollViewController.Get())
        scroll->onPageChanged.AddListener([this](int index) { ChangeTab(index); });
}

void TabEquipmentCharacter::Init(const std::vector<DataShop>& /*listData*/, bool isRestPosTab) {
    // A reload after a purchase or similar change passes false and must not move the page.
    if (!isRestPosTab) return;
    currentIndex = 0;
    maxIndex = PageCount();
    MoveToFirstPage();
}

void TabEquipmentCharacter::Reset() {
    // Zeroed before the view moves, so a report of page 0 from it finds nothing changed in
    // ChangeTab.
    currentIndex = 0;
    MoveToFirstPage();
    if (ShopCharacter* shop = shopCharacter.Get()) shop->SetupTabBottom(0, PageCount());
}

void TabEquipmentCharacter::ChangeTab(int index) {
    // Avoids redrawing the dots for the page already shown.
    if (index == currentIndex) return;
    currentIndex = index;
    if (ShopCharacter* shop = shopCharacter.Get()) shop->SetupTabBottom(index, PageCount());
}

void TabEquipmentCharacter::MoveToFirstPage() {
    if (engine::RectTransform* content = rectTransParent.Get()) content->SetAnchoredPosition({0.f, 0.f});
    // The view's own page must agree, or its next snap would start from the old page.
    if (engine::ScrollSnap* scroll = scrollViewController.Get()) scroll->GoToPage(0, false);
}

void TabEquipmentCharacter::LogMissingCells(size_t entries, size_t cells) const {
    engine::Debug::LogWarning(
        fmt::format("{}: {} catalogue entries but only {} cells; the rest are not shown", name(), entries, cells));
}

}  // namespace game
