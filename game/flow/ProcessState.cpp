/*
 * Undoes what one run leaves in static state, so that the next run in the same process starts from
 * the same point.
 */
#include "game/flow/ProcessState.h"

#include "engine/core/ProcessState.h"
#include "game/common/CosmeticRandom.h"
#include "game/common/Resources.h"
#include "game/common/SimplePool.h"
#include "game/common/SingletonRegistry.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelReport.h"
#include "game/flow/LocalDateTime.h"
#include "game/flow/MetaReport.h"
#include "game/promo/MoreGamePanel.h"
#include "game/services/AdManager.h"
#include "game/services/AnalyticsRevenueAds.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/BriskoRemoteConfig.h"
#include "game/services/PurchaseReport.h"
#include "game/ui/CosmeticsLedger.h"
#include "platform/sdk/api/PlatformSdks.h"

namespace game {

void ResetProcessState() {
    SimplePool::ClearPool();
    Resources::Clear();
    BriskoRemoteConfig::Reset();
    // Drops a clock that a test may have installed, so later times follow the device again.
    LocalDateTime::SetClock(nullptr);
    LevelReport::Clear();
    PurchaseReport::Clear();
    MetaReport::Clear();
    PlatformSdks::Clear();
    AppOpenAdManager::Reset();
    AnalyticsRevenueAds::Reset();
    MoreGamePanel::Reset();
    CosmeticsLedger::Reset();
    // Reseeding makes the cosmetic draws of each run start from the same sequence.
    CosmeticRandom::InitState(CosmeticRandom::kDefaultSeed);
    SingletonRegistry::ForgetAll();
    // AutoPilot::Update, for one, takes a null instance as "no game yet" and returns early.
    GameManager::Instance = nullptr;
    AdManager::Instance = nullptr;
    // The engine:: prefix is essential: without it the call would find this very function and
    // recurse without end.
    engine::ResetProcessState();
}

}  // namespace game
