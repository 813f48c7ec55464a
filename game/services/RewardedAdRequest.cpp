/*
 * Asks the ads facade for a rewarded ad and tells the player when none can be shown. ShowDirect
 * asks once; StartPolled opens a waiting prompt and runs Poll as a coroutine on the given
 * component, which keeps asking for a short while. Both go through Ask, so a missing facade looks
 * the same as having no ad ready. Each prompt callback is optional and is tested before it is
 * called.
 */
#include "game/services/RewardedAdRequest.h"

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "game/services/AdManager.h"

namespace game {

std::string RewardedAdRequest::MessageFor(RewardAdStatus status) {
    switch (status) {
        case RewardAdStatus::NoVideoNoInterstitialReward:
            return NoVideo;
        case RewardAdStatus::NoInternet:
            return NoInternet;
        case RewardAdStatus::ShowVideoReward:
        case RewardAdStatus::ShowInterstitialReward:
            return {};  // the ad is on screen
    }
    return {};
}

RewardAdStatus RewardedAdRequest::Ask(const std::function<void(int)>& onRewarded,
                                      const std::string& placement, bool isAutoLog) {
    if (!AdManager::Instance) {
        engine::Debug::LogError("RewardedAdRequest: no ads facade");
        return RewardAdStatus::NoVideoNoInterstitialReward;
    }
    return AdManager::Instance->ShowAdsReward(onRewarded, placement, isAutoLog);
}

RewardAdStatus RewardedAdRequest::ShowDirect(std::function<void(int)> onRewarded,
                                             const std::string& placement, const RewardAdPrompts& prompts) {
    const RewardAdStatus status = Ask(onRewarded, placement, true);
    const std::string message = MessageFor(status);
    if (!message.empty() && prompts.ShowMessage) prompts.ShowMessage(message);
    return status;
}

engine::CoroutineHandle RewardedAdRequest::StartPolled(engine::Component* owner,
                                                       std::function<void(int)> onRewarded,
                                                       const std::string& placement,
                                                       RewardAdPrompts prompts) {
    if (!owner) {
        engine::Debug::LogError("RewardedAdRequest: a polled request needs a component to run on");
        return {};
    }
    // Shown before the coroutine is started, so a HideWaiting from its first attempt cannot come
    // ahead of it.
    if (prompts.ShowWaiting) prompts.ShowWaiting();
    return owner->StartCoroutine(Poll(std::move(onRewarded), placement, std::move(prompts)));
}

// Takes its arguments by value because the coroutine outlives the call that starts it and needs
// its own copies after each suspension.
engine::Coroutine RewardedAdRequest::Poll(std::function<void(int)> onRewarded, std::string placement,
                                          RewardAdPrompts prompts) {
    float total = 0.f;
    float sinceAttempt = 1.f;  // the first frame attempts at once
    RewardAdStatus status = RewardAdStatus::NoVideoNoInterstitialReward;
    while (true) {
        // Game time: the polling stands still while the game is paused.
        total += engine::Time::deltaTime;
        sinceAttempt += engine::Time::deltaTime;
        // The comparison is strict. At 0.25 s a frame the counter reads 0.25, 0.5, 0.75 after a
        // reset, so attempts fall on passes 1, 4 and 7, and the loop ends after pass 8 with a
        // total of 2.
        if (sinceAttempt > AttemptInterval) {
            sinceAttempt = 0.f;
            status = Ask(onRewarded, placement, false);
            // Only "nothing ready" leads to another try; an ad on screen or a missing connection
            // closes the waiting prompt and ends the polling.
            if (status != RewardAdStatus::NoVideoNoInterstitialReward) {
                if (prompts.HideWaiting) prompts.HideWaiting();
                if (status == RewardAdStatus::NoInternet && prompts.ShowMessage)
                    prompts.ShowMessage(NoInternet);
                co_return;
            }
        }
        co_await engine::NextFrame{};
        // Tested after the attempt and the frame wait, so one attempt is made even if a single
        // long frame uses up the whole time.
        if (total >= GiveUpAfter) break;
    }
    if (status == RewardAdStatus::NoVideoNoInterstitialReward) {
        if (prompts.HideWaiting) prompts.HideWaiting();
        if (prompts.ShowMessage) prompts.ShowMessage(NoVideo);
    }
}

}  // namespace game
