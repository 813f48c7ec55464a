#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/ImageDecodeJob.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/net/WebRequests.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/promo/AppPromotion.h"
#include "game/promo/TypeMoreGamePanel.h"

namespace game {

// One slot of the more-games panel: a promoted game's title, description and picture or looping
// video; tapping it opens the game's store page.
class AppInfoItem : public engine::Component {
public:
    enum class State { None = 0, Loading = 1, Playing = 2 };

    engine::Handle<engine::GameObject> gAds;  // the content group, also the tap target
    engine::Handle<engine::RawImage> Icon;
    engine::Handle<engine::Text> Name;
    engine::Handle<engine::Text> Des;  // optional
    std::optional<PromotionConfig> config;
    engine::Handle<engine::VideoPlayer> videoPlayer;
    TypeMoreGamePanel typeMoreGamePanel = TypeMoreGamePanel::EndGame_SceneLevel;
    State nowState = State::None;

    void LoadInfo(const PromotionConfig& info, TypeMoreGamePanel _typeMoreGamePanel);
    void OnOpenButtonClick();

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    // The store link of an entry as this slot sends it; empty when the entry has no web address.
    static std::string OpenAddress(const PromotionConfig& info, TypeMoreGamePanel type);

private:
    void LoadCreative();
    void LoadImage();
    void DownloadImage();
    void OnImageDecoded(const engine::ImageDecodeJob& job);
    // The web module to fetch the entry's creative with; null (and logged) when it cannot be.
    engine::WebRequests* CreativeSource(const PromotionConfig& info);
    // True (and logged, state None) when this version of the entry's creative was refused before.
    bool WasRefused(const PromotionConfig& info);
    // Records a creative that does not decode: not fetched again until its version changes.
    void Refuse(const PromotionConfig& info, const std::string& why);
    void PlayVideo();
    void DownloadVideo(const std::string& path);
    void ShowImage(std::shared_ptr<engine::Texture2D> texture);
    void ShowContent();
    void OnVideoReady(engine::VideoPlayer* player);
    void OnVideoError(const std::string& error);
    void CancelRequest();

    std::shared_ptr<engine::ImageDecodeJob> decode_;
    bool decodeFromCache_ = false;
    bool videoFromCache_ = false;  // the video being prepared was read from the cache
    uint64_t request_ = 0;
    uint64_t loadSerial_ = 0;  // a download's answer for an earlier LoadInfo is dropped
};

}  // namespace game
