/*
 * Runs the start-up overlay and links the application's returns from the background to app-open
 * ads. Start sets off two independent chains: SDK initialisation followed by the first ad load,
 * and the bar's fill followed by the fade. Neither waits for the other, so a slow or absent ads
 * SDK doesn't hold up the overlay.
 */
#include "game/services/LoadingStartManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/services/AppOpenAdManager.h"
#include "platform/sdk/api/IAppOpenAdsSdk.h"
#include "platform/sdk/api/PlatformSdks.h"

namespace game {

void LoadingStartManager::Start() {
    if (IAppOpenAdsSdk* sdk = PlatformSdks::AppOpenAds())
        sdk->Initialize([] { AppOpenAdManager::Instance()->LoadAd(); });
    else
        engine::Debug::LogError("LoadingStartManager: no app-open ads SDK is installed; no app-open ads");

    engine::Image* bar = imgLoading.Get();
    if (!bar) {
        engine::Debug::LogWarning("LoadingStartManager: no loading bar; fading out at once");
        FadeOut();
        return;
    }
    bar->SetFillAmount(0.f);
    // The tween's callback captures a handle and not this, so it does nothing if the component is
    // gone when the fill ends.
    engine::Handle<LoadingStartManager> self = this;
    // With the default timeLoading of 5 the overlay is gone about 5.2 seconds after Start: 5 for
    // the fill and 0.2 for the fade.
    engine::UiTweens::FillAmount(bar, 1.f, timeLoading).OnComplete([self] {
        if (LoadingStartManager* manager = self.Get()) manager->FadeOut();
    });
}

void LoadingStartManager::FadeOut() {
    engine::CanvasGroup* overlay = group.Get();
    if (!overlay) {
        engine::Debug::LogWarning("LoadingStartManager: no overlay group to fade");
        return;
    }
    engine::Handle<engine::GameObject> target = overlay->gameObject();
    engine::UiTweens::Fade(overlay, 0.f, kFadeSeconds).OnComplete([target] {
        if (engine::GameObject* go = target.Get()) go->SetActive(false);
    });
}

// Returning from the background shows a waiting app-open ad, unless the game itself has just shown a
// full-screen ad; the return after that may show one again.
void LoadingStartManager::OnApplicationPause(bool paused) {
    if (paused) return;
    AppOpenAdManager* manager = AppOpenAdManager::Instance();
    if (manager->IsShowAds) manager->ShowAdIfAvailable();
    // Set again after the check, so a cleared flag suppresses exactly one return.
    manager->IsShowAds = true;
}

}  // namespace game
