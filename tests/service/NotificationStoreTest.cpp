/*
 * Checks that scheduled notifications outlive restarts, damaged files and a killed process. Most
 * tests play a restart by destroying one SDK object and opening another on the same temporary
 * folder, and move time by adding to now_, which the SDK reads as its clock. The last test forks a
 * real writer, kills it and compares the stored list with the ids the writer reported through a
 * pipe.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/sdk/LocalNotificationSdk.h"

namespace {

using game::GameNotification;
using game::NotificationStatus;
using platform::LocalNotificationOptions;
using platform::LocalNotificationSdk;

constexpr const char* kChannel = "channel_test";

class NotificationStoreTest : public ::testing::Test {
protected:
    NotificationStoreTest() {
        // mkdtemp writes the chosen name over the X's in place, so it needs a mutable string, and
        // dir_ takes the name only on success.
        std::string pattern = (std::filesystem::temp_directory_path() / "morphlet-noti-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir_ = pattern;
    }
    ~NotificationStoreTest() override {
        // The error_code overload reports a failed removal without throwing, which a destructor
        // must not do.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // Plays one start of the game on the shared folder. The clock captures the fixture and reads
    // now_ at each call, so a test can move time while the SDK is open. The channel is registered
    // on every start because a send to an unknown channel returns 0.
    std::unique_ptr<LocalNotificationSdk> Open() {
        auto sdk = std::make_unique<LocalNotificationSdk>(
            LocalNotificationOptions{dir_, [this] { return now_; }, false});
        sdk->RegisterChannel({kChannel, "Test", "Test notifications"});
        return sdk;
    }
    GameNotification At(int64_t fire, const std::string& title = "t") const {
        return {title, "x", "s", "l", fire};
    }
    std::string File() const { return dir_ + "/" + LocalNotificationSdk::kFileName; }

    std::string dir_;
    int64_t now_ = 1'000'000;
};

TEST_F(NotificationStoreTest, StatusFollowsTheFireTimeAndSurvivesARestart) {
    int id = 0;
    {
        // The inner scope destroys this SDK before the next Open, so what the second one knows
        // must come from the file.
        auto sdk = Open();
        EXPECT_EQ(sdk->CheckScheduledNotificationStatus(0), NotificationStatus::Unknown);
        EXPECT_EQ(sdk->SendNotification(At(now_ + 10), "no such channel"), 0);
        id = sdk->SendNotification(At(now_ + 10), kChannel);
        ASSERT_GT(id, 0);
        EXPECT_EQ(sdk->CheckScheduledNotificationStatus(id), NotificationStatus::Scheduled);
        EXPECT_TRUE(sdk->UpdateScheduledNotification(id, At(now_ + 20, "moved"), kChannel));
    }
    auto sdk = Open();
    EXPECT_EQ(sdk->CheckScheduledNotificationStatus(id), NotificationStatus::Scheduled);
    ASSERT_EQ(sdk->Notifications().size(), 1u);
    EXPECT_EQ(sdk->Notifications()[0].Notification.Title, "moved");
    // The notification was moved from 1,000,010 to 1,000,020, and the clock now stands at exactly
    // 1,000,020: the fire time itself already counts as delivered.
    now_ += 20;
    EXPECT_EQ(sdk->CheckScheduledNotificationStatus(id), NotificationStatus::Delivered);
    EXPECT_FALSE(sdk->UpdateScheduledNotification(id, At(now_ + 5), kChannel));  // too late to move
    // Identifiers are never given out twice, across restarts too.
    const int next = sdk->SendNotification(At(now_ + 5), kChannel);
    EXPECT_GT(next, id);
    sdk->CancelNotification(id);
    EXPECT_EQ(sdk->CheckScheduledNotificationStatus(id), NotificationStatus::Unknown);
}

TEST_F(NotificationStoreTest, WhatFiredWhileTheGameWasClosedIsShownOnceOnTheNextStart) {
    {
        auto sdk = Open();
        sdk->SendNotification(At(now_ + 10, "fired"), kChannel);
        sdk->SendNotification(At(now_ + 1000, "later"), kChannel);
        EXPECT_TRUE(sdk->TakeUnshownDelivered().empty());  // nothing had fired at this start
    }
    // 1,000,100 lies past the first fire time, 1,000,010, and before the second, 1,001,000, so
    // just one of the two has fired.
    now_ += 100;
    {
        auto sdk = Open();
        const auto shown = sdk->TakeUnshownDelivered();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].Notification.Title, "fired");
        EXPECT_TRUE(sdk->TakeUnshownDelivered().empty());
    }
    // A third start finds nothing, so having been taken is remembered in the folder and not just
    // in the object.
    auto sdk = Open();
    EXPECT_TRUE(sdk->TakeUnshownDelivered().empty());
}

TEST_F(NotificationStoreTest, ATornOrDamagedFileNeverCostsTheListOrTheStart) {
    {
        auto sdk = Open();
        sdk->SendNotification(At(now_ + 10, "kept"), kChannel);
    }
    // A crash while the next list was being written leaves its temporary file behind.
    std::ofstream(File() + ".tmp") << "{\"next_id\": 9, \"notif";
    {
        auto sdk = Open();
        ASSERT_EQ(sdk->Notifications().size(), 1u);
        EXPECT_EQ(sdk->Notifications()[0].Notification.Title, "kept");
    }
    // The last two are valid JSON of the wrong shape: an array at the top, and a number where the
    // list belongs.
    const std::vector<std::string> damaged = {"", "not json", "[1,2]", "{\"notifications\": 3}"};
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        std::ofstream(File(), std::ios::trunc) << text;
        auto sdk = Open();
        EXPECT_TRUE(sdk->Notifications().empty());
        EXPECT_GT(sdk->SendNotification(At(now_ + 10), kChannel), 0);
    }
    // Bad entries are skipped, good ones kept.
    std::ofstream(File(), std::ios::trunc)
        << R"({"next_id": 5, "notifications": [{"id": 3, "channel": "c", "title": "a", "text": "b", "fire_time": 7},
              {"id": "x"}, {"id": 3, "channel": "c", "title": "dup", "text": "b", "fire_time": 7}]})";
    // Of the two entries with id 3 the first wins, and the one with a text id is dropped. The next
    // id is at least the stored 5, not 4 as the surviving id alone would give.
    auto sdk = Open();
    ASSERT_EQ(sdk->Notifications().size(), 1u);
    EXPECT_EQ(sdk->Notifications()[0].Notification.Title, "a");
    EXPECT_GE(sdk->SendNotification(At(now_ + 10), kChannel), 5);
}

// Stored numbers are read within their range: an id or a fire time at the edge of its type is
// skipped, a next id past the range is brought back, so nothing computed from them overflows.
TEST_F(NotificationStoreTest, StoredNumbersOutOfRangeAreSkippedOrBroughtBack) {
    struct Case {
        const char* name;
        // Kept as text and pasted raw into the JSON, so a row can hold a number too large for its
        // type or a quoted string.
        std::string nextId, id, fireTime;
        // Whether the stored entry survives loading. A bad next id does not cost the entry, so
        // those rows expect true.
        bool kept;
    };
    const std::vector<Case> cases = {
        {"in range", "5", "3", "1000100", true},
        {"largest int id", "5", "2147483647", "1000100", false},
        {"negative id", "5", "-4", "1000100", false},
        {"fire time at the end of int64", "5", "3", "9223372036854775807", false},
        {"negative fire time", "5", "3", "-9223372036854775808", false},
        {"next id past int", "99999999999", "3", "1000100", true},
        {"next id of the largest int", "2147483647", "3", "1000100", true},
        {"next id that is text", "\"9\"", "3", "1000100", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(File(), std::ios::trunc)
            << R"({"next_id": )" << c.nextId << R"(, "notifications": [{"id": )" << c.id
            << R"(, "channel": "channel_test", "title": "a", "text": "b", "fire_time": )" << c.fireTime
            << "}]}";
        auto sdk = Open();
        EXPECT_EQ(sdk->Notifications().size(), c.kept ? 1u : 0u);
        const int sent = sdk->SendNotification(At(now_ + 10), kChannel);
        EXPECT_GT(sent, 0);
        // One past kMaxId is allowed, so the id that follows kMaxId itself still passes.
        EXPECT_LE(sent, LocalNotificationSdk::kMaxId + 1);
        EXPECT_EQ(sdk->CheckScheduledNotificationStatus(sent), NotificationStatus::Scheduled);
    }
}

// A writer killed at random moments never leaves a list that cannot be read, nor loses a notification
// whose scheduling had returned.
TEST_F(NotificationStoreTest, AKilledWriterLeavesEveryAcknowledgedNotification) {
    constexpr int kRounds = 20;
    // The fixed seed repeats the same delays on every run, though where in a write the kill lands
    // still depends on scheduling.
    std::mt19937 rng(16);
    std::uniform_int_distribution<int> delayUs(500, 20000);
    int acknowledgedTotal = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child loops until it is killed and otherwise leaves through _exit, so it never
        // returns into the test framework or runs the fixture's destructor, which would delete the
        // folder the parent still needs.
        if (child == 0) {
            close(fds[0]);
            // The clock stands at 0 and fire times start at 1,000,000, so every notification is
            // still Scheduled when the parent checks it.
            LocalNotificationSdk sdk(LocalNotificationOptions{dir_, [] { return int64_t(0); }, false});
            sdk.RegisterChannel({kChannel, "Test", "Test"});
            for (int i = 0;; ++i) {
                const int32_t id = sdk.SendNotification({"t", "x", "s", "l", 1'000'000 + i}, kChannel);
                if (id <= 0) _exit(2);
                // Sent only after SendNotification has returned, so an id in the pipe means its
                // scheduling was complete. Four bytes are under the pipe's atomic write size, so
                // the parent never reads half an id.
                if (write(fds[1], &id, sizeof id) != sizeof id) _exit(3);
            }
        }
        // Without this the parent would itself hold a write end, and the read loop below would
        // never see the end of the pipe.
        close(fds[1]);
        // The kill falls at a random moment after the first notification is written, however slow
        // the machine is to start the child.
        pollfd first{fds[0], POLLIN, 0};
        ASSERT_EQ(poll(&first, 1, 10000), 1);
        usleep(useconds_t(delayUs(rng)));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so the list is not opened while it could still be
        // writing.
        waitpid(child, &status, 0);
        std::vector<int32_t> acks;
        // What was written before the kill stays readable in the pipe; the loop ends once it is
        // drained.
        for (int32_t id; read(fds[0], &id, sizeof id) == sizeof id;)
            acks.push_back(id);
        close(fds[0]);
        acknowledgedTotal += int(acks.size());

        LocalNotificationSdk sdk(LocalNotificationOptions{dir_, [] { return int64_t(0); }, false});
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(dir_, ec))
            EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos);
        // Checks one way only: a kill between the send and the pipe write leaves a stored
        // notification without an acknowledgement, which is fine. The folder is shared by all
        // rounds, so the list keeps growing.
        for (int32_t id : acks)
            EXPECT_EQ(sdk.CheckScheduledNotificationStatus(id), NotificationStatus::Scheduled);
    }
    // Each round waits for a first id before killing, so 20 rounds should give at least 20; fewer
    // would mean the checks above had little to look at.
    EXPECT_GE(acknowledgedTotal, kRounds);
}

}  // namespace
