#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

enum class NotificationImportance { Low = 0, Default = 1, High = 2 };

// A channel the notifications are posted on; registering one again replaces it.
struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    NotificationImportance Importance = NotificationImportance::Default;
    bool CanBypassDnd = false;
    bool CanShowBadge = false;
    bool EnableLights = false;
    bool EnableVibration = false;
};

// One local notification. The fire time is a wall-clock moment of the device's local time, in
// seconds on the local calendar from 1970-01-01 00:00 (every day 86400 s).
struct GameNotification {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    int64_t FireTime = 0;
};

enum class NotificationStatus { Unavailable = 0, Unknown = 1, Scheduled = 2, Delivered = 3 };

// What the service holds for one identifier, for reports.
struct NotificationRecord {
    int Id = 0;
    std::string Channel;
    GameNotification Notification;
    NotificationStatus Status = NotificationStatus::Unknown;
};

// The platform's local-notification service as the game uses it.
class INotificationSdk {
public:
    virtual ~INotificationSdk() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // The new notification's identifier (above 0), or 0 when it could not be scheduled.
    virtual int SendNotification(const GameNotification& notification, const std::string& channel) = 0;
    // Unknown for an identifier the service never gave out (0 among them) or has cancelled.
    virtual NotificationStatus CheckScheduledNotificationStatus(int id) = 0;
    // Replaces a scheduled notification; false when it is no longer scheduled.
    virtual bool UpdateScheduledNotification(int id, const GameNotification& notification,
                                             const std::string& channel) = 0;
    // Removes a scheduled or delivered notification (it leaves the tray).
    virtual void CancelNotification(int id) = 0;
    // Every notification the service holds, oldest first.
    virtual std::vector<NotificationRecord> Notifications() = 0;
};

}  // namespace game
