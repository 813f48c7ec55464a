#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "PromoTestSupport.h"
#include "engine/core/Debug.h"
#include "engine/store/PlayerPrefs.h"
#include "game/promo/PromoCache.h"
#include "support/HostileImages.h"

namespace game_test {
namespace {

using game::PromoCache;
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

fs::path CacheFile(const std::string& package, int id) {
    game::PromotionConfig c;
    c.PackageName = package;
    c.Id = id;
    return *PromoCache::ImagePath(c);
}

class PromoHostileCreativeTest : public PromoTest {
protected:
    void SetUp() override {
        PromoTest::SetUp();
        engine::Debug::StartCapture();
    }
    void TearDown() override {
        engine::Debug::StopCapture();
        PromoTest::TearDown();
    }
    void NextRun() {
        game::MoreGamePanel::Reset();
        BuildPanel();
    }
    // The slot showing `package`, or null.
    game::AppInfoItem* Showing(const std::string& package) {
        for (size_t i = 0; i < panel_->listGames.size(); ++i)
            if (PromoTest::Showing(i) && Slot(i)->config->PackageName == package) return Slot(i);
        return nullptr;
    }
};

// A picture whose header says 1024 × 1024 but whose data inflates to 64 MiB is refused, and that
// version is not fetched again in this run or the next; a new version is.
TEST_F(PromoHostileCreativeTest, ABombIsRefusedAndNotFetchedAgainUntilItsVersionChanges) {
    const std::string bomb = test_support::PngBomb(1024, 1024, 64u << 20);
    server_.Set(Feed({Entry("com.maker.a", 1, 1, server_.Creative("bomb.png")),
                      Entry("com.maker.b", 2, 1, server_.Creative("b.png"))}),
                {{"bomb.png", bomb}, {"b.png", MakePng(16, 16, 1, 2, 3)}});
    BuildPanel();
    ASSERT_TRUE(TickUntil([&] { return Showing("com.maker.b") && PromoCache::IsRefused("com.maker.a", 1); }));
    EXPECT_TRUE(engine::Debug::CapturedContains("inflates past the 4195328 bytes its header needs"));
    EXPECT_FALSE(Showing("com.maker.a"));
    EXPECT_FALSE(fs::exists(CacheFile("com.maker.a", 1)));

    // Re-picks of this run and the next runs leave it alone.
    TickSeconds(panel_->timeToLoadPromo * 3 + 0.1f);
    Settle(100);
    for (int run = 0; run < 2; ++run) {
        NextRun();
        ASSERT_TRUE(TickUntil([&] { return Showing("com.maker.b") != nullptr; }));
        Settle(100);
    }
    EXPECT_EQ(server_.Hits("bomb.png"), 1);

    server_.Set(Feed({Entry("com.maker.a", 1, 2, server_.Creative("a.png"))}),
                {{"a.png", MakePng(8, 8, 9, 9, 9)}});
    NextRun();
    ASSERT_TRUE(TickUntil([&] { return Showing("com.maker.a") != nullptr; }));
    EXPECT_EQ(server_.Hits("a.png"), 1);
}

// Package names and ids that read alike once made safe for a file name keep their own files.
TEST_F(PromoHostileCreativeTest, EntriesWhoseNamesFoldAlikeKeepTheirOwnFiles) {
    struct Game {
        std::string package;
        int id;
        unsigned char red;
    };
    // All three read "com_a11" once made safe and joined: by folding and by where the id begins.
    const std::vector<Game> games = {{"com/a", 11, 50}, {"com_a", 11, 100}, {"com_a1", 1, 150}};
    std::vector<nlohmann::json> entries;
    std::map<std::string, std::string> files;
    for (size_t i = 0; i < games.size(); ++i) {
        const std::string file = "g" + std::to_string(i) + ".png";
        entries.push_back(Entry(games[i].package, games[i].id, 1, server_.Creative(file)));
        files[file] = MakePng(8, 8, games[i].red, 0, 0);
    }
    server_.Set(Feed(entries), files);
    BuildPanel();
    ASSERT_TRUE(TickUntil([&] { return ShownCount() == 3; }));
    std::set<fs::path> paths;
    for (size_t i = 0; i < games.size(); ++i) {
        const fs::path path = CacheFile(games[i].package, games[i].id);
        paths.insert(path);
        EXPECT_EQ(ReadAll(path), files["g" + std::to_string(i) + ".png"]);
    }
    EXPECT_EQ(paths.size(), 3u);

    // From the cache, each slot shows its own picture.
    NextRun();
    ASSERT_TRUE(TickUntil([&] { return ShownCount() == 3; }));
    for (size_t i = 0; i < 3; ++i) {
        game::AppInfoItem* slot = Slot(i);
        for (const Game& g : games) {
            if (slot->config->PackageName != g.package || slot->config->Id != g.id) continue;
            EXPECT_EQ(slot->Icon->texture->GetPixel(1, 1).r, g.red) << g.package;
        }
    }
    EXPECT_EQ(server_.Hits("g0.png") + server_.Hits("g1.png") + server_.Hits("g2.png"), 3);
}

// A cached picture is read and decoded once a run; one found damaged at the next start (junk, empty,
// cut short) is fetched again and its file replaced.
TEST_F(PromoHostileCreativeTest, ACachedPictureIsDecodedOnceARunAndADamagedOneIsFetchedAgain) {
    const std::string png = MakePng(24, 24, 7, 8, 9);
    server_.Set(Feed({Entry("com.maker.a", 1, 1, server_.Creative("a.png"))}), {{"a.png", png}});
    const fs::path file = CacheFile("com.maker.a", 1);
    int fetched = 1;
    BuildPanel();
    ASSERT_TRUE(TickUntil([&] { return Showing("com.maker.a") != nullptr; }));
    for (const std::string& damage : {std::string("junk"), std::string(), png.substr(0, png.size() / 2)}) {
        SCOPED_TRACE(damage.size());
        WriteAll(file, damage);
        // Re-picks in this run show the picture already decoded.
        TickSeconds(panel_->timeToLoadPromo * 2 + 0.1f);
        ASSERT_TRUE(TickUntil([&] { return Showing("com.maker.a") != nullptr; }));
        EXPECT_FALSE(engine::Debug::CapturedContains("cache load error"));
        EXPECT_EQ(server_.Hits("a.png"), fetched);

        NextRun();
        ASSERT_TRUE(TickUntil(
            [&] { return Showing("com.maker.a") != nullptr && server_.Hits("a.png") == fetched + 1; }));
        ++fetched;
        EXPECT_TRUE(engine::Debug::CapturedContains("cache load error"));
        ASSERT_TRUE(TickUntil([&] { return ReadAll(file) == png; }));
        engine::Debug::StopCapture();
        engine::Debug::StartCapture();
    }
    EXPECT_FALSE(PromoCache::IsRefused("com.maker.a", 1));
}

// A link planted at a cache file is reported and left alone: the picture is fetched as if no file
// were kept, and what the link points at is neither read nor written.
TEST_F(PromoHostileCreativeTest, ALinkAtACacheFileIsLeftAlone) {
    const std::string png = MakePng(8, 8, 1, 1, 1);
    server_.Set(Feed({Entry("com.maker.a", 1, 1, server_.Creative("a.png"))}), {{"a.png", png}});
    const fs::path file = CacheFile("com.maker.a", 1), victim = data_.Path() / "victim";
    WriteAll(victim, MakePng(4, 4, 200, 0, 0));
    const std::string before = ReadAll(victim);
    fs::create_directories(file.parent_path());
    fs::create_symlink(victim, file);
    engine::PlayerPrefs::SetInt("BriskoPromoVersion_com.maker.a", 1);
    BuildPanel();
    ASSERT_TRUE(TickUntil([&] { return Showing("com.maker.a") != nullptr; }));
    Settle(100);
    EXPECT_EQ(Showing("com.maker.a")->Icon->texture->width(), 8);
    EXPECT_TRUE(engine::Debug::CapturedContains("is a link; left alone"));
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(ReadAll(victim), before);
}

}  // namespace
}  // namespace game_test
