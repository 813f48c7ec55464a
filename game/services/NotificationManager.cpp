/*
 * Schedules local reminders with randomly drawn texts. Start registers both channels and then
 * schedules the open-app reminder, while the lucky-wheel one waits for its own call. Both go
 * through Schedule, which uses the identifier kept for each kind to find out whether a reminder is
 * already pending. Without a notification service everything here does nothing after one warning.
 */
#include "game/services/NotificationManager.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/flow/LocalDateTime.h"
#include "platform/sdk/api/PlatformSdks.h"

namespace game {
namespace {

// The list must not be empty, as there would be no valid index to draw; Schedule checks this
// before calling.
const std::string& Draw(const std::vector<std::string>& list) {
    return list[size_t(engine::Random::Range(0, int(list.size())))];
}

}  // namespace

INotificationSdk* NotificationManager::Sdk() {
    INotificationSdk* sdk = PlatformSdks::Notifications();
    // warned_ limits the message to once per object, although every send comes through here.
    if (!sdk && !warned_) {
        warned_ = true;
        engine::Debug::LogWarning("NotificationManager: no notification service; reminders are off");
    }
    return sdk;
}

void NotificationManager::Start() {
    INotificationSdk* sdk = Sdk();
    if (!sdk) return;
    // Registered before the first reminder is sent, since a notification is posted to a channel by
    // its id.
    sdk->RegisterChannel(luckyChanel);
    sdk->RegisterChannel(openAppChanel);
    SendNotiOpenApp();
}

void NotificationManager::SendNotiLuckyWheel() {
    Schedule(TypeNoti::Spin, identifierSpin, CHANNEL_LUCKY);
}

void NotificationManager::SendNotiOpenApp() {
    Schedule(TypeNoti::Open_App, identifierOpenApp, CHANNEL_OPEN_APP);
}

// The identifier is taken by reference, so a newly sent reminder's id is kept in the caller's
// member for the next status check.
void NotificationManager::Schedule(TypeNoti kind, int& identifier, const std::string& channel) {
    INotificationSdk* sdk = Sdk();
    if (!sdk) return;
    const DataNoti* texts = nullptr;
    if (data)
        if (auto it = data->DictDataNoti.find(kind); it != data->DictDataNoti.end()) texts = &it->second;
    // A kind with no entry, no titles or no contents is skipped here, which also guarantees Draw a
    // non-empty list.
    if (!texts || texts->ListTitles.empty() || texts->ListContents.empty()) {
        engine::Debug::LogWarning(fmt::format(
            "NotificationManager: no texts for the {} reminder; not scheduled", TypeNotiName(kind)));
        return;
    }
    GameNotification notification;
    // Title and text are drawn separately, so any title can appear with any content of the same
    // kind.
    notification.Title = Draw(texts->ListTitles);
    notification.Text = Draw(texts->ListContents);
    notification.SmallIcon = kSmallIcon;
    notification.LargeIcon = kLargeIcon;
    notification.FireTime = LocalDateTime::Now().CalendarSeconds() + kDelay;

    switch (sdk->CheckScheduledNotificationStatus(identifier)) {
        case NotificationStatus::Scheduled:
            // A pending reminder is moved under its existing id, so repeated calls push one
            // reminder back and don't pile up several.
            if (!sdk->UpdateScheduledNotification(identifier, notification, channel))
                engine::Debug::LogWarning(fmt::format(
                    "NotificationManager: the {} reminder could not be moved", TypeNotiName(kind)));
            break;
        case NotificationStatus::Delivered:
            sdk->CancelNotification(identifier);
            break;
        case NotificationStatus::Unknown:
            identifier = sdk->SendNotification(notification, channel);
            // An id of 0 is treated as a failed send.
            if (identifier == 0)
                engine::Debug::LogWarning(fmt::format(
                    "NotificationManager: the {} reminder could not be scheduled", TypeNotiName(kind)));
            break;
        default:
            break;
    }
}

}  // namespace game
