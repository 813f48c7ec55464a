/*
 * Checks when the game schedules, replaces and removes its reminders, using the local notification
 * service on a clock held in a plain counter. Booting the game schedules the come-back reminder,
 * and a free spin on the wheel schedules the lucky one. Tests move the counter forward and read
 * the service's records back. The records live in the test's folder, so they survive a restart of
 * the fixture.
 */
#include <memory>
#include <vector>

#include "ScreenLoopSupport.h"
#include "game/flow/LocalDateTime.h"
#include "game/services/NotificationManager.h"
#include "game/ui/LuckyWheel.h"
#include "platform/sdk/LocalNotificationSdk.h"

namespace game_test {
namespace {

using game::LocalDateTime;
using game::NotificationManager;
using game::NotificationRecord;
using game::NotificationStatus;

// The game's reminders on the local notification service, kept in the test's folder, on a clock the
// test moves.
class NotificationTest : public ScreenLoopTest {
protected:
    void SetUp() override {
        ScreenLoopTest::SetUp();
        // Game and service both read the same counter whenever they ask for the time, so raising
        // it moves both together.
        LocalDateTime::SetClock([this] { return LocalDateTime::FromCalendarSeconds(now_); });
        sdk_ = std::make_unique<platform::LocalNotificationSdk>(
            platform::LocalNotificationOptions{dir_.File(""), [this] { return now_; }, false});
        // Registered before a test boots the game, because booting already schedules a reminder.
        game::PlatformSdks::SetNotifications(sdk_.get());
    }
    void TearDown() override {
        // The base fixture goes down first, while the service is still alive.
        ScreenLoopTest::TearDown();
        sdk_.reset();
    }

    // Returns copies in the service's own order, leaving out reminders that have been delivered.
    std::vector<NotificationRecord> Pending(const char* channel) const {
        std::vector<NotificationRecord> out;
        for (const NotificationRecord& r : sdk_->Notifications())
            if (r.Channel == channel && r.Status == NotificationStatus::Scheduled) out.push_back(r);
        return out;
    }
    static game::LuckyWheel& Wheel() { return *Ui().LuckeyWheel.Get(); }
    void FreeSpin() {
        // The preference grants the spin that the button then uses up.
        engine::PlayerPrefs::SetInt("FreeSpin", 1);
        Wheel().Show(true, true);
        Press(Wheel().btnFreeSpin.Get());
        // 192 frames, long enough for the wheel to stop. The reward popup is claimed only if it is
        // showing.
        TickSeconds(3.2f);
        if (RewardPopup().IsShow()) Press(RewardPopup().btnClaim.Get());
        Wheel().Show(false, true);
    }

    int64_t now_ = LocalDateTime::Parse("2026-12-29T10:00:00")->CalendarSeconds();
    std::unique_ptr<platform::LocalNotificationSdk> sdk_;
};

TEST_F(NotificationTest, EveryStartSchedulesAComeBackReminderAndAnEarlierOneStays) {
    Boot();
    EXPECT_TRUE(sdk_->IsChannelRegistered(NotificationManager::CHANNEL_LUCKY));
    EXPECT_TRUE(sdk_->IsChannelRegistered(NotificationManager::CHANNEL_OPEN_APP));
    auto pending = Pending(NotificationManager::CHANNEL_OPEN_APP);
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].Notification.FireTime, now_ + 24 * 3600);
    EXPECT_EQ(pending[0].Notification.SmallIcon, "icon_small");
    EXPECT_EQ(pending[0].Notification.LargeIcon, "icon_large");
    // The title may be any from the list, so the test asks only that it belongs there.
    const auto& texts = NotificationManager::Instance()->data->DictDataNoti.at(game::TypeNoti::Open_App);
    EXPECT_NE(std::find(texts.ListTitles.begin(), texts.ListTitles.end(), pending[0].Notification.Title),
              texts.ListTitles.end());
    EXPECT_TRUE(Pending(NotificationManager::CHANNEL_LUCKY).empty());

    // The game is closed and started again an hour later: a new reminder beside the pending one.
    TearDown();
    // The counter is not reset by the fixture, so the second start really happens an hour later
    // and its reminder falls due an hour after the first one.
    now_ += 3600;
    SetUp();
    Boot();
    pending = Pending(NotificationManager::CHANNEL_OPEN_APP);
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[1].Notification.FireTime, now_ + 24 * 3600);
    EXPECT_NE(pending[0].Id, pending[1].Id);
}

// The second spin replaces the first reminder instead of adding one: due 24 hours after the first
// spin, it becomes due 27 hours after it.
TEST_F(NotificationTest, TwoFreeSpinsThreeHoursApartLeaveOneReminderDueADayAfterTheSecond) {
    Boot();
    FreeSpin();
    ASSERT_EQ(Pending(NotificationManager::CHANNEL_LUCKY).size(), 1u);
    now_ += 3 * 3600;
    FreeSpin();
    const auto pending = Pending(NotificationManager::CHANNEL_LUCKY);
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].Notification.FireTime, now_ + 24 * 3600);
    EXPECT_EQ(pending[0].Id, NotificationManager::Instance()->identifierSpin);
}

TEST_F(NotificationTest, AReminderFoundDeliveredIsOnlyRemovedAndTheNextCallSchedulesAnew) {
    Boot();
    NotificationManager& manager = *NotificationManager::Instance();
    manager.SendNotiLuckyWheel();
    const int first = manager.identifierSpin;
    // 25 hours pass the 24-hour due time, so the service reports the reminder as delivered.
    now_ += 25 * 3600;
    ASSERT_EQ(sdk_->CheckScheduledNotificationStatus(first), NotificationStatus::Delivered);
    // This call finds the delivered reminder and only clears it, which leaves nothing pending; the
    // call after it schedules a new one under a new id.
    manager.SendNotiLuckyWheel();
    EXPECT_EQ(sdk_->CheckScheduledNotificationStatus(first), NotificationStatus::Unknown);
    EXPECT_TRUE(Pending(NotificationManager::CHANNEL_LUCKY).empty());
    manager.SendNotiLuckyWheel();
    const auto pending = Pending(NotificationManager::CHANNEL_LUCKY);
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_NE(pending[0].Id, first);
    EXPECT_EQ(pending[0].Notification.FireTime, now_ + 24 * 3600);
}

}  // namespace
}  // namespace game_test
