/*
 * Marks each paid order with a 1 in the player prefs, written in the same transaction as its
 * reward.
 */
#include "game/services/PurchaseLedger.h"

#include "engine/store/PrefsTransaction.h"

namespace game {

bool PurchaseLedger::IsGranted(const std::string& orderId) {
    return engine::PlayerPrefs::GetInt(KeyOf(orderId), 0) == 1;
}

bool PurchaseLedger::Grant(const std::string& orderId, const std::function<void()>& grant) {
    engine::PrefsTransaction transaction;
    if (!transaction.IsOpen()) return false;
    // Grant does not consult IsGranted, so the caller has to ask first.
    if (grant) grant();
    engine::PlayerPrefs::SetInt(KeyOf(orderId), 1);
    return transaction.Commit();
}

}  // namespace game
