#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Live instances of one kind of render component in creation order, so the render walk needs
// no hierarchy search. Removing leaves a hole that Compact() closes between walks; a walk that
// meets a hole skips it, so a destruction during a walk never shifts the list under it.
template <typename T>
class InstanceList {
public:
    void Add(T* item, size_t& slot) {
        slot = items_.size();
        items_.push_back(item);
    }
    void Remove(T* item, size_t& slot) {
        if (slot < items_.size() && items_[slot] == item) {
            items_[slot] = nullptr;
            holes_ = true;
        }
        slot = SIZE_MAX;
    }
    // Slots live in the items; the accessor hands back each item's slot field.
    template <typename SlotOf>
    void Compact(SlotOf slotOf) {
        if (!holes_) return;
        size_t out = 0;
        for (T* item : items_) {
            if (!item) continue;
            slotOf(item) = out;
            items_[out++] = item;
        }
        items_.resize(out);
        holes_ = false;
    }
    const std::vector<T*>& items() const { return items_; }

private:
    std::vector<T*> items_;
    bool holes_ = false;
};

}  // namespace engine
