#include "platform/sdk/LocalNotificationSdk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "platform/sdk/NotificationToast.h"

namespace platform {
namespace {

using game::NotificationStatus;

int64_t SystemLocalSeconds() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return int64_t(t) + int64_t(tm.tm_gmtoff);
}

// Writes the whole text to `path` through a synced temporary file renamed over it.
bool ReplaceFile(const std::string& path, const std::string& text) {
    const std::string temp = path + ".tmp";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fflush(f) == 0 &&
                         ::fsync(fileno(f)) == 0;
    if (std::fclose(f) != 0 || !written) {
        std::remove(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const std::string dir = std::filesystem::path(path).parent_path().string();
    if (int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

}  // namespace

LocalNotificationSdk::LocalNotificationSdk(LocalNotificationOptions options) : options_(std::move(options)) {
    if (!options_.dataDir.empty()) path_ = (std::filesystem::path(options_.dataDir) / kFileName).string();
    Load();
    const int64_t now = Now();
    for (const Entry& e : entries_)
        if (!e.shown && e.notification.FireTime <= now) deliveredAtStart_.push_back(e.id);
}

int64_t LocalNotificationSdk::Now() const {
    return options_.clock ? options_.clock() : SystemLocalSeconds();
}

void LocalNotificationSdk::Load() {
    if (path_.empty()) return;
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) return;
    std::ifstream in(path_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    if (!j.is_object() || !j.contains("notifications") || !j["notifications"].is_array()) {
        const std::string aside = fmt::format("{}.corrupt-{}", path_, std::time(nullptr));
        std::filesystem::rename(path_, aside, ec);
        engine::Debug::LogWarning(fmt::format(
            "notifications: {} is unreadable; moved aside as {} and starting empty", path_, aside));
        return;
    }
    nextId_ = std::max(1, j.value("next_id", 1));
    for (const nlohmann::json& item : j["notifications"]) {
        try {
            Entry e;
            e.id = item.at("id").get<int>();
            e.channel = item.at("channel").get<std::string>();
            e.notification.Title = item.at("title").get<std::string>();
            e.notification.Text = item.at("text").get<std::string>();
            e.notification.SmallIcon = item.value("small_icon", "");
            e.notification.LargeIcon = item.value("large_icon", "");
            e.notification.FireTime = item.at("fire_time").get<int64_t>();
            e.shown = item.value("shown", false);
            if (e.id <= 0 || Find(e.id)) throw std::runtime_error("bad or repeated id");
            nextId_ = std::max(nextId_, e.id + 1);
            entries_.push_back(std::move(e));
        } catch (const std::exception& ex) {
            engine::Debug::LogWarning(
                fmt::format("notifications: skipping entry {} ({})", item.dump(), ex.what()));
        }
    }
    // Shown long ago: nothing will ask for them again.
    const int64_t now = Now();
    std::erase_if(entries_, [now](const Entry& e) {
        return e.shown && e.notification.FireTime + kKeepDelivered < now;
    });
}

bool LocalNotificationSdk::Save() {
    if (path_.empty()) return false;
    nlohmann::ordered_json j;
    j["next_id"] = nextId_;
    j["notifications"] = nlohmann::ordered_json::array();
    for (const Entry& e : entries_)
        j["notifications"].push_back({{"id", e.id},
                                      {"channel", e.channel},
                                      {"title", e.notification.Title},
                                      {"text", e.notification.Text},
                                      {"small_icon", e.notification.SmallIcon},
                                      {"large_icon", e.notification.LargeIcon},
                                      {"fire_time", e.notification.FireTime},
                                      {"shown", e.shown}});
    if (ReplaceFile(path_, j.dump(2) + "\n")) return true;
    engine::Debug::LogError(fmt::format("notifications: cannot write {}", path_));
    return false;
}

LocalNotificationSdk::Entry* LocalNotificationSdk::Find(int id) {
    for (Entry& e : entries_)
        if (e.id == id) return &e;
    return nullptr;
}

game::NotificationRecord LocalNotificationSdk::Record(const Entry& e, int64_t now) const {
    return {e.id, e.channel, e.notification,
            e.notification.FireTime <= now ? NotificationStatus::Delivered : NotificationStatus::Scheduled};
}

void LocalNotificationSdk::RegisterChannel(const game::NotificationChannel& channel) {
    if (channel.Id.empty()) {
        engine::Debug::LogWarning("notifications: a channel without an id is ignored");
        return;
    }
    channels_[channel.Id] = channel;
    // The game is up: what fired while it was closed shows now.
    ShowToastsOnce();
}

int LocalNotificationSdk::SendNotification(const game::GameNotification& notification,
                                           const std::string& channel) {
    if (!IsChannelRegistered(channel)) {
        engine::Debug::LogWarning(fmt::format("notifications: channel \"{}\" is not registered", channel));
        return 0;
    }
    Entry e{nextId_, channel, notification, false};
    entries_.push_back(e);
    ++nextId_;
    if (!Save()) {
        entries_.pop_back();
        --nextId_;
        return 0;
    }
    return e.id;
}

NotificationStatus LocalNotificationSdk::CheckScheduledNotificationStatus(int id) {
    const Entry* e = Find(id);
    if (!e) return NotificationStatus::Unknown;
    return Record(*e, Now()).Status;
}

bool LocalNotificationSdk::UpdateScheduledNotification(int id, const game::GameNotification& notification,
                                                       const std::string& channel) {
    Entry* e = Find(id);
    if (!e || e->notification.FireTime <= Now() || !IsChannelRegistered(channel)) return false;
    const Entry before = *e;
    e->notification = notification;
    e->channel = channel;
    if (Save()) return true;
    *e = before;
    return false;
}

void LocalNotificationSdk::CancelNotification(int id) {
    const auto before = entries_.size();
    std::vector<Entry> kept = entries_;
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    if (entries_.size() != before && !Save()) entries_ = std::move(kept);
}

std::vector<game::NotificationRecord> LocalNotificationSdk::Notifications() {
    const int64_t now = Now();
    std::vector<game::NotificationRecord> out;
    for (const Entry& e : entries_)
        out.push_back(Record(e, now));
    return out;
}

std::vector<game::NotificationRecord> LocalNotificationSdk::TakeUnshownDelivered() {
    std::vector<game::NotificationRecord> out;
    const int64_t now = Now();
    bool changed = false;
    for (int id : deliveredAtStart_)
        if (Entry* e = Find(id); e && !e->shown) {
            e->shown = true;
            changed = true;
            out.push_back(Record(*e, now));
        }
    deliveredAtStart_.clear();
    if (changed) Save();
    return out;
}

void LocalNotificationSdk::ShowToastsOnce() {
    if (toastsShown_ || !options_.showToasts) return;
    toastsShown_ = true;
    const std::vector<game::NotificationRecord> delivered = TakeUnshownDelivered();
    if (delivered.empty()) return;
    NotificationToast* toast = NotificationToast::Open();
    for (const game::NotificationRecord& r : delivered)
        toast->Enqueue(r.Notification.Title, r.Notification.Text);
}

}  // namespace platform
