#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

// The overlay over the game while it starts: starts the app-open ads SDK, fills its bar, fades out.
// It stays on its object afterwards to pass the application's returns from the background on to
// the app-open ads.
class LoadingStartManager : public engine::Component {
public:
    // Set in the game scene. The group's object is the visible overlay; this component's object
    // stays active.
    engine::Handle<engine::CanvasGroup> group;
    engine::Handle<engine::Image> imgLoading;
    float timeLoading = 5.f;

    void Start() override;
    void OnApplicationPause(bool paused) override;

    static constexpr float kFadeSeconds = 0.2f;

private:
    void FadeOut();
};

}  // namespace game
