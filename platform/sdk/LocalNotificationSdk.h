#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/sdk/api/INotificationSdk.h"

namespace platform {

struct LocalNotificationOptions {
    std::string dataDir;  // holds notifications.json
    // The device's local time in calendar seconds; empty: the system's.
    std::function<int64_t()> clock = {};
    // Notifications that fired while the game was closed are shown once each as a toast.
    bool showToasts = true;
};

// Local notifications kept in the data folder. A notification whose fire time has passed counts as
// delivered; those delivered while the game was closed are shown on the next start, one toast each,
// once. The file is replaced as a whole through a synced temporary file, so a crash leaves either
// the old or the new list, never a torn one.
class LocalNotificationSdk : public game::INotificationSdk {
public:
    static constexpr const char* kFileName = "notifications.json";
    // Two reminders and the few delivered in the last week; past this the file is not read.
    static constexpr size_t kMaxFileBytes = 1u << 20;
    // Stored ids and fire times are read within these, so no sum made with them can overflow.
    static constexpr int kMaxId = 1'000'000'000;
    static constexpr int64_t kMaxFireTime = 253402300799;  // the end of year 9999, in seconds
    // Delivered notifications already shown are forgotten this long after their fire time.
    static constexpr int64_t kKeepDelivered = 7 * 86400;

    explicit LocalNotificationSdk(LocalNotificationOptions options);

    void RegisterChannel(const game::NotificationChannel& channel) override;
    int SendNotification(const game::GameNotification& notification, const std::string& channel) override;
    game::NotificationStatus CheckScheduledNotificationStatus(int id) override;
    bool UpdateScheduledNotification(int id, const game::GameNotification& notification,
                                     const std::string& channel) override;
    void CancelNotification(int id) override;
    std::vector<game::NotificationRecord> Notifications() override;

    const std::string& path() const { return path_; }
    // Delivered before this start and not shown yet, oldest first; each is marked shown (and saved)
    // as it is handed out.
    std::vector<game::NotificationRecord> TakeUnshownDelivered();
    bool IsChannelRegistered(const std::string& id) const { return channels_.count(id) > 0; }

private:
    struct Entry {
        int id = 0;
        std::string channel;
        game::GameNotification notification;
        bool shown = false;
    };

    int64_t Now() const;
    void Load();
    bool Save();
    Entry* Find(int id);
    game::NotificationRecord Record(const Entry& e, int64_t now) const;
    void ShowToastsOnce();

    LocalNotificationOptions options_;
    std::string path_;
    std::vector<Entry> entries_;
    int nextId_ = 1;
    std::map<std::string, game::NotificationChannel> channels_;
    std::vector<int> deliveredAtStart_;
    bool toastsShown_ = false;
};

}  // namespace platform
