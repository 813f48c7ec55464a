/*
 * Sends real HTTP requests to local servers that stall, drip, hang up or send too much, and checks
 * that each comes back as an error. The fixture owns an engine with a web request module; Run
 * starts a request and then ticks that engine itself until the callback has filled in the result.
 * The last test goes a layer higher, through the remote config SDK, and checks that a failed fetch
 * leaves the default value readable.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/net/WebRequests.h"
#include "platform/sdk/HttpRemoteConfigSdk.h"
#include "support/FaultServers.h"

namespace {

using test_support::FaultServer;
using SteadyClock = std::chrono::steady_clock;

// Requests against servers that misbehave: each ends on its own with an error, within its timeout,
// while frames go on.
class NetworkFaultsTest : public ::testing::Test {
protected:
    struct Outcome {
        engine::WebResponse response;
        double seconds = 0.0;  // from the request to its answer
        int frames = 0;
    };
    // Frames of 1/60 s of real time until the answer arrives or `limit` seconds have passed.
    std::optional<Outcome> Run(const std::string& url, long timeoutMs, size_t maxBytes = 1 << 20) {
        engine::WebOptions o;
        o.timeoutMs = timeoutMs;
        o.maxBytes = maxBytes;
        std::optional<Outcome> got;
        // Taken before Get, so time spent inside the call itself counts towards the answer too.
        const auto start = SteadyClock::now();
        web_->Get(
            url,
            [&](const engine::WebResponse& r) {
                got = Outcome{r, std::chrono::duration<double>(SteadyClock::now() - start).count(), 0};
            },
            o);
        int frames = 0;
        // With a timeout of 1500 ms this waits up to 4.5 s, so a late answer is still caught and
        // measured instead of being taken for no answer.
        while (!got && SteadyClock::now() - start < std::chrono::milliseconds(timeoutMs + 3000)) {
            engine_.Tick(1.f / 60.f);
            ++frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        // Stays 0 if the callback ran inside Get, since the loop is then never entered.
        if (got) got->frames = frames;
        return got;
    }

    // Must be declared before web_, whose initializer calls AddModule on it.
    engine::Engine engine_;
    engine::WebRequests* web_ = engine_.AddModule<engine::WebRequests>();
};

TEST_F(NetworkFaultsTest, EveryFaultEndsInAnErrorWithinItsTimeout) {
    FaultServer blackHole(FaultServer::Kind::BlackHole);
    FaultServer drip(FaultServer::Kind::Drip);
    FaultServer cut(FaultServer::Kind::CloseMidBody);
    struct Row {
        const char* name;
        std::string url;
    };
    const Row rows[] = {
        {"accepts and never answers", blackHole.Url("/remote-config")},
        {"a byte a second", drip.Url("/remote-config")},
        {"closes in the middle of the body", cut.Url("/remote-config")},
        {"nothing listens",
         "http://127.0.0.1:" + std::to_string(FaultServer::ClosedPort()) + "/remote-config"},
    };
    // The bound below works out at 1.5 + 0.5 = 2 s. The dripping server is never silent for that
    // long, so its row passes only if the timeout covers the whole request and not just the gaps
    // between bytes.
    constexpr long kTimeoutMs = 1500;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<Outcome> got = Run(row.url, kTimeoutMs);
        ASSERT_TRUE(got.has_value()) << "no answer long after the timeout";
        EXPECT_FALSE(got->response.ok);
        EXPECT_FALSE(got->response.error.empty());
        EXPECT_LT(got->seconds, kTimeoutMs / 1000.0 + 0.5);
        EXPECT_GT(got->frames, 0);  // answered on a later frame, never inside the call
        // The rows share one module, so a request left pending here would run on into the next
        // row.
        EXPECT_EQ(web_->pendingCount(), 0u);
    }
}

TEST_F(NetworkFaultsTest, ABodyOverTheCapIsCutAndRefused) {
    httplib::Server big;
    big.Get("/remote-config", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(256 * 1024, '{'), "application/json");
    });
    const int port = big.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { big.listen_after_bind(); });
    // httplib's stop() acts on a running server, so the loop makes sure the later stop() and
    // join() can end the thread.
    while (!big.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::optional<Outcome> got =
        Run("http://127.0.0.1:" + std::to_string(port) + "/remote-config", 3000, 64 * 1024);
    // Stopped and joined before the first ASSERT, which returns on failure: destroying a thread
    // that is still joinable would terminate the program.
    big.stop();
    thread.join();
    ASSERT_TRUE(got.has_value());
    EXPECT_FALSE(got->response.ok);
    // The server offers 256 KiB against a cap of 64 KiB; what arrived below the cap is not handed
    // over either.
    EXPECT_TRUE(got->response.body.empty());
    EXPECT_FALSE(got->response.error.empty());
}

TEST_F(NetworkFaultsTest, AFetchFromABlackHoleFailsAndKeepsTheValues) {
    FaultServer blackHole(FaultServer::Kind::BlackHole);
    platform::RemoteConfigOptions o;
    o.url = blackHole.Url("/remote-config");
    o.timeoutMs = 1000;
    platform::HttpRemoteConfigSdk sdk(o);
    sdk.SetDefaultsAsync({{"config_show_rate_game", "5"}}, nullptr);
    std::optional<game::AsyncOutcome> outcome;
    sdk.FetchAsync(std::chrono::hours(3), [&](game::AsyncOutcome r) { outcome = r; });
    // Pending right after the call shows that FetchAsync returned without waiting for the server.
    EXPECT_EQ(sdk.Info().lastFetchStatus, game::LastFetchStatus::Pending);
    const auto start = SteadyClock::now();
    while (!outcome && SteadyClock::now() - start < std::chrono::seconds(4)) {
        engine_.Tick(1.f / 60.f);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    // An empty optional differs from any outcome, so a callback that never came fails here as
    // well.
    ASSERT_EQ(outcome, game::AsyncOutcome::Faulted);
    EXPECT_EQ(sdk.Info().lastFetchFailureReason, game::FetchFailureReason::Error);
    EXPECT_EQ(sdk.GetString("config_show_rate_game"), "5");
}

}  // namespace
