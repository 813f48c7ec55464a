#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "support/MakerServer.h"
#include "support/RevenueRows.h"

namespace {

namespace fs = std::filesystem;

const std::string kGoodForm =
    "platform=0&packagename=com.example.morphlet&ad_platform=applovin&ad_source=House%20Direct"
    "&ad_unit_name=00000000000000a1&ad_format=interstitial&currency=USD&value=0.03"
    "&appsflyer_id=abc&firebase_id=";

// The maker's server on a free loopback port over a fresh folder, asked through a plain client.
class MorphletServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(maker_.running()) << maker_.error();
        root_ = maker_.root();
        fs::create_directories(root_ / "promotion" / "img");
        client_ = std::make_unique<httplib::Client>("127.0.0.1", maker_.port());
    }
    void Write(const fs::path& relative, const std::string& text) { std::ofstream(root_ / relative) << text; }
    httplib::Result Post(const std::string& body, const char* type = "application/x-www-form-urlencoded") {
        return client_->Post("/api/firebase_analystic", body, type);
    }
    size_t Rows() const { return test_support::RevenueRows((root_ / "revenue.db").string()).size(); }

    test_support::MakerServer maker_;
    fs::path root_;
    std::unique_ptr<httplib::Client> client_;
};

TEST_F(MorphletServerTest, ListensOnLoopbackUnlessToldOtherwise) {
    EXPECT_EQ(server::ServerOptions{}.host, "127.0.0.1");
    EXPECT_EQ(maker_.Url(), "http://127.0.0.1:" + std::to_string(maker_.port()));
    server::ServerOptions missing;
    missing.root = (root_ / "nope").string();
    std::string error;
    EXPECT_FALSE(server::MorphletServer(missing).Bind(&error));
    EXPECT_NE(error.find("does not exist"), std::string::npos);
}

TEST_F(MorphletServerTest, RemoteConfigIsTheMakersFileAsItIsNow) {
    auto r = client_->Get("/remote-config");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 404);
    Write("remote-config.json", R"({"config_show_rate_game": 2})");
    r = client_->Get("/remote-config");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, R"({"config_show_rate_game": 2})");
    EXPECT_EQ(r->get_header_value("Content-Type"), "application/json");
    Write("remote-config.json", R"({"config_show_rate_game": 3, "min_value_revenue": 0.2})");
    r = client_->Get("/remote-config");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->body, R"({"config_show_rate_game": 3, "min_value_revenue": 0.2})");
}

// What the game would not take is refused when the file changes, with a line naming the key, and
// the game goes on getting the last good answer; with none yet, 500.
TEST_F(MorphletServerTest, ARemoteConfigThatIsNotAFlatObjectOfScalarsKeepsTheLastGoodAnswer) {
    struct Case {
        const char* text;
        const char* logged;
    };
    const Case cases[] = {
        {R"({"config_show_rate_game": )", "not JSON"},
        {R"(["config_show_rate_game", 2])", "not a JSON object"},
        {R"({"ok": 1, "store_banner": {"text": "sale"}})", "\"store_banner\""},
        {R"({"levels": [1, 2]})", "\"levels\""},
        {R"({"config_check_internet": null})", "\"config_check_internet\""},
    };
    Write("remote-config.json", cases[2].text);
    testing::internal::CaptureStderr();
    auto r = client_->Get("/remote-config");
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 500);

    const std::string good = R"({"config_show_rate_game": 2, "config_check_internet": false, "name": "x"})";
    Write("remote-config.json", good);
    ASSERT_EQ(client_->Get("/remote-config")->body, good);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Write("remote-config.json", c.text);
        testing::internal::CaptureStderr();
        r = client_->Get("/remote-config");
        auto again = client_->Get("/remote-config");
        const std::string log = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(r && again);
        EXPECT_EQ(r->status, 200);
        EXPECT_EQ(r->body, good);
        EXPECT_EQ(again->body, good);
        EXPECT_NE(log.find("remote-config.json refused"), std::string::npos) << log;
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        EXPECT_EQ(log.find("refused"), log.rfind("refused")) << "one line per version, not per request";
    }
}

