#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollSnap.h"
#include "game/data/DataShop.h"

namespace game {

class ShopCharacter;

// One tab of the character shop: pages of item cells in a snapping scroll view, with page dots.
class TabEquipmentCharacter : public engine::Component {
public:
    std::vector<engine::Handle<engine::RectTransform>> listPageItems;
    engine::Handle<engine::RectTransform> rectTransParent;  // the scrolled container
    engine::Handle<engine::ScrollSnap> scrollViewController;
    int currentIndex = 0;
    int maxIndex = 0;
    engine::Handle<game::ShopCharacter> shopCharacter;

    void Start() override;

    virtual void Init(const std::vector<DataShop>& listData, bool isRestPosTab);
    void Reset();
    void ChangeTab(int index);

protected:
    int PageCount() const { return int(listPageItems.size()); }
    // Calls Init(listData[i]) on cell i; logs the entries that have no cell.
    template <typename Cell>
    void InitCells(const std::vector<engine::Handle<Cell>>& cells, const std::vector<DataShop>& listData) {
        for (size_t i = 0; i < listData.size(); ++i) {
            if (i >= cells.size()) {
                LogMissingCells(listData.size(), cells.size());
                return;
            }
            if (Cell* cell = cells[i].Get()) cell->Init(listData[i]);
        }
    }

private:
    void LogMissingCells(size_t entries, size_t cells) const;
    void MoveToFirstPage();
};

}  // namespace game
