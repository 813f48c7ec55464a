/*
 * Fills one promotion slot with the picture or video of its entry, from the local cache when the
 * kept version matches and from the network otherwise. LoadInfo resets the slot for a new entry,
 * and LoadCreative starts the work once the slot is active and its state is None. Pictures pass
 * through a decode job that Update polls; videos are stored as a file first and finish in the
 * player's callbacks. loadSerial_ rises with each entry, so a late answer can be told from a
 * current one. A downloaded creative that cannot be decoded is recorded as refused for its
 * version.
 */
#include "game/promo/AppInfoItem.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/assets/ImageDecodeJob.h"
#include "engine/assets/Settings.h"
#include "engine/core/Debug.h"
#include "engine/core/TempFiles.h"
#include "engine/core/WhileAlive.h"
#include "engine/net/Application.h"
#include "engine/net/WebRequests.h"
#include "engine/video/VideoDecoder.h"
#include "game/promo/CreativeMemo.h"
#include "game/promo/PromoCache.h"
#include "game/promo/WebAddress.h"

namespace game {
namespace {

const char* StateName(AppInfoItem::State state) {
    switch (state) {
        case AppInfoItem::State::None:
            return "None";
        case AppInfoItem::State::Loading:
            return "Loading";
        case AppInfoItem::State::Playing:
            return "Playing";
    }
    return "None";
}

// Accepts null, because a slot may lack some of its parts.
void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

// The byte cap is the same one the download uses, so a kept file and a fresh answer are held to
// one limit.
engine::ImageDecoder::Limits ImageLimits() {
    engine::ImageDecoder::Limits limits;
    limits.maxBytes = PromoCache::kMaxImageBytes;
    // Slots are a few hundred pixels wide; a larger picture would only stall the frame decoding it.
    limits.maxWidth = limits.maxHeight = 1024;
    return limits;
}

}  // namespace

// Pending work is dropped and the serial raised before the entry is replaced, so no earlier result
// is taken for the new one. Every part stays hidden until its creative is ready. On an inactive
// slot the final LoadCreative does nothing, and OnEnable starts the load later.
void AppInfoItem::LoadInfo(const PromotionConfig& info, TypeMoreGamePanel _typeMoreGamePanel) {
    CancelRequest();
    ++loadSerial_;
    nowState = State::None;
    config = info;
    typeMoreGamePanel = _typeMoreGamePanel;
    SetShown(gAds.Get(), false);
    if (engine::Text* name = Name.Get()) {
        name->text = info.Name;
        SetShown(name->gameObject(), false);
    }
    if (engine::RawImage* icon = Icon.Get()) SetShown(icon->gameObject(), false);
    if (engine::Text* des = Des.Get()) {
        des->text = info.Description;
        SetShown(des->gameObject(), false);
    }
    if (engine::VideoPlayer* player = videoPlayer.Get()) {
        player->Stop();
        // OnVideoReady turns this on, so a slot that showed a video before must have it turned off
        // again for the new entry.
        player->playOnAwake = false;
    }
    LoadCreative();
}

// Picks up an entry that was given while the slot was inactive, or one whose last attempt went
// back to None. A slot that is loading or playing is left as it is.
void AppInfoItem::OnEnable() {
    LoadCreative();
}

void AppInfoItem::OnDestroy() {
    CancelRequest();
}

// A request_ of 0 means that none is pending. The id is cleared even when the web service is
// already gone.
void AppInfoItem::CancelRequest() {
    decode_.reset();  // its answer belongs to the entry the slot showed before
    if (request_ == 0) return;
    if (engine::WebRequests* web = engine::WebRequests::Instance()) web->Cancel(request_);
    request_ = 0;
}

void AppInfoItem::Update() {
    if (decode_ && decode_->Done()) {
        // Moving the job out empties decode_, so its result is handled once, and keeps the job
        // alive during the call.
        const std::shared_ptr<engine::ImageDecodeJob> job = std::move(decode_);
        if (config) OnImageDecoded(*job);
    }
    // The player may hand out a new texture when the frame size changes.
    engine::VideoPlayer* player = videoPlayer.Get();
    engine::RawImage* icon = Icon.Get();
    if (nowState == State::Playing && config && config->Type == CreativeType::Video && player && icon &&
        player->texture())
        icon->texture = player->texture();
}

// The state check makes this harmless to call repeatedly. A Gif entry loads nothing: its slot
// stays hidden and its state None.
void AppInfoItem::LoadCreative() {
    if (!config || nowState != State::None || !gameObject()->activeInHierarchy()) return;
    switch (config->Type) {
        case CreativeType::Video:
            PlayVideo();
            break;
        case CreativeType::Image:
            LoadImage();
            break;
        case CreativeType::Gif:
            break;
    }
}

void AppInfoItem::LoadImage() {
    // Set before the work starts, so that enabling the slot again meanwhile does not begin a
    // second load.
    nowState = State::Loading;
    const PromotionConfig& info = *config;
    if (WasRefused(info)) return;
    const std::optional<std::string> path = PromoCache::ImagePath(info);
    std::error_code ec;
    // symlink_status examines the entry itself and does not follow links. Whatever exists goes on
    // to the decode job, which reports a file that is not regular. The version must be equal, not
    // merely newer: with 5 kept and 4 in the entry, the picture is downloaded.
    if (path && std::filesystem::symlink_status(*path, ec).type() != std::filesystem::file_type::not_found &&
        PromoCache::StoredVersion(info.PackageName) == info.Version) {
        // A picture already decoded for this path and version is shown at once, with no file read
        // and no job.
        if (std::shared_ptr<engine::Texture2D> texture = CreativeMemo::Find(*path, info.Version)) {
            engine::Debug::Log("use file from cache");
            ShowImage(std::move(texture));
            return;
        }
        // Tells OnImageDecoded what a failure means: a kept file is fetched again, while a
        // downloaded one is refused.
        decodeFromCache_ = true;
        decode_ = engine::ImageDecodeJob::FromFile(*path, ImageLimits(), info.PackageName);
        return;
    }
    DownloadImage();
}

void AppInfoItem::DownloadImage() {
    // A copy, because the callback needs this entry's values later, when config may hold another.
    const PromotionConfig info = *config;
    engine::Debug::Log(fmt::format("nowState {}", StateName(nowState)));
    engine::WebRequests* web = CreativeSource(info);
    if (!web) return;
    engine::WebOptions options;
    options.maxBytes = PromoCache::kMaxImageBytes;
    // Kept by the callback and compared with the slot's current serial when the answer arrives.
    const uint64_t serial = loadSerial_;
    request_ = web->Get(info.Creative,
                        engine::WhileAlive(this,
                                           [this, serial, info](const engine::WebResponse& response) {
                                               if (loadSerial_ != serial)
                                                   return;  // the slot shows another entry now
                                               request_ = 0;
                                               if (!response.ok) {
                                                   engine::Debug::Log("File load error.\n" + response.error);
                                                   // A failed transfer is not a refusal: with the state
                                                   // back at None, the next enable tries again.
                                                   nowState = State::None;
                                                   return;
                                               }
                                               // Decoded, and kept when it decodes, off the main thread.
                                               decodeFromCache_ = false;
                                               decode_ = engine::ImageDecodeJob::FromBytes(
                                                   response.body, ImageLimits(), info.PackageName,
                                                   PromoCache::ImagePath(info).value_or(std::string()));
                                           }),
                        options);
}

// The source and the result decide together. A kept picture is shown, or downloaded again if it
// does not decode; a downloaded one is shown and recorded, or refused.
void AppInfoItem::OnImageDecoded(const engine::ImageDecodeJob& job) {
    const PromotionConfig& info = *config;
    const std::optional<std::string> path = PromoCache::ImagePath(info);
    if (decodeFromCache_) {
        if (job.texture()) {
            engine::Debug::Log("use file from cache");
            // The path is present here, because LoadImage starts a cache decode only when it has
            // one, and LoadInfo drops the job before it changes the entry.
            CreativeMemo::Keep(*path, info.Version, job.texture());
            ShowImage(job.texture());
            return;
        }
        engine::Debug::Log("cache load error.\n" + job.error());
        // Something that is not a regular file is reported but not deleted; the download goes
        // ahead either way.
        if (job.fileStatus() == engine::DataFile::Status::NotRegular) {
            engine::Debug::LogWarning("promotion cache: " + job.error());
        } else if (path) {
            // Damaged (or over the cap): fetched again as if it had never been kept.
            engine::Debug::LogWarning(
                fmt::format("promotion cache: {} is damaged ({}); fetching it again", *path, job.error()));
            std::error_code ec;
            std::filesystem::remove(*path, ec);
        }
        // This cannot loop: the downloaded picture comes back with decodeFromCache_ false, and a
        // failure then ends in Refuse.
        DownloadImage();
        return;
    }
    if (!job.texture()) {
        Refuse(info, job.error());
        return;
    }
    engine::Debug::Log("use file from url");
    ShowImage(job.texture());
    if (!path) return;  // no data folder: shown, not kept
    if (job.saved()) {
        // Recorded only after the file was saved. LoadImage relies on this number, and writing it
        // without the file would let an older picture pass for the new version.
        PromoCache::StoreVersion(info.PackageName, info.Version);
        CreativeMemo::Keep(*path, info.Version, job.texture());
    } else {
        // The picture stays on show, but no version is recorded for it, so a later load fetches it
        // again.
        engine::Debug::LogWarning("File write error " + job.saveError());
    }
}

// The callers have already set Loading, so a refused entry must put the state back to None.
// Enabling the slot again ends here once more, without a request.
bool AppInfoItem::WasRefused(const PromotionConfig& info) {
    if (!PromoCache::IsRefused(info.PackageName, info.Version)) return false;
    engine::Debug::Log(fmt::format("creative of {} version {} was refused; not fetched again",
                                   info.PackageName, info.Version));
    nowState = State::None;
    return true;
}

void AppInfoItem::Refuse(const PromotionConfig& info, const std::string& why) {
    engine::Debug::Log("File load error.\n" + why);
    engine::Debug::LogWarning(
        fmt::format("promotion creative of {} version {} refused ({}); not fetched again "
                    "until its version changes",
                    info.PackageName, info.Version, why));
    // Stored by package and version: once version 3 is refused, it is skipped on later loads, and
    // an entry with version 4 is tried afresh.
    PromoCache::StoreRefused(info.PackageName, info.Version);
    nowState = State::None;
}

// A null result tells the caller to stop, and the reason has been logged by then. The address is
// checked before any request is made, so one that is not a web address is never passed on.
engine::WebRequests* AppInfoItem::CreativeSource(const PromotionConfig& info) {
    if (info.Creative.empty()) {
        engine::Debug::Log("URL is nothing.");
        return nullptr;
    }
    engine::WebRequests* web = engine::WebRequests::Instance();
    if (!IsWebAddress(info.Creative) || !web) {
        engine::Debug::Log("File load error.\nonly http and https creatives are fetched: " + info.Creative);
        nowState = State::None;
        return nullptr;
    }
    return web;
}

// Shows every part that LoadInfo hid, so call it only when the creative is ready to be seen.
void AppInfoItem::ShowContent() {
    SetShown(gAds.Get(), true);
    if (engine::Text* des = Des.Get()) SetShown(des->gameObject(), true);
    if (engine::Text* name = Name.Get()) SetShown(name->gameObject(), true);
    if (engine::RawImage* icon = Icon.Get()) {
        SetShown(icon->gameObject(), true);
        icon->color = engine::Color::white();
    }
}

void AppInfoItem::ShowImage(std::shared_ptr<engine::Texture2D> texture) {
    ShowContent();
    if (engine::RawImage* icon = Icon.Get()) icon->texture = std::move(texture);
    // Playing also stands for a still picture. It keeps LoadCreative from loading again, and
    // Update checks the entry's type before it copies the player's texture, so the picture is not
    // replaced.
    nowState = State::Playing;
}

void AppInfoItem::PlayVideo() {
    engine::Debug::Log("PlayVideo");
    engine::VideoPlayer* player = videoPlayer.Get();
    // The state is checked here as well as in LoadCreative, so a direct call cannot start a second
    // load.
    if (!player || !config || nowState != State::None) {
        engine::Debug::LogWarning(fmt::format("Already loading. | player {} entry {} state {}",
                                              player != nullptr, config.has_value(), StateName(nowState)));
        return;
    }
    nowState = State::Loading;
    const PromotionConfig info = *config;
    if (WasRefused(info)) return;
    const std::optional<std::string> path = PromoCache::VideoPath(info);
    engine::Debug::Log("LoadVideo " + path.value_or(std::string()));
    if (!path) {
        // Videos play from the cache only; without a data folder there is nowhere to keep one.
        engine::Debug::LogWarning("no folder for promotion videos");
        return;
    }
    // Both handlers are set before any Prepare, so its result finds them in place. They serve the
    // kept file and the downloaded one alike.
    player->prepareCompleted = engine::WhileAlive(this, [this](engine::VideoPlayer* p) { OnVideoReady(p); });
    player->errorReceived = engine::WhileAlive(
        this, [this](engine::VideoPlayer*, const std::string& error) { OnVideoError(error); });
    std::error_code ec;
    // A link is not followed, so even one that leads to a regular file is not played from here.
    const std::filesystem::file_type kept = std::filesystem::symlink_status(*path, ec).type();
    if (kept != std::filesystem::file_type::not_found && kept != std::filesystem::file_type::regular)
        engine::Debug::LogWarning("promotion cache: " + *path +
                                  " is not a regular file; not read, and replaced by the download");
    if (kept == std::filesystem::file_type::regular) {
        const int stored = PromoCache::StoredVersion(info.PackageName);
        engine::Debug::Log(fmt::format("cache exist Version {}", stored));
        // A different version, older or newer, falls through to the download, which replaces the
        // file.
        if (stored == info.Version) {
            engine::Debug::Log("Use cache file " + *path);
            // OnVideoError reads this to tell a damaged kept file, which is fetched again, from a
            // fresh one, which is refused.
            videoFromCache_ = true;
            player->url = "file://" + *path;
            player->Prepare();
            return;
        }
    }
    DownloadVideo(*path);
}

void AppInfoItem::DownloadVideo(const std::string& path) {
    const PromotionConfig info = *config;
    engine::WebRequests* web = CreativeSource(info);
    if (!web) return;
    engine::Debug::Log("load new file " + info.Creative);
    // The video is fetched whole into the cache and played from there: the decoder never opens a
    // network address named by the feed.
    static uint64_t downloads = 0;
    // The counter is shared by all slots, so two of them fetching the same video are given
    // different numbers. The data goes to this staging path and takes its final name only when
    // complete, so a partial download is not mistaken for a kept video.
    const std::string incoming = engine::TempFiles::StagePath(path, ++downloads);
    engine::WebOptions options;
    options.maxBytes = PromoCache::kMaxVideoBytes;
    options.timeoutMs = 60000;
    const uint64_t serial = loadSerial_;
    // Bound to the slot by hand: the file lands in the cache whether or not the slot still exists.
    const engine::Handle<AppInfoItem> self = this;
    request_ = web->Download(
        info.Creative, incoming,
        [self, serial, info, path, incoming](const engine::WebResponse& response) {
            std::error_code ec;
            // May be null by now. The file work below uses only captured copies, and the slot is
            // touched only after this check and the serial comparison.
            AppInfoItem* item = self.Get();
            if (!response.ok) {
                std::filesystem::remove(incoming, ec);
                engine::Debug::Log("File load error.\n" + response.error);
                if (item && item->loadSerial_ == serial) item->nowState = State::None;
                return;
            }
            engine::Debug::Log("Save new file " + path);
            // Renamed first, version recorded second. If the rename fails, the recorded version
            // still describes the file that was there before.
            std::filesystem::rename(incoming, path, ec);
            if (ec) {
                std::filesystem::remove(incoming, ec);
                engine::Debug::LogWarning("File write error " + ec.message());
                if (item && item->loadSerial_ == serial) item->nowState = State::None;
                return;
            }
            PromoCache::StoreVersion(info.PackageName, info.Version);
            // The video stays in the cache for later use, but a slot that is gone or shows another
            // entry must not start playing it.
            if (!item || item->loadSerial_ != serial) return;
            item->request_ = 0;
            item->videoFromCache_ = false;
            if (engine::VideoPlayer* player = item->videoPlayer.Get()) {
                player->url = "file://" + path;
                player->Prepare();
            }
        },
        options);
}

// Runs for kept and downloaded videos alike. The texture is taken after Play, and from then on the
// Playing state lets Update pass on any new one.
void AppInfoItem::OnVideoReady(engine::VideoPlayer* player) {
    engine::Debug::Log("OnVideoReady");
    SetShown(gAds.Get(), true);
    nowState = State::Playing;
    player->playOnAwake = true;
    player->Play();
    ShowContent();
    if (engine::RawImage* icon = Icon.Get()) icon->texture = player->texture();
}

void AppInfoItem::OnVideoError(const std::string& error) {
    // A creative that does not decode keeps the slot hidden until the next pick.
    SetShown(gAds.Get(), false);
    const std::optional<std::string> path = config ? PromoCache::VideoPath(*config) : std::nullopt;
    // With no path or no decoder the failure says nothing about the file, so it is neither deleted
    // nor refused.
    if (!path || !engine::VideoDecoder::Available()) {
        // Without the decoder no video plays: no fault of this one.
        engine::Debug::LogWarning("promotion video does not play: " + error);
        return;
    }
    // A refused or damaged file is not kept (what is not a regular file was never played).
    std::error_code ec;
    if (std::filesystem::symlink_status(*path, ec).type() == std::filesystem::file_type::regular)
        std::filesystem::remove(*path, ec);
    if (videoFromCache_) {
        // Damaged since it was kept: fetched again as if it had never been.
        engine::Debug::LogWarning(
            fmt::format("promotion cache: {} does not play ({}); fetching it again", *path, error));
        // Cleared before the new download, so a second failure ends in Refuse instead of another
        // fetch.
        videoFromCache_ = false;
        DownloadVideo(*path);
        return;
    }
    Refuse(*config, error);
}

// The parameters are joined with an ampersand, so the entry's address must already contain a query
// part. Anything but a web address gives an empty result, which the caller treats as a failure.
std::string AppInfoItem::OpenAddress(const PromotionConfig& info, TypeMoreGamePanel type) {
    if (!IsWebAddress(info.Url)) return {};
    return fmt::format("{}&c={}&af_adset={}&af_ad={}", info.Url,
                       engine::Settings::GetString("app.promotion_package_id"), TypeMoreGamePanelName(type),
                       CreativeTypeName(info.Type));
}

void AppInfoItem::OnOpenButtonClick() {
    if (!config) return;
    const std::string address = OpenAddress(*config, typeMoreGamePanel);
    // The empty check comes first, so OpenURL is not called without an address. Both kinds of
    // failure end in the same log message.
    if (address.empty() || !engine::Application::OpenURL(address))
        engine::Debug::LogError(
            fmt::format("cannot open \"{}\": không có package name làm ơn điền vào", config->Url));
}

}  // namespace game
