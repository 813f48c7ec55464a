/*
 * Keeps scheduled notifications in memory and mirrors them to one JSON file. The constructor loads
 * the file and notes which unshown entries are already due; the first channel registration then
 * shows those as toasts, if toasts are enabled. Sending, updating and cancelling change the list
 * first, then save it, and undo the change if the save fails. Whether a notification has been
 * delivered is worked out from its fire time and the clock, not stored.
 */
#include "platform/sdk/LocalNotificationSdk.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/DataFile.h"
#include "engine/core/Debug.h"
#include "platform/sdk/NotificationToast.h"
#include "platform/sdk/StoredNumber.h"

namespace platform {
namespace {

using game::NotificationStatus;

// Returns the Unix time shifted by the local UTC offset: at 1000000 in a zone one hour ahead it
// gives 1003600. Fire times are compared with this value, so they must be on the same local scale.
int64_t SystemLocalSeconds() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return int64_t(t) + int64_t(tm.tm_gmtoff);
}

}  // namespace

LocalNotificationSdk::LocalNotificationSdk(LocalNotificationOptions options) : options_(std::move(options)) {
    if (!options_.dataDir.empty()) path_ = (std::filesystem::path(options_.dataDir) / kFileName).string();
    Load();
    const int64_t now = Now();
    // Taken once, after loading. An entry that falls due later in this run is not added, so it
    // raises no toast even though its status turns to Delivered.
    for (const Entry& e : entries_)
        if (!e.shown && e.notification.FireTime <= now) deliveredAtStart_.push_back(e.id);
}

int64_t LocalNotificationSdk::Now() const {
    return options_.clock ? options_.clock() : SystemLocalSeconds();
}

void LocalNotificationSdk::Load() {
    if (path_.empty()) return;
    std::error_code ec;
    std::string text, error;
    const engine::DataFile::Status status = engine::DataFile::Read(path_, kMaxFileBytes, text, error);
    // No file yet is the normal first start and passes without a warning.
    if (status == engine::DataFile::Status::Missing) return;
    if (status == engine::DataFile::Status::NotRegular || status == engine::DataFile::Status::Failed) {
        engine::Debug::LogWarning(fmt::format("notifications: {}; starting empty", error));
        return;
    }
    // With exceptions turned off, bad text gives a discarded value, which is not an object and so
    // ends up in the branch below.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("notifications") || !j["notifications"].is_array()) {
        // The bad file is renamed, not deleted, so its content is not overwritten by the next
        // Save. The time suffix keeps earlier copies apart.
        const std::string aside = fmt::format("{}.corrupt-{}", path_, std::time(nullptr));
        std::filesystem::rename(path_, aside, ec);
        engine::Debug::LogWarning(
            fmt::format("notifications: {} is unreadable{}; moved aside as {} and starting empty", path_,
                        status == engine::DataFile::Status::TooLarge ? " (" + error + ")" : "", aside));
        return;
    }
    // A next id past the range (or no number) starts from 1; the ids in use raise it below.
    nextId_ = int(j.contains("next_id") ? StoredInteger(j["next_id"], 1, kMaxId).value_or(1) : 1);
    for (const nlohmann::json& item : j["notifications"]) {
        // Each entry has its own try block, so a missing field or a wrong type costs only that
        // entry and the rest still load.
        try {
            Entry e;
            // An id out of range turns into 0, which the check further down rejects.
            e.id = int(StoredInteger(item.at("id"), 1, kMaxId).value_or(0));
            e.channel = item.at("channel").get<std::string>();
            e.notification.Title = item.at("title").get<std::string>();
            e.notification.Text = item.at("text").get<std::string>();
            e.notification.SmallIcon = item.value("small_icon", "");
            e.notification.LargeIcon = item.value("large_icon", "");
            const std::optional<int64_t> fireTime = StoredInteger(item.at("fire_time"), 0, kMaxFireTime);
            if (!fireTime) throw std::runtime_error("fire time out of range");
            e.notification.FireTime = *fireTime;
            e.shown = item.value("shown", false);
            // Find sees only the entries accepted so far, so of two with the same id the first is
            // kept.
            if (e.id <= 0 || Find(e.id)) throw std::runtime_error("bad or repeated id");
            // Keeps the next id above every id in use: a stored next_id of 3 with entries 2 and 7
            // ends up as 8.
            nextId_ = std::max(nextId_, e.id + 1);
            entries_.push_back(std::move(e));
        } catch (const std::exception& ex) {
            engine::Debug::LogWarning(
                fmt::format("notifications: skipping entry {} ({})", item.dump(), ex.what()));
        }
    }
    // Shown long ago: nothing will ask for them again.
    const int64_t now = Now();
    // Unshown entries stay however old they are. The removal is in memory only and reaches the
    // file with the next Save.
    std::erase_if(entries_, [now](const Entry& e) {
        return e.shown && e.notification.FireTime + kKeepDelivered < now;
    });
}

// Rewrites the whole file from memory. Without a path it returns false, which callers treat like a
// failed write, so SendNotification then returns 0.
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
    std::string error;
    // Mode 0600 lets only the owner read and write the file.
    if (engine::DataFile::Replace(path_, j.dump(2) + "\n", error, 0600)) return true;
    engine::Debug::LogError(fmt::format("notifications: {}", error));
    return false;
}

// The pointer leads into the entries_ vector, so it must not be used after an entry is added or
// erased.
LocalNotificationSdk::Entry* LocalNotificationSdk::Find(int id) {
    for (Entry& e : entries_)
        if (e.id == id) return &e;
    return nullptr;
}

// A fire time equal to now already counts as Delivered; the shown flag plays no part.
game::NotificationRecord LocalNotificationSdk::Record(const Entry& e, int64_t now) const {
    return {e.id, e.channel, e.notification,
            e.notification.FireTime <= now ? NotificationStatus::Delivered : NotificationStatus::Scheduled};
}

void LocalNotificationSdk::RegisterChannel(const game::NotificationChannel& channel) {
    if (channel.Id.empty()) {
        engine::Debug::LogWarning("notifications: a channel without an id is ignored");
        return;
    }
    // Registering the same id again replaces the channel. Channels are not saved, so they must be
    // registered in each run before anything is sent to them.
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
    // Undoes both the entry and the id, so a failed send leaves no trace and the next one reuses
    // the number. Ids start at 1, which leaves 0 free to mean failure.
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
    // Only a notification still waiting can be changed; at its fire time or later the update is
    // refused.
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
    // The copy is made before erasing so that a failed save can restore the list. An unknown id
    // changes nothing and writes nothing.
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
    // Looks each id up again because the entry may have been cancelled since the start.
    for (int id : deliveredAtStart_)
        if (Entry* e = Find(id); e && !e->shown) {
            e->shown = true;
            changed = true;
            out.push_back(Record(*e, now));
        }
    // Emptied so that a second call returns nothing; each start-up delivery is handed out once.
    deliveredAtStart_.clear();
    if (changed) Save();
    return out;
}

void LocalNotificationSdk::ShowToastsOnce() {
    // With toasts disabled nothing is claimed here, so the due entries remain available through
    // TakeUnshownDelivered.
    if (toastsShown_ || !options_.showToasts) return;
    toastsShown_ = true;
    const std::vector<game::NotificationRecord> delivered = TakeUnshownDelivered();
    if (delivered.empty()) return;
    NotificationToast* toast = NotificationToast::Open();
    for (const game::NotificationRecord& r : delivered)
        toast->Enqueue(r.Notification.Title, r.Notification.Text);
}

}  // namespace platform
