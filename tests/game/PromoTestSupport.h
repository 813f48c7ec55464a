#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScreenTestSupport.h"
#include "engine/assets/Settings.h"
#include "engine/net/Application.h"
#include "engine/net/WebRequests.h"
#include "game/content/MoreGamePanelBuilder.h"
#include "game/promo/MoreGamePanel.h"
#include "support/PromoServer.h"

namespace game_test {

// PNG bytes of a w × h picture of one colour.
std::string MakePng(int w, int h, unsigned char r, unsigned char g, unsigned char b);

// One entry of a feed.
inline nlohmann::json Entry(const std::string& package, int id, int version, const std::string& creative,
                            int type = 0, const std::string& url = "https://store.example/details?id=x") {
    return {{"Version", version}, {"Id", id},    {"PackageName", package}, {"Name", "Game " + package},
            {"Description", "d"}, {"Url", url},  {"Creative", creative},   {"Type", type},
            {"Icon", ""},         {"Bonus", ""}, {"Platform", 0}};
}

inline std::string Feed(const std::vector<nlohmann::json>& entries) {
    return nlohmann::json{{"PackageName", "com.example.morphlet"}, {"Name", "Morphlet"}, {"App", entries}}
        .dump();
}

// A more-games panel on a fresh screen, the promotion server and a data folder of its own.
class PromoTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        engine_->AddModule<engine::WebRequests>();
        engine::Application::persistentDataPath = data_.Path().string();
        engine::Application::SetReachabilityOverride([this] {
            return online_ ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                           : engine::NetworkReachability::NotReachable;
        });
        engine::Application::SetOpenUrlHandler([this](const std::string& url) { opened_.push_back(url); });
        engine::Settings::Set("servers.promotion", server_.Base());
        engine::Settings::Set("app.promotion_package_id", "com.example.morphlet");
    }
    void TearDown() override {
        engine::Application::SetOpenUrlHandler(nullptr);
        engine::Application::persistentDataPath.clear();
        ScreenTest::TearDown();
    }

    void BuildPanel(game::TypeMoreGamePanel type = game::TypeMoreGamePanel::EndGame_SceneLevel) {
        BuildScene([this, type](engine::Transform* canvas) {
            panel_ = game::BuildMoreGamePanel(canvas, {0.5f, 0.1f}, type);
        });
        Tick(2);
    }

    // Frames (with real time for the web worker) until `done` holds or five seconds pass.
    bool TickUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // A few frames over a short real time, for "nothing more happens".
    void Settle(int ms = 300) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until) {
            Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    game::AppInfoItem* Slot(size_t i) { return panel_->listGames.at(i).Get(); }
    bool Showing(size_t i) {
        game::AppInfoItem* slot = Slot(i);
        return slot->gameObject()->activeInHierarchy() && slot->gAds->activeInHierarchy() &&
               slot->nowState == game::AppInfoItem::State::Playing;
    }
    int ShownCount() {
        int n = 0;
        for (size_t i = 0; i < panel_->listGames.size(); ++i)
            n += Showing(i) ? 1 : 0;
        return n;
    }
    std::filesystem::path CacheRoot() const { return data_.Path() / "AppPromotion"; }

    // The data folder sits one level down in a folder of its own, so a write that escapes it
    // lands where the test can look, not in the shared temporary folder others write to.
    struct DataDir {
        TempDir box{"morphlet-promo"};
        std::filesystem::path path = box.Path() / "data";
        DataDir() { std::filesystem::create_directory(path); }
        const std::filesystem::path& Path() const { return path; }
    };
    DataDir data_;
    test_support::PromoServer server_;
    bool online_ = true;
    std::vector<std::string> opened_;
    game::MoreGamePanel* panel_ = nullptr;
};

}  // namespace game_test
