#pragma once

#include <functional>
#include <string>

#include "engine/seq/Coroutine.h"
#include "game/services/RewardAdStatus.h"

namespace engine {
class Component;
}

namespace game {

// What a screen shows around a rewarded request: the message popup and the waiting popup.
struct RewardAdPrompts {
    std::function<void(const std::string& text)> ShowMessage;
    // The waiting popup with an empty text and a limit of WaitingLimit seconds.
    std::function<void()> ShowWaiting;
    std::function<void()> HideWaiting;
};

// The two ways the screens ask for a rewarded video.
class RewardedAdRequest {
public:
    static constexpr const char* NoVideo = "No Video!";
    static constexpr const char* NoInternet = "No Internet!";
    static constexpr float WaitingLimit = 15.f;
    static constexpr float AttemptInterval = 0.5f;  // game seconds between polled attempts
    static constexpr float GiveUpAfter = 2.f;       // game seconds of polling

    // The message a direct request shows for `status`, or empty (the ad is on screen).
    static std::string MessageFor(RewardAdStatus status);

    // One request with automatic logging; the caller plays its button sound afterwards.
    static RewardAdStatus ShowDirect(std::function<void(int)> onRewarded, const std::string& placement,
                                     const RewardAdPrompts& prompts);

    // Shows the waiting popup and retries on `owner` (without automatic logging) while nothing is
    // ready: at once, then whenever more than AttemptInterval has passed, until GiveUpAfter.
    static engine::CoroutineHandle StartPolled(engine::Component* owner, std::function<void(int)> onRewarded,
                                               const std::string& placement, RewardAdPrompts prompts);

private:
    static engine::Coroutine Poll(std::function<void(int)> onRewarded, std::string placement,
                                  RewardAdPrompts prompts);
    static RewardAdStatus Ask(const std::function<void(int)>& onRewarded, const std::string& placement,
                              bool isAutoLog);
};

}  // namespace game
