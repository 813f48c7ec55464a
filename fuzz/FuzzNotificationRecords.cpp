// The notification list kept in the data folder, as another program (or a damaged disk) may leave
// it: loaded, listed, and used as the game uses it, with every stored number at the edge of its type.
#include <fstream>

#include "FuzzSupport.h"
#include "platform/sdk/LocalNotificationSdk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = FuzzText(data, size);
    if (FuzzFolder().empty()) return 0;
    const std::string file = FuzzFolder() + "/" + platform::LocalNotificationSdk::kFileName;
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), std::streamsize(text.size()));
    platform::LocalNotificationSdk sdk({FuzzFolder(), [] { return int64_t(1'000'000); }, false});
    sdk.RegisterChannel({"channel_lucky", "Spin Channel", "Spin notifications"});
    for (const game::NotificationRecord& r : sdk.Notifications()) {
        if (r.Id <= 0 || r.Id > platform::LocalNotificationSdk::kMaxId) __builtin_trap();
        sdk.CheckScheduledNotificationStatus(r.Id);
        sdk.UpdateScheduledNotification(r.Id, {"t", "x", "s", "l", 1'086'400}, "channel_lucky");
    }
    const int id = sdk.SendNotification({"t", "x", "s", "l", 1'086'400}, "channel_lucky");
    if (id > 0 && sdk.CheckScheduledNotificationStatus(id) != game::NotificationStatus::Scheduled)
        __builtin_trap();
    sdk.TakeUnshownDelivered();
    sdk.CancelNotification(id);
    return 0;
}
