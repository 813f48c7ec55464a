#pragma once

#include <memory>
#include <string>

#include "game/common/Singleton.h"
#include "game/data/DataNotification.h"
#include "platform/sdk/api/INotificationSdk.h"

namespace game {

// Local reminders: a come-back reminder scheduled at every start and a lucky-wheel reminder after
// each free spin, both 24 hours after they were last asked for. Asking again moves a pending reminder
// instead of adding a second one.
class NotificationManager : public Singleton<NotificationManager> {
public:
    static constexpr const char* CHANNEL_LUCKY = "channel_lucky";
    static constexpr const char* CHANNEL_OPEN_APP = "channel_open_app";
    static constexpr const char* kSmallIcon = "icon_small";
    static constexpr const char* kLargeIcon = "icon_large";
    static constexpr int64_t kDelay = 24 * 3600;

    int identifierSpin = 0;
    int identifierOpenApp = 0;
    NotificationChannel luckyChanel{CHANNEL_LUCKY, "Spin Channel", "Spin notifications"};
    NotificationChannel openAppChanel{CHANNEL_OPEN_APP, "Open App Channel", "Open App notifications"};
    std::shared_ptr<DataNotification> data;

    void Start() override;

    void SendNotiLuckyWheel();
    void SendNotiOpenApp();

private:
    // Schedules, moves or clears the reminder of one kind; `identifier` is the kind's.
    void Schedule(TypeNoti kind, int& identifier, const std::string& channel);
    INotificationSdk* Sdk();

    bool warned_ = false;
};

}  // namespace game
