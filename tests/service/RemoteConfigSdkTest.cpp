/*
 * Checks how the remote-configuration SDK turns server answers into an active table of values, and
 * how a cache file carries that table and a throttle over a restart. A test typically scripts the
 * next answer, moves now_, calls Fetch and reads the result through Value or Info. The loopback
 * server answers in real time while the engine ticks, but cache age and throttle ends are measured
 * on the pinned clock, so hours pass without waiting. A restart drops the SDK object and keeps its
 * folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/net/WebRequests.h"
#include "engine/seq/Scheduler.h"
#include "platform/sdk/HttpRemoteConfigSdk.h"
#include "support/ScriptedHttpServer.h"

namespace {

using game::AsyncOutcome;
using game::FetchFailureReason;
using game::LastFetchStatus;
using platform::HttpRemoteConfigSdk;
using Clock = std::chrono::system_clock;
using namespace std::chrono_literals;

// The remote-configuration SDK against a scripted loopback server, frames driven by hand, the
// clock pinned and moved by the test.
class RemoteConfigSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the six X's, so it needs a writable buffer and dir_
        // is taken from it afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "morphlet-rc-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        web_ = engine_.AddModule<engine::WebRequests>();
    }
    void TearDown() override {
        // The SDK goes before the folder that holds its cache file.
        sdk_.reset();
        std::filesystem::remove_all(dir_);
    }
    // Built on first use, so a test can put a cache file in place before the SDK exists. After
    // Restart the next call builds a new one on the same path.
    HttpRemoteConfigSdk& Sdk() {
        if (!sdk_) {
            platform::RemoteConfigOptions o;
            o.url = server_.Base() + "/remote-config";
            o.cachePath = dir_ + "/remote_config.json";
            o.timeoutMs = 3000;
            o.maxBytes = 4096;
            // Reads now_ on each call, so moving now_ also moves the time for an SDK that is
            // already built.
            o.clock = [this] { return now_; };
            sdk_ = std::make_unique<HttpRemoteConfigSdk>(o);
        }
        return *sdk_;
    }
    // As the application starts again on the same data folder.
    void Restart() { sdk_.reset(); }

    // Fetches (and activates on success), driving frames until the answer is in.
    AsyncOutcome Fetch() {
        std::optional<AsyncOutcome> outcome;
        // The three hours are the age up to which a stored answer is taken instead of asking the
        // server.
        Sdk().FetchAsync(3h, [&](AsyncOutcome o) { outcome = o; });
        // At most 2000 ticks. The sleep between them gives the server real time to answer, and an
        // outcome that is already in ends the loop without one.
        for (int i = 0; i < 2000 && !outcome; ++i) {
            engine_.Tick(1.f / 60.f);
            if (!outcome) std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(outcome.has_value());
        if (outcome == AsyncOutcome::Completed) {
            bool activated = false;
            // Activation has to report back within a single tick; its bool argument is not looked
            // at.
            Sdk().ActivateAsync([&](bool) { activated = true; });
            engine_.Tick(1.f / 60.f);
            EXPECT_TRUE(activated);
        }
        // No test here expects Canceled, so a fetch that never answered cannot pass for a result.
        return outcome.value_or(AsyncOutcome::Canceled);
    }
    std::string Value(const std::string& key) {
        // Asking HasKey first keeps a missing key apart from a key whose text is empty.
        return Sdk().HasKey(key) ? Sdk().GetString(key) : "<absent>";
    }

    engine::Engine engine_;
    engine::WebRequests* web_ = nullptr;
    test_support::ScriptedHttpServer server_;
    std::unique_ptr<HttpRemoteConfigSdk> sdk_;
    std::string dir_;
    // A fixed start makes results independent of the day. Being a whole number of hours, it loses
    // nothing when stored in milliseconds or written as an HTTP date in whole seconds.
    Clock::time_point now_ = Clock::time_point(std::chrono::hours(500000));
};

TEST_F(RemoteConfigSdkTest, AGoodAnswerBecomesTheActiveTable) {
    server_.AnswerJson(R"({"config_show_rate_game": 2, "min_value_revenue": 0.05,
                           "config_check_internet": false, "note": "hi"})");
    EXPECT_EQ(Value("config_show_rate_game"), "<absent>");
    EXPECT_EQ(Fetch(), AsyncOutcome::Completed);
    EXPECT_EQ(Sdk().Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(Sdk().Info().fetchTime, now_);
    // Numbers in the answer are read back as text: 2 gives "2" and 0.05 gives "0.05".
    EXPECT_EQ(Value("config_show_rate_game"), "2");
    EXPECT_EQ(Value("min_value_revenue"), "0.05");
    EXPECT_EQ(Value("note"), "hi");
    EXPECT_EQ(Sdk().GetBool("config_check_internet"), false);
    // Text that is no boolean gives no value, which callers can tell from false.
    EXPECT_EQ(Sdk().GetBool("note"), std::nullopt);
}

TEST_F(RemoteConfigSdkTest, TheCacheAnswersForThreeHoursAndSurvivesARestart) {
    server_.AnswerJson(R"({"config_show_rate_game": "3"})");
    ASSERT_EQ(Fetch(), AsyncOutcome::Completed);
    // The server now holds a different answer, so a 3 read below can only come from the cache.
    server_.AnswerJson(R"({"config_show_rate_game": "9"})");
    now_ += 2h;
    EXPECT_EQ(Fetch(), AsyncOutcome::Completed);
    EXPECT_EQ(server_.requests(), 1);  // from the cache
    EXPECT_EQ(Value("config_show_rate_game"), "3");

    // Offline on the next start: the last good answer is active before any fetch.
    Restart();
    EXPECT_EQ(Value("config_show_rate_game"), "3");
    // Age counts from the first fetch: 2h + 2h = 4h. Neither the fetch answered from the cache nor
    // the restart renewed it, or the server would not be asked here.
    now_ += 2h;  // past the three hours
    EXPECT_EQ(Fetch(), AsyncOutcome::Completed);
    EXPECT_EQ(server_.requests(), 2);
    EXPECT_EQ(Value("config_show_rate_game"), "9");
}

TEST_F(RemoteConfigSdkTest, ThrottledAndMalformedAnswersChangeNothing) {
    server_.AnswerJson(R"({"config_show_rate_game": "3"})");
    ASSERT_EQ(Fetch(), AsyncOutcome::Completed);
    struct Row {
        const char* name;
        int status;
        std::string body;
    };
    // The oversized body and the one sent with status 500 are well-formed JSON, so the 4096-byte
    // cap and the status alone have to refuse them. The short one lacks its closing brace.
    const Row rows[] = {
        {"not JSON", 200, "<html>oops</html>"},
        {"an array", 200, R"([1, 2])"},
        {"cut short", 200, R"({"config_show_rate_game": "4")"},
        {"over the size cap", 200, R"({"config_show_rate_game": ")" + std::string(8000, '4') + R"("})"},
        {"server error", 500, R"({"config_show_rate_game": "4"})"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Four hours on, the cached answer is too old to serve the fetch, so each row reaches the
        // server.
        now_ += 4h;
        server_.AnswerJson(row.body, row.status);
        EXPECT_EQ(Fetch(), AsyncOutcome::Faulted);
        EXPECT_EQ(Sdk().Info().lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(Sdk().Info().lastFetchFailureReason, FetchFailureReason::Error);
        EXPECT_EQ(Value("config_show_rate_game"), "3");
    }

    now_ += 4h;
    // The body holds a usable value, 4, so the check for 3 below shows that a 429 body is not
    // taken.
    server_.Answer([](const httplib::Request&, httplib::Response& res) {
        res.status = 429;
        res.set_header("Retry-After", "600");
        res.set_content(R"({"config_show_rate_game": "4"})", "application/json");
    });
    // The rows above have already made requests, so the count is compared relative to this point.
    const int before = server_.requests();
    EXPECT_EQ(Fetch(), AsyncOutcome::Faulted);
    EXPECT_EQ(Sdk().Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(Sdk().Info().throttledEndTime, now_ + 600s);
    EXPECT_EQ(Value("config_show_rate_game"), "3");
    // Until the throttle ends the server is not asked again, not even after a restart.
    Restart();
    now_ += 300s;
    EXPECT_EQ(Fetch(), AsyncOutcome::Faulted);
    EXPECT_EQ(Sdk().Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(server_.requests(), before + 1);
    // 300 + 301 = 601 seconds after the 429, one second past its 600.
    now_ += 301s;
    server_.AnswerJson(R"({"config_show_rate_game": "5"})");
    EXPECT_EQ(Fetch(), AsyncOutcome::Completed);
    EXPECT_EQ(Value("config_show_rate_game"), "5");
}

TEST_F(RemoteConfigSdkTest, AValueThatIsNoPlainValueSkipsOnlyItsKey) {
    server_.AnswerJson(R"({"config_show_rate_game": "3", "min_value_revenue": 0.2})");
    ASSERT_EQ(Fetch(), AsyncOutcome::Completed);
    now_ += 4h;
    // An object, an array and null stand among plain values; the plain ones must still be taken
    // from the same answer.
    server_.AnswerJson(R"({"store_banner": {"text": "sale"}, "config_show_rate_game": 7,
                           "tiers": [1, 2], "nothing": null, "config_check_internet": false})");
    // The capture spans both the fetch and the activation inside Fetch, so a warning from either
    // step is seen.
    engine::Debug::StartCapture();
    EXPECT_EQ(Fetch(), AsyncOutcome::Completed);
    const auto log = engine::Debug::StopCapture();
    EXPECT_EQ(Value("config_show_rate_game"), "7");
    EXPECT_EQ(Sdk().GetBool("config_check_internet"), false);
    EXPECT_EQ(Value("min_value_revenue"), "<absent>");  // the new answer replaces the table
    for (const char* key : {"store_banner", "tiers", "nothing"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Value(key), "<absent>");
        // The warning has to name the key in double quotes, so one general warning for the whole
        // answer would not do.
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const engine::LogEntry& e) {
            return e.type == engine::LogType::Warning &&
                   e.message.find(std::string("\"") + key + "\"") != std::string::npos;
        }));
    }
    // The next start reads the same table back from the cache.
    Restart();
    // Nothing has been fetched since the restart, so this value comes from the file.
    EXPECT_EQ(Value("config_show_rate_game"), "7");
    EXPECT_EQ(Value("store_banner"), "<absent>");
}

TEST_F(RemoteConfigSdkTest, AThrottleIsRememberedOnAFreshInstall) {
    // No good answer has come before this 429, so the throttle has to be stored without any values
    // beside it.
    server_.Answer([](const httplib::Request&, httplib::Response& res) {
        res.status = 429;
        res.set_header("Retry-After", "600");
    });
    EXPECT_EQ(Fetch(), AsyncOutcome::Faulted);
    ASSERT_EQ(server_.requests(), 1);
    Restart();
    now_ += 300s;
    EXPECT_EQ(Fetch(), AsyncOutcome::Faulted);
    EXPECT_EQ(Sdk().Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(server_.requests(), 1);
    now_ += 301s;
    server_.AnswerJson(R"({"config_show_rate_game": "5"})");
    EXPECT_EQ(Fetch(), AsyncOutcome::Completed);
    EXPECT_EQ(Value("config_show_rate_game"), "5");
}

TEST_F(RemoteConfigSdkTest, AStoredThrottleWaitsNoLongerThanTheLongestRetryAfter) {
    const int64_t year2100Ms = 4102444800000;
    const int64_t nowMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(now_.time_since_epoch()).count();
    struct Row {
        const char* name;
        std::string file;
    };
    // Both forms of the file carry the same far-off throttle end: one beside cached values, one
    // alone as after a first fetch that was throttled.
    const Row rows[] = {
        {"with values", R"({"fetch_time_ms": )" + std::to_string(nowMs) + R"(, "throttled_until_ms": )" +
                            std::to_string(year2100Ms) + R"(, "values": {"config_show_rate_game": "3"}})"},
        {"throttle only", R"({"throttled_until_ms": )" + std::to_string(year2100Ms) + "}"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The old SDK has to go before the file is written, because the next Sdk() call is what
        // reads it.
        Restart();
        std::ofstream(dir_ + "/remote_config.json") << row.file;
        // The stored end is cut to 24 hours from the moment of reading; without that limit the SDK
        // would stay silent until the year 2100.
        EXPECT_EQ(Sdk().Info().throttledEndTime, now_ + 24h);
        // One second past the cut end. The values of the first row are then also older than three
        // hours, so the fetch goes to the server.
        now_ += 24h + 1s;
        server_.AnswerJson(R"({"config_show_rate_game": "8"})");
        EXPECT_EQ(Fetch(), AsyncOutcome::Completed);
        EXPECT_EQ(Value("config_show_rate_game"), "8");
    }
}

TEST_F(RemoteConfigSdkTest, AnUnreadableCacheFileIsIgnored) {
    // The text ends in "[}" and does not parse as JSON. The SDK has to start empty and still fetch
    // normally.
    std::ofstream(dir_ + "/remote_config.json") << R"({"fetch_time_ms": "soon", "values": [})";
    EXPECT_EQ(Value("config_show_rate_game"), "<absent>");
    server_.AnswerJson(R"({"config_show_rate_game": "6"})");
    EXPECT_EQ(Fetch(), AsyncOutcome::Completed);
    EXPECT_EQ(Value("config_show_rate_game"), "6");
}

// Stored moments are read within what the clock holds: one at the end of int64 is no cache at all,
// a throttle end out of range is no throttle.
TEST_F(RemoteConfigSdkTest, StoredMomentsOutOfRangeAreNotTaken) {
    struct Case {
        const char* name;
        const char* fetchTime;
        const char* throttledUntil;
        const char* value;  // what the cached table answers
    };
    // A fetch time at either end of int64 discards the cached values too, while such a throttle
    // end is dropped alone and the 7 stays. Where the system clock counts nanoseconds in 64 bits,
    // converting these milliseconds multiplies by 1,000,000 and would overflow.
    const std::vector<Case> cases = {
        {"largest fetch time", "9223372036854775807", "0", "<absent>"},
        {"smallest fetch time", "-9223372036854775808", "0", "<absent>"},
        {"largest throttle end", "0", "9223372036854775807", "7"},
        {"both in range", "0", "0", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        std::ofstream(dir_ + "/remote_config.json", std::ios::trunc)
            << R"({"fetch_time_ms": )" << c.fetchTime << R"(, "throttled_until_ms": )" << c.throttledUntil
            << R"(, "values": {"config_show_rate_game": "7"}})";
        EXPECT_EQ(Value("config_show_rate_game"), c.value);
        server_.AnswerJson(R"({"config_show_rate_game": "6"})");
        // Completing at once shows that no throttle was kept, not even one cut to 24 hours. A
        // fetch time of 0 is 500000 hours old, so the cache does not answer either.
        EXPECT_EQ(Fetch(), AsyncOutcome::Completed);
        EXPECT_EQ(Value("config_show_rate_game"), "6");
    }
}

TEST_F(RemoteConfigSdkTest, WithoutAnAddressEveryFetchFails) {
    platform::RemoteConfigOptions o;
    o.cachePath = dir_ + "/remote_config.json";
    // Set directly so that Sdk() returns this object instead of building one with the server's
    // address.
    sdk_ = std::make_unique<HttpRemoteConfigSdk>(o);
    EXPECT_EQ(Fetch(), AsyncOutcome::Faulted);
    EXPECT_EQ(Sdk().Info().lastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_EQ(server_.requests(), 0);
}

}  // namespace

namespace {

// Every form of HTTP date a server may send waits until that moment; text that is no date waits
// the default minute.
TEST_F(RemoteConfigSdkTest, RetryAfterMayBeAnHttpDate) {
    const struct {
        const char* format;  // of the moment two minutes on; empty: the text itself
        const char* text;
        std::chrono::seconds wait;
    } cases[] = {
        {"%a, %d %b %Y %H:%M:%S GMT", "", 120s},    // IMF-fixdate
        {"%A, %d-%b-%y %H:%M:%S GMT", "", 120s},    // RFC 850
        {"%a %b %e %H:%M:%S %Y", "", 120s},         // asctime
        {"%a, %d %b %Y %H:%M:%S +0000", "", 120s},  // a numeric zone
        {"", "soon", 60s},
        {"", "Wed, 21 Oct 1970 07:28:00 GMT", 0s},  // long past
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(*c.format ? c.format : c.text);
        // One hour more than the 24 hours a throttle can last, so every case reaches the server.
        now_ += 25h;  // past any earlier throttle
        std::string text = c.text;
        if (*c.format) {
            // Worked out anew for each case, because now_ has just moved.
            const std::time_t at = Clock::to_time_t(now_ + 120s);
            std::tm tm{};
            // HTTP dates are in GMT, so local time would shift the wait by the zone's offset.
            gmtime_r(&at, &tm);
            char date[64];
            std::strftime(date, sizeof date, c.format, &tm);
            text = date;
        }
        // Captured by value: the handler stays with the server after this iteration's text is
        // gone.
        server_.Answer([text](const httplib::Request&, httplib::Response& res) {
            res.status = 429;
            res.set_header("Retry-After", text);
        });
        EXPECT_EQ(Fetch(), AsyncOutcome::Faulted);
        // Exact equality works because now_ falls on whole seconds, the resolution of these dates.
        // A date long past ends the throttle at now_ itself, not before it.
        EXPECT_EQ(Sdk().Info().throttledEndTime, now_ + c.wait);
    }
}

}  // namespace