TEST_F(MorphletServerTest, AGoodReportIsOneRowOfTheTenFields) {
    auto r = Post(kGoodForm);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    const auto rows = test_support::RevenueRows((root_ / "revenue.db").string());
    ASSERT_EQ(rows.size(), 1u);
    const auto& row = rows[0];
    EXPECT_EQ(row.at("platform"), "0");
    EXPECT_EQ(row.at("packagename"), "com.example.morphlet");
    EXPECT_EQ(row.at("ad_platform"), "applovin");
    EXPECT_EQ(row.at("ad_source"), "House Direct");
    EXPECT_EQ(row.at("ad_unit_name"), "00000000000000a1");
    EXPECT_EQ(row.at("ad_format"), "interstitial");
    EXPECT_EQ(row.at("currency"), "USD");
    EXPECT_DOUBLE_EQ(std::stod(row.at("value")), 0.03);
    EXPECT_EQ(row.at("appsflyer_id"), "abc");
    EXPECT_EQ(row.at("firebase_id"), "");
    EXPECT_FALSE(row.at("received_at").empty());
}

TEST_F(MorphletServerTest, BadReportsGet400AndStoreNothing) {
    auto replace = [](const std::string& from, const std::string& to) {
        std::string form = kGoodForm;
        form.replace(form.find(from), from.size(), to);
        return form;
    };
    std::string manyFields = kGoodForm;
    for (int i = 0; i < 10; ++i)
        manyFields += "&x" + std::to_string(i) + "=1";
    struct Row {
        const char* name;
        std::string body;
        const char* type;
    };
    const Row rows[] = {
        {"empty", "", "application/x-www-form-urlencoded"},
        {"a field missing", replace("&currency=USD", ""), "application/x-www-form-urlencoded"},
        {"an unknown field", kGoodForm + "&extra=1", "application/x-www-form-urlencoded"},
        {"a field twice", kGoodForm + "&value=0.04", "application/x-www-form-urlencoded"},
        {"too many fields", manyFields, "application/x-www-form-urlencoded"},
        {"value not a number", replace("value=0.03", "value=lots"), "application/x-www-form-urlencoded"},
        {"value nan", replace("value=0.03", "value=nan"), "application/x-www-form-urlencoded"},
        {"value negative", replace("value=0.03", "value=-1"), "application/x-www-form-urlencoded"},
        {"platform not a number", replace("platform=0", "platform=android"),
         "application/x-www-form-urlencoded"},
        {"empty package", replace("packagename=com.example.morphlet", "packagename="),
         "application/x-www-form-urlencoded"},
        {"value too long", replace("appsflyer_id=abc", "appsflyer_id=" + std::string(300, 'a')),
         "application/x-www-form-urlencoded"},
        {"broken escape", replace("House%20Direct", "House%2"), "application/x-www-form-urlencoded"},
        {"control character", replace("House%20Direct", "House%0ADirect"),
         "application/x-www-form-urlencoded"},
        {"SQL in a field is only text, but this one also breaks the form",
         replace("abc", "x');DROP TABLE revenue;--&&"), "application/x-www-form-urlencoded"},
        {"not a form", R"({"platform":"0"})", "application/json"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto r = Post(row.body, row.type);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 400);
        EXPECT_EQ(Rows(), 0u);
    }
    // Quotes and SQL are stored as the text they are.
    ASSERT_EQ(Post(replace("abc", "x%27)%3BDROP%20TABLE%20revenue%3B--"))->status, 200);
    const auto stored = test_support::RevenueRows((root_ / "revenue.db").string());
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].at("appsflyer_id"), "x');DROP TABLE revenue;--");
}

TEST_F(MorphletServerTest, ABodyOverTheCapIsRefusedUnread) {
    auto r = Post(kGoodForm + "&pad=" + std::string(20000, 'p'));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 413);
    EXPECT_EQ(Rows(), 0u);
}

TEST_F(MorphletServerTest, ThePromotionFeedAndItsCreativesComeFromTheFolder) {
    auto r = client_->Get("/api/cross_promotion?PackageName=com.example.morphlet&Platform=0");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 404);
    const std::string feed = R"({"PackageName":"com.example.morphlet","App":[]})";
    Write("promotion/feed.json", feed);
    Write("promotion/img/game_1.png", "PNGDATA");
    Write("remote-config.json", "{}");
    r = client_->Get("/api/cross_promotion?PackageName=com.example.morphlet&Platform=0");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, feed);
    r = client_->Get("/api/cross_promotion?PackageName=" + std::string(200, 'a') + "&Platform=0");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 400);

    r = client_->Get("/promotion/img/game_1.png");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, "PNGDATA");
    EXPECT_EQ(r->get_header_value("Content-Type"), "image/png");

    fs::create_symlink(root_ / "remote-config.json", root_ / "promotion" / "link.json");
    fs::create_symlink(root_ / "promotion" / "img" / "game_1.png", root_ / "promotion" / "inside.png");
    fs::create_symlink(root_ / "promotion" / "img", root_ / "promotion" / "imgs");
    Write("promotion/.hidden", "secret");
    for (const char* path : {"/promotion/../remote-config.json", "/promotion/%2e%2e/remote-config.json",
                             "/promotion/img/../../remote-config.json", "/promotion/.hidden",
                             "/promotion/link.json", "/promotion/inside.png", "/promotion/imgs/game_1.png",
                             "/promotion/img", "/promotion/img//game_1.png", "/promotion/img%2fgame_1.png%00",
                             "/promotion/img/game_1.png%00", "/promotion/nothing.png"}) {
        SCOPED_TRACE(path);
        r = client_->Get(path);
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->status == 404 || r->status == 400) << r->status;
    }
}

