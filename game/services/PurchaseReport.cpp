/*
 * Keeps purchase entries in one process-wide list, in the order recorded, and turns them into JSON
 * on request.
 */
#include "game/services/PurchaseReport.h"

namespace game {
namespace {

std::vector<PurchaseReport::Entry>& Table() {
    static std::vector<PurchaseReport::Entry> entries;
    return entries;
}

}  // namespace

void PurchaseReport::Record(Entry entry) {
    Table().push_back(std::move(entry));
}

// Refers to the live list, so a later Record or Clear shows through it and can invalidate
// iterators.
const std::vector<PurchaseReport::Entry>& PurchaseReport::Entries() {
    return Table();
}

nlohmann::ordered_json PurchaseReport::ToJson() {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Entry& e : Table())
        list.push_back({{"pack", e.pack}, {"transaction", e.transaction}, {"granted", e.granted}});
    return list;
}

void PurchaseReport::Clear() {
    Table().clear();
}

}  // namespace game
