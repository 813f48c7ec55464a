#pragma once

#include "game/services/ServiceType.h"

namespace game {

class IAdsManager;
class IZkService;

// The engine's service registry: at most one service per kind, the first registration wins.
// It does not own the services; a new engine starts with none.
class SdkManager {
public:
    static SdkManager* Instance();
    SdkManager() = default;  // made by the engine, once

    IAdsManager* AdsManager() const { return adsManager_; }
    IZkService* MoreGamesManager() const { return moreGamesManager_; }
    IZkService* BubbleAdManager() const { return bubbleAdManager_; }

    // Fills the slot of ADVERTISEMENT, BUBBLE_ADVERTISEMENT or MORE_GAME while it is empty; other
    // kinds and absent services are ignored.
    void RegisterService(ServiceType serviceType, IZkService* service);
    // Empties the slot only if it holds this very service.
    void UnregisterService(ServiceType serviceType, IZkService* service);

private:
    IAdsManager* adsManager_ = nullptr;
    IZkService* moreGamesManager_ = nullptr;
    IZkService* bubbleAdManager_ = nullptr;
};

}  // namespace game
