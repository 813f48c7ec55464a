/*
 * Holds one pointer for each of three service kinds, in a registry object kept by the current
 * engine. RegisterService fills an empty slot, and UnregisterService clears it only for the same
 * object, so a second service that was turned away cannot remove the first when it leaves. The
 * slots are raw pointers, so a service has to be unregistered before it is destroyed.
 */
#include "game/services/SdkManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "game/services/IAdsManager.h"

namespace game {

SdkManager* SdkManager::Instance() {
    return &engine::Engine::Current().Owned<SdkManager>();
}

void SdkManager::RegisterService(ServiceType serviceType, IZkService* service) {
    if (!service) return;
    switch (serviceType) {
        case ServiceType::ADVERTISEMENT:
            if (adsManager_) return;
            // The cast gives null for a service of another class, so the slot stays empty and a
            // later registration can still fill it.
            adsManager_ = dynamic_cast<IAdsManager*>(service);
            if (!adsManager_)
                engine::Debug::LogWarning("SdkManager: an advertising service must be an IAdsManager");
            return;
        case ServiceType::BUBBLE_ADVERTISEMENT:
            if (!bubbleAdManager_) bubbleAdManager_ = service;
            return;
        case ServiceType::MORE_GAME:
            if (!moreGamesManager_) moreGamesManager_ = service;
            return;
        default:
            return;
    }
}

void SdkManager::UnregisterService(ServiceType serviceType, IZkService* service) {
    switch (serviceType) {
        case ServiceType::ADVERTISEMENT:
            if (adsManager_ && static_cast<IZkService*>(adsManager_) == service) adsManager_ = nullptr;
            return;
        case ServiceType::BUBBLE_ADVERTISEMENT:
            if (bubbleAdManager_ == service) bubbleAdManager_ = nullptr;
            return;
        case ServiceType::MORE_GAME:
            if (moreGamesManager_ == service) moreGamesManager_ = nullptr;
            return;
        default:
            return;
    }
}

}  // namespace game
