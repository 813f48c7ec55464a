/*
 * Runs the more-games panel against a local promotion server and checks which slots show, what
 * gets fetched, what lands in the data folder and which links open. A test first sets what the
 * server serves, the reachability flag and the stored prefs, then builds the panel, because
 * building it starts the loading. It then ticks frames until a condition holds, or lets a short
 * time pass where nothing should happen. A restart is played by resetting the panel's static state
 * and building it again, while prefs, cached files and the server's hit counts carry over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "PromoTestSupport.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/promo/PromoCache.h"

namespace game_test {

// Declared in the shared test header, so it sits outside the unnamed namespace to be linkable from
// other test files. Equal arguments give equal bytes, which lets a test compare a cached file with
// a freshly made picture.
std::string MakePng(int w, int h, unsigned char r, unsigned char g, unsigned char b) {
    // Three bytes per pixel without row padding: 64 × 40 takes 7680 bytes, and the row stride
    // passed below is w * 3 = 192.
    std::vector<unsigned char> pixels(size_t(w) * size_t(h) * 3);
    for (size_t i = 0; i < pixels.size(); i += 3)
        pixels[i] = r, pixels[i + 1] = g, pixels[i + 2] = b;
    std::string out;
    // The writer hands its output to the callback, which appends to the string passed as context.
    // The lambda captures nothing, as it must convert to a plain function pointer.
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size);
        },
        &out, w, h, 3, pixels.data(), w * 3);
    return out;
}

namespace {

using game::AppInfoItem;
using game::PromoCache;
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every file the run left in the data folder, relative to it.
std::vector<std::string> FilesUnder(const fs::path& root) {
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (!e.is_directory()) files.push_back(fs::relative(e.path(), root).string());
    // Directory iteration has no fixed order, so the list is sorted to be comparable with an
    // expected one.
    std::sort(files.begin(), files.end());
    return files;
}

// The cache file of an image entry, relative to the data folder.
std::string CachedName(const std::string& package, int id) {
    game::PromotionConfig c;
    c.PackageName = package;
    c.Id = id;
    // The name is asked of the cache itself from package and id alone. No version is set, so the
    // same name must serve an entry before and after its version rises.
    const std::string name = fs::path(*PromoCache::ImagePath(c)).filename().string();
    // The readable part first, then the hash that keeps entries apart.
    EXPECT_EQ(name.rfind(PromoCache::SafeName(package + std::to_string(id)) + "-", 0), 0u) << name;
    return "AppPromotion/Image/" + name;
}

class PromoPanelTest : public PromoTest {
protected:
    // Version and colour of "a" are given together so that a raised version also brings different
    // bytes. The entries "b" and "c" stay as they are and show whether an unchanged version is
    // left alone.
    void ServeThreeImages(int versionOfA = 1, unsigned char redOfA = 200) {
        server_.Set(Feed({Entry("com.maker.a", 1, versionOfA, server_.Creative("a.png")),
                          Entry("com.maker.b", 2, 1, server_.Creative("b.png")),
                          Entry("com.maker.c", 3, 1, server_.Creative("c.png"))}),
                    {{"a.png", MakePng(64, 40, redOfA, 10, 10)},
                     {"b.png", MakePng(32, 32, 10, 200, 10)},
                     {"c.png", MakePng(48, 24, 10, 10, 200)}});
    }
};

TEST_F(PromoPanelTest, ThreeGamesShowTheirImagesAndARaisedVersionDownloadsAgain) {
    ServeThreeImages();
    BuildPanel();
    ASSERT_TRUE(TickUntil([&] { return ShownCount() == 3; }));
    EXPECT_EQ(server_.FeedHits(), 1);
    EXPECT_EQ(server_.LastQuery(), "com.example.morphlet");
    EXPECT_FALSE(engine::PlayerPrefs::GetString("BriskoPromoJsonCache").empty());
    for (size_t i = 0; i < 3; ++i) {
        AppInfoItem* slot = Slot(i);
        ASSERT_TRUE(slot->Icon->texture);
        EXPECT_EQ(slot->Name->text, "Game " + slot->config->PackageName);
    }
    // The whole folder is compared, not just the three names, so a stray or temporary file fails
    // the test too.
    EXPECT_EQ(FilesUnder(data_.Path()),
              (std::vector<std::string>{CachedName("com.maker.a", 1), CachedName("com.maker.b", 2),
                                        CachedName("com.maker.c", 3)}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("BriskoPromoVersion_com.maker.a"), 1);
    const fs::path fileOfA = data_.Path() / CachedName("com.maker.a", 1);
    const std::string firstA = ReadAll(fileOfA);

    // Next run, same versions: every picture comes from the cache.
    game::MoreGamePanel::Reset();
    BuildPanel();
    ASSERT_TRUE(TickUntil([&] { return ShownCount() == 3; }));
    // Still one hit after two runs, so the second run did not ask the server for the picture.
    EXPECT_EQ(server_.Hits("a.png"), 1);

    // Next run, "a" raised to version 2 with a new picture: fetched again and the file replaced.
    ServeThreeImages(2, 90);
    game::MoreGamePanel::Reset();
    BuildPanel();
    ASSERT_TRUE(TickUntil([&] { return ShownCount() == 3; }));
    EXPECT_EQ(server_.Hits("a.png"), 2);
    EXPECT_EQ(server_.Hits("b.png"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("BriskoPromoVersion_com.maker.a"), 2);
    // Two checks on the same path: the bytes differ from the first run, and they equal a fresh
    // encoding of the new colour, so the file was replaced as a whole.
    const std::string secondA = ReadAll(fileOfA);
    EXPECT_NE(secondA, firstA);
    EXPECT_EQ(secondA, MakePng(64, 40, 90, 10, 10));
    EXPECT_EQ(FilesUnder(data_.Path()).size(), 3u);  // no temporary file left behind
}

TEST_F(PromoPanelTest, OfflineFirstRunWithNoCacheShowsNoSlot) {
    ServeThreeImages();
    // The server has a full feed and pictures ready, so an empty panel can only come from the
    // reported lack of a connection. The flag is set before the panel is built, so its first look
    // at reachability already sees it.
    online_ = false;
    BuildPanel();
    Settle();
    EXPECT_EQ(ShownCount(), 0);
    for (auto& slot : panel_->listGames)
        EXPECT_FALSE(slot->gameObject()->activeSelf());
    EXPECT_EQ(server_.FeedHits(), 0);
}

TEST_F(PromoPanelTest, OfflineRunUsesTheCachedFeed) {
    ServeThreeImages();
    // The stored feed has one entry while the server's has three, so one shown slot tells which
    // feed was used. The flag only changes what the application reports; the local server still
    // answers, and the picture can be fetched from it.
    engine::PlayerPrefs::SetString("BriskoPromoJsonCache",
                                   Feed({Entry("com.maker.a", 1, 1, server_.Creative("a.png"))}));
    online_ = false;
    BuildPanel();
    ASSERT_TRUE(TickUntil([&] { return ShownCount() == 1; }));
    EXPECT_EQ(server_.FeedHits(), 0);
}

TEST_F(PromoPanelTest, AFeedOfInstalledGamesShowsNoSlot) {
    ServeThreeImages();
    engine::Settings::Set("promotion.installed_packages", {"com.maker.a", "com.maker.b", "com.maker.c"});
    BuildPanel();
    // Waits until the feed has arrived and been stored in the panel's data. Without this, zero
    // slots could just mean that nothing had loaded yet.
    ASSERT_TRUE(TickUntil([&] { return server_.FeedHits() == 1 && game::MoreGamePanel::data.has_value(); }));
    Settle();
    EXPECT_EQ(ShownCount(), 0);
    // Installed games have to be dropped before the download, not merely hidden after it.
    EXPECT_EQ(server_.Hits("a.png") + server_.Hits("b.png") + server_.Hits("c.png"), 0);
}

TEST_F(PromoPanelTest, ABrokenAnswerKeepsTheCachedFeed) {
    const std::string good = Feed({Entry("com.maker.a", 1, 1, "")});
    engine::PlayerPrefs::SetString("BriskoPromoJsonCache", good);
    server_.Set("{not json", {});
    BuildPanel();
    // The hit shows only that the request reached the server. The settling time after it gives the
    // answer a chance to be handled, and so to overwrite the stored feed if it were going to.
    ASSERT_TRUE(TickUntil([&] { return server_.FeedHits() == 1; }));
    Settle(100);
    EXPECT_EQ(engine::PlayerPrefs::GetString("BriskoPromoJsonCache"), good);
    EXPECT_EQ(ShownCount(), 0);
}

TEST_F(PromoPanelTest, TheTimerRePicksOnRealTimeAndExtraSlotsKeepWhatTheyShowed) {
    ServeThreeImages();
    BuildPanel();
    ASSERT_TRUE(TickUntil([&] { return ShownCount() == 3; }));
    // One game left: the first slot takes it on the next tick, the others keep their games.
    engine::Settings::Set("promotion.installed_packages", {"com.maker.b", "com.maker.c"});
    // Read from the slots instead of assumed, so the test does not depend on the order of the
    // first pick. If that was b, a, c, the slots must end as a, a, c.
    const std::string second = Slot(1)->config->PackageName, third = Slot(2)->config->PackageName;
    engine::Time::timeScale = 0.f;  // the pause of the settings screen does not stop it
    // Goes just past the panel's own interval, so the test follows along if that value changes.
    TickSeconds(panel_->timeToLoadPromo + 0.1f);
    // The time scale is static, so it is put back before the next ASSERT, which leaves the test
    // when it fails.
    engine::Time::timeScale = 1.f;
    ASSERT_TRUE(TickUntil([&] { return ShownCount() == 3; }));
    EXPECT_EQ(Slot(0)->config->PackageName, "com.maker.a");
    EXPECT_EQ(Slot(1)->config->PackageName, second);
    EXPECT_EQ(Slot(2)->config->PackageName, third);
}

// Names the feed chooses never lead a write out of the cache folder.
TEST_F(PromoPanelTest, HostileNamesStayInsideTheCacheFolder) {
    // Covers parent steps, an absolute path, bare dots, percent escapes, backslashes, non-ASCII
    // letters, an empty name and a very long one. The explicit length 6 keeps the zero byte inside
    // its string; built from the literal alone it would end after "a".
    const std::vector<std::string> names = {"../x",
                                            "/etc/passwd",
                                            "a/../../b",
                                            "..",
                                            ".",
                                            "%2e%2e",
                                            std::string("a\0b/..", 6),
                                            std::string(10000, 'x'),
                                            "игра/../../ü",
                                            "",
                                            "..\\..\\win",
                                            "a/./../.."};
    const std::string root = PromoCache::Root();
    for (const std::string& name : names) {
        // Cut to 40 characters so that the name of ten thousand does not flood a failure message.
        SCOPED_TRACE(name.substr(0, 40));
        game::PromotionConfig c;
        c.PackageName = name;
        c.Id = 7;
        for (const auto& path : {PromoCache::ImagePath(c), PromoCache::VideoPath(c)}) {
            ASSERT_TRUE(path.has_value());
            EXPECT_TRUE(PromoCache::IsInside(*path, root));
            const fs::path p(*path);
            // The parent must be exactly one of the two folders: a slash in the name may not even
            // create a subfolder inside the cache.
            EXPECT_TRUE(p.parent_path() == fs::path(root) / "Image" ||
                        p.parent_path() == fs::path(root) / "Video");
            // The bound is fixed whatever the length of the package name, so long names have to be
            // shortened.
            EXPECT_LE(p.filename().string().size(), PromoCache::kMaxNameLength + 4);
            // Rules out "." and ".." as well as hidden files.
            EXPECT_NE(p.filename().string().front(), '.');
        }
    }
    // And the whole path through the panel: only the cache folder gets files.
    std::vector<nlohmann::json> entries;
    std::map<std::string, std::string> files;
    for (size_t i = 0; i < names.size(); ++i) {
        // The creatives get plain names, h0.png to h11.png, so the package name is the only odd
        // part of an entry.
        const std::string file = "h" + std::to_string(i) + ".png";
        entries.push_back(Entry(names[i], int(i), 1, server_.Creative(file)));
        files[file] = MakePng(8, 8, 1, 2, 3);
    }
    server_.Set(Feed(entries), files);
    // A run shows three slots, so one run covers at most three of the twelve entries on screen;
    // further runs give more names a chance to be written.
    for (int round = 0; round < 4; ++round) {
        game::MoreGamePanel::Reset();
        BuildPanel();
        ASSERT_TRUE(TickUntil([&] { return ShownCount() == 3; }));
    }
    for (const std::string& file : FilesUnder(data_.Path()))
        EXPECT_EQ(file.rfind("AppPromotion/Image/", 0), 0u) << file;
    // The parent of the data folder is a folder made for this test, so a file "x" there would
    // point to "../x" having climbed out.
    EXPECT_FALSE(fs::exists(data_.Path().parent_path() / "x"));
}

TEST_F(PromoPanelTest, CreativesThatAreNotWebAddressesOrTooLargeAreRefused) {
    const std::string huge = MakePng(4096, 8, 1, 1, 1);  // over the width cap
    server_.Set(Feed({Entry("com.maker.a", 1, 1, "file:///etc/passwd"),
                      Entry("com.maker.b", 2, 1, server_.Creative("huge.png")),
                      Entry("com.maker.c", 3, 1, server_.Creative("junk.png"))}),
                {{"huge.png", huge}, {"junk.png", "not a picture"}});
    BuildPanel();
    // Only two pictures are waited for: the file address of "a" does not point at the server, so
    // it has no hit to count. The settling time then leaves room for both answers to be examined.
    ASSERT_TRUE(TickUntil([&] { return server_.Hits("huge.png") == 1 && server_.Hits("junk.png") == 1; }));
    Settle(200);
    EXPECT_EQ(ShownCount(), 0);
    // Not even the folder may exist, so refusal has to come before the cache prepares a place to
    // write.
    EXPECT_FALSE(fs::exists(CacheRoot()));
}

// The store link, and only web addresses are opened.
TEST_F(PromoPanelTest, OpeningAGameFormsTheStoreLinkAndOpensOnlyWebAddresses) {
    struct Case {
        std::string url;
        bool opens;
    };
    // The upper-case JAVASCRIPT entry contains "://", so looking for that mark alone would let it
    // through; the scheme itself has to be http or https.
    const std::vector<Case> cases = {{"https://store.example/details?id=a", true},
                                     {"http://store.example/d?id=a", true},
                                     {"javascript:alert(1)", false},
                                     {"file:///etc/passwd", false},
                                     {"JAVASCRIPT://%0aalert(1)", false},
                                     {"data:text/html,x", false},
                                     {"", false}};
    server_.Set(Feed({Entry("com.maker.a", 1, 1, server_.Creative("a.png"))}),
                {{"a.png", MakePng(8, 8, 9, 9, 9)}});
    BuildPanel(game::TypeMoreGamePanel::SceneMainHome);
    ASSERT_TRUE(TickUntil([&] { return Showing(0); }));
    AppInfoItem* slot = Slot(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        opened_.clear();
        // The address is replaced in the slot's own config, so one loaded panel serves the whole
        // table without a new feed for each case.
        slot->config->Url = c.url;
        Press(slot->gAds->GetComponent<engine::Button>());
        if (c.opens) {
            ASSERT_EQ(opened_.size(), 1u);
            // The addresses already carry a query, so the extra parameters follow with "&". The
            // panel type given to BuildPanel comes back as af_adset, and af_ad names the kind of
            // creative shown.
            EXPECT_EQ(opened_[0], c.url + "&c=com.example.morphlet&af_adset=SceneMainHome&af_ad=Image");
        } else {
            EXPECT_TRUE(opened_.empty());
        }
    }
}

TEST_F(PromoPanelTest, AHiddenSlotCannotBeTapped) {
    online_ = false;
    BuildPanel();
    Tick(2);
    // Offline and without a stored feed the slot stays hidden. The click is still sent to its
    // button, and the frames after it give a wrongly accepted one time to reach the recording
    // handler.
    events_->Click(Slot(0)->gAds->GetComponent<engine::Button>());
    Tick(2);
    EXPECT_TRUE(opened_.empty());
}

}  // namespace
}  // namespace game_test
