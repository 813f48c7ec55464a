#pragma once

#include <functional>
#include <string>

namespace game {

// The transactions this save has been paid for, by the store's signed order id. The grant and its
// ledger entry reach the save together, so a restore or a delivery repeated after a crash never
// pays twice and a crash before the grant leaves the transaction unpaid for the next delivery.
class PurchaseLedger {
public:
    static std::string KeyOf(const std::string& orderId) { return "IapTransaction_" + orderId; }
    static bool IsGranted(const std::string& orderId);
    // Runs `grant` and records the transaction as one group of changes of the save. False when the
    // save could not keep them: then none of them was kept.
    static bool Grant(const std::string& orderId, const std::function<void()>& grant);
};

}  // namespace game
