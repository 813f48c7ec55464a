/*
 * Counts wheel spins, opened chests and collected keys as their game events arrive, and turns the
 * totals into JSON together with the reminders still scheduled. The event handlers, the run start
 * and the report share one process-wide record, which keeps adding up until it is cleared.
 */
#include "game/flow/MetaReport.h"

#include <string>

#include "game/data/DataNotification.h"
#include "game/flow/GameEvents.h"
#include "game/flow/LocalDateTime.h"
#include "game/services/NotificationManager.h"
#include "platform/sdk/api/PlatformSdks.h"

namespace game {
namespace {

struct Counters {
    int freeSpins = 0;
    int videoSpins = 0;
    int chestsOpened = 0;
    int keysCollected = 0;
    int64_t runStart = 0;
    bool runStartSet = false;
};

Counters& State() {
    static Counters counters;
    return counters;
}

// A channel other than these two still gets a name, that of None, so its reminder stays in the
// report.
const char* KindOfChannel(const std::string& channel) {
    if (channel == NotificationManager::CHANNEL_LUCKY) return TypeNotiName(TypeNoti::Spin);
    if (channel == NotificationManager::CHANNEL_OPEN_APP) return TypeNotiName(TypeNoti::Open_App);
    return TypeNotiName(TypeNoti::None);
}

}  // namespace

void MetaReport::Listen(GameEvents& events) {
    using namespace game_event;
    // The conditional yields a reference to one of the two counters; their sum is formed only in
    // ToJson.
    events.Listen<WheelSpun>([](const WheelSpun& e) { ++(e.free ? State().freeSpins : State().videoSpins); });
    events.Listen<ChestOpened>([](const ChestOpened&) { ++State().chestsOpened; });
    events.Listen<KeyCollected>([](const KeyCollected&) { ++State().keysCollected; });
}

void MetaReport::SetRunStart(int64_t localSeconds) {
    State().runStart = localSeconds;
    State().runStartSet = true;
}

nlohmann::ordered_json MetaReport::ToJson() {
    const Counters& c = State();
    nlohmann::ordered_json j;
    j["wheel"] = {{"spins", c.freeSpins + c.videoSpins}, {"free", c.freeSpins}, {"video", c.videoSpins}};
    j["chests"] = {{"opened", c.chestsOpened}, {"keys", c.keysCollected}};
    nlohmann::ordered_json pending = nlohmann::ordered_json::array();
    // Without a run start, due counts from now. With a start of 1400, a FireTime of 5000 gives
    // 3600.
    const int64_t start = c.runStartSet ? c.runStart : LocalDateTime::Now().CalendarSeconds();
    if (INotificationSdk* sdk = PlatformSdks::Notifications())
        for (const NotificationRecord& r : sdk->Notifications())
            if (r.Status == NotificationStatus::Scheduled)
                pending.push_back(
                    {{"kind", KindOfChannel(r.Channel)}, {"due", r.Notification.FireTime - start}});
    j["notifications"] = pending;
    return j;
}

// Also forgets the run start, so SetRunStart has to be called again for the next run.
void MetaReport::Clear() {
    State() = Counters{};
}

}  // namespace game