// The feed and the configuration are maker's files like the creatives: a link is not followed,
// wherever it points.
TEST_F(MorphletServerTest, TheFileRoutesRefuseLinksAlike) {
    Write("promotion/real-feed.json", R"({"App":[]})");
    Write("real-config.json", R"({"a": 1})");
    fs::create_symlink(root_ / "promotion" / "real-feed.json", root_ / "promotion" / "feed.json");
    fs::create_symlink(root_ / "real-config.json", root_ / "remote-config.json");
    testing::internal::CaptureStderr();
    auto feed = client_->Get("/api/cross_promotion?PackageName=com.example.morphlet&Platform=0");
    auto config = client_->Get("/remote-config");
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(feed && config);
    EXPECT_EQ(feed->status, 404);
    EXPECT_EQ(config->status, 404);
    EXPECT_NE(log.find("feed.json is a link"), std::string::npos) << log;
    EXPECT_NE(log.find("remote-config.json is a link"), std::string::npos) << log;
}

TEST_F(MorphletServerTest, ASecondServerOnABusyPortFailsToBind) {
    server::ServerOptions second;
    second.root = root_.string();
    second.database = "sqlite:" + (root_ / "second.db").string();
    second.port = maker_.port();
    std::string error;
    EXPECT_FALSE(server::MorphletServer(second).Bind(&error));
    EXPECT_NE(error.find("in use"), std::string::npos) << error;
    EXPECT_EQ(Post(kGoodForm)->status, 200);  // the first one still has every request
    EXPECT_EQ(Rows(), 1u);
}

// Reports of many connections at once are gathered into few commits; every one is a row, and the
// metrics tell requests, rows and batches apart.
TEST_F(MorphletServerTest, ConcurrentReportsShareCommitsAndShowInTheMetrics) {
    constexpr int kClients = 24, kEach = 20;
    std::vector<std::thread> clients;
    std::atomic<int> ok = 0;
    for (int c = 0; c < kClients; ++c)
        clients.emplace_back([&] {
            httplib::Client client("127.0.0.1", maker_.port());
            for (int i = 0; i < kEach; ++i) {
                auto r =
                    client.Post("/api/firebase_analystic", kGoodForm, "application/x-www-form-urlencoded");
                ok += r && r->status == 200;
            }
        });
    for (auto& t : clients)
        t.join();
    EXPECT_EQ(ok, kClients * kEach);
    EXPECT_EQ(Rows(), size_t(kClients * kEach));
    auto metrics = client_->Get("/metrics");
    ASSERT_TRUE(metrics);
    EXPECT_EQ(metrics->status, 200);
    EXPECT_EQ(metrics->get_header_value("Content-Type").rfind("text/plain", 0), 0u);
    const std::string& text = metrics->body;
    auto value = [&text](const std::string& name) {
        const size_t at = text.find("\n" + name + " ");
        return at == std::string::npos ? -1.0 : std::stod(text.substr(at + name.size() + 2));
    };
    EXPECT_EQ(value("morphlet_revenue_rows_stored_total"), kClients * kEach);
    EXPECT_EQ(value("morphlet_revenue_commit_batch_rows_sum"), kClients * kEach);
    EXPECT_LT(value("morphlet_revenue_commit_batch_rows_count"), kClients * kEach);
    EXPECT_NE(text.find("morphlet_http_requests_total{route=\"/api/firebase_analystic\",status=\"200\"} " +
                        std::to_string(kClients * kEach)),
              std::string::npos)
        << text;
    EXPECT_GE(value("morphlet_http_open_connections"), 1);
    EXPECT_EQ(value("morphlet_http_request_duration_seconds_count"), kClients * kEach);
}

}  // namespace
