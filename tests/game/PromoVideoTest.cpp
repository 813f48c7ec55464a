/*
 * Checks promotion videos from download to playback, using clips made on the spot with the ffmpeg
 * tool; tests that need one are skipped when it cannot be made. One test feeds a short clip
 * straight to the decoder and counts distinct frames over several loops. The others serve a clip
 * through the promotion server and follow it into the cache, the slot and later runs. Between them
 * they separate a bad download, which is refused for its version, from a damaged cached file,
 * which is fetched again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string_view>
#include <thread>
#include <vector>

#include "PromoTestSupport.h"
#include "engine/core/Debug.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoPlayer.h"
#include "game/promo/PromoCache.h"

namespace game_test {
namespace {

using game::AppInfoItem;
namespace fs = std::filesystem;

// A short MP4 (H.264 unless `codec` says otherwise) made with the ffmpeg command line; empty when
// it is not installed.
std::string MakeVideo(const fs::path& dir, const char* seconds = "1", const char* size = "160x120",
                      const char* codec = "libx264") {
    // Length, size and codec are part of the file name, so variants made in one folder do not
    // overwrite each other. The loop test rebuilds this name by hand and must change with it.
    const fs::path out = dir / (std::string("clip-") + seconds + "-" + size + "-" + codec + ".mp4");
    // The test source runs at 15 frames a second, so "0.2" gives 3 frames and "1" gives 15; the
    // frame counts expected below rest on this.
    const std::string command = "ffmpeg -loglevel error -y -f lavfi -i testsrc=size=" + std::string(size) +
                                ":rate=15 -t " + std::string(seconds) + " -c:v " + codec +
                                " -pix_fmt yuv420p '" + out.string() + "' 2>/dev/null";
    // A failing exit code covers a missing ffmpeg and also one built without the requested
    // encoder.
    if (std::system(command.c_str()) != 0) return {};
    std::ifstream in(out, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Three frames, fewer than the decoder holds back: each loop shows all three, none is left behind
// in the decoder when the file starts again.
TEST(VideoLoopTest, EveryFrameOfAShortClipShowsOnEachLoop) {
    TempDir media("morphlet-media");
    if (MakeVideo(media.Path(), "0.2").empty()) GTEST_SKIP() << "no ffmpeg to make a test video";
    engine::VideoDecoder decoder((fs::path(media.Path()) / "clip-0.2-160x120-libx264.mp4").string(), true,
                                 {});
    decoder.SetPlaying(true);
    // Holds hashes of whole pictures, so a frame seen again on a later loop adds nothing, and a
    // frame that is never delivered leaves the set short of three.
    std::set<size_t> frames;
    uint64_t seen = 0;
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    // 1.5 seconds is about seven passes over a clip of 0.2 seconds. A failed decoder ends the wait
    // early, and its error text is printed by the check below.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    while (std::chrono::steady_clock::now() < until &&
           decoder.status() != engine::VideoDecoder::Status::Failed) {
        if (decoder.TakeFrame(seen, rgba, w, h))
            frames.insert(std::hash<std::string_view>{}(
                std::string_view(reinterpret_cast<const char*>(rgba.data()), rgba.size())));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(decoder.status(), engine::VideoDecoder::Status::Ready) << decoder.error();
    EXPECT_EQ(frames.size(), 3u);
}

class PromoVideoTest : public PromoTest {
protected:
    // Kept apart from the data folder, so source clips do not mix with what the cache writes.
    TempDir media_{"morphlet-media"};
};

TEST_F(PromoVideoTest, AVideoCreativeIsCachedAndPlaysIntoTheSlot) {
    const std::string clip = MakeVideo(media_.Path());
    if (clip.empty()) GTEST_SKIP() << "no ffmpeg to make a test video";
    // The last argument, type 2, goes with video creatives; picture entries use the default 0.
    server_.Set(Feed({Entry("com.maker.v", 5, 3, server_.Creative("v.mp4"), 2)}), {{"v.mp4", clip}});
    BuildPanel();
    ASSERT_TRUE(TickUntil([&] { return Showing(0); }));
    AppInfoItem* slot = Slot(0);
    const fs::path file = *game::PromoCache::VideoPath(*slot->config);
    EXPECT_EQ(file.parent_path(), CacheRoot() / "Video");
    EXPECT_TRUE(fs::exists(file));
    // Equal sizes show that the file was kept whole.
    EXPECT_EQ(fs::file_size(file), clip.size());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("BriskoPromoVersion_com.maker.v"), 3);
    ASSERT_TRUE(slot->Icon->texture);
    // 160 is the width of the generated clip, so the texture on the icon has the video's size.
    EXPECT_EQ(slot->Icon->texture->width(), 160);
    // Frames keep coming, past the clip's end (it loops).
    const uint64_t before = slot->videoPlayer->framesShown();
    // The clip has 15 frames, so more than 20 further ones cannot come from a single pass.
    ASSERT_TRUE(TickUntil([&] { return slot->videoPlayer->framesShown() > before + 20; }));

    // The next run plays the cached file without fetching it again.
    game::MoreGamePanel::Reset();
    BuildPanel();
    ASSERT_TRUE(TickUntil([&] { return Showing(0); }));
    EXPECT_EQ(server_.Hits("v.mp4"), 1);
}

// Videos a hostile feed could serve: each is fetched once, refused for its version (in the next runs
// too), not kept and its slot stays hidden; a new version of the entry is fetched again.
TEST_F(PromoVideoTest, AVideoThatDoesNotDecodeIsRefusedUntilItsVersionChanges) {
    // The good clip has two uses: its first half makes the "cut short" case, and whole it is the
    // replacement that must play as version 2.
    const std::string clip = MakeVideo(media_.Path());
    if (clip.empty()) GTEST_SKIP() << "no ffmpeg to make a test video";
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;  // as the log gives it
    };
    // Each entry fails in its own way. ffmpeg by default writes the MP4 index at the end, so half
    // a file has lost it and cannot be opened. The 2000 pixel wide clip and the mpeg4 one are
    // well-formed videos, turned down for their size and codec.
    const std::vector<Case> cases = {
        {"junk", std::string(4096, '\x42'), "cannot open video"},
        {"cut short", clip.substr(0, clip.size() / 2), "cannot open video"},
        {"over the size cap", MakeVideo(media_.Path(), "0.2", "2000x64"), "is over the cap"},
        {"not H.264", MakeVideo(media_.Path(), "0.2", "160x120", "mpeg4"), "video is not H.264"},
    };
    engine::Debug::StartCapture();
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        // The special variants may fail to generate even when the plain clip worked, and an empty
        // body would test something other than the named case.
        ASSERT_FALSE(c.bytes.empty());
        // Refusals are looked up by package and version, so a package per case keeps one case's
        // refusal from blocking the next download.
        const std::string package = "com.maker.v" + std::to_string(i), file = "v" + std::to_string(i);
        server_.Set(Feed({Entry(package, 5, 1, server_.Creative(file + ".mp4"), 2)}),
                    {{file + ".mp4", c.bytes}});
        game::MoreGamePanel::Reset();
        BuildPanel();
        ASSERT_TRUE(TickUntil([&] { return game::PromoCache::IsRefused(package, 1); }));
        EXPECT_TRUE(engine::Debug::CapturedContains(c.reason));
        EXPECT_FALSE(Slot(0)->gAds->activeSelf());
        EXPECT_EQ(Slot(0)->nowState, AppInfoItem::State::None);
        // The slot keeps its config although it is hidden, which is what allows the cache path to
        // be worked out here.
        EXPECT_FALSE(fs::exists(*game::PromoCache::VideoPath(*Slot(0)->config)));

        for (int run = 0; run < 2; ++run) {
            game::MoreGamePanel::Reset();
            BuildPanel();
            // A config in the slot means that the feed has been applied. The time after it is when
            // a second download would show up in the hit count.
            ASSERT_TRUE(TickUntil([&] { return Slot(0)->config.has_value(); }));
            Settle(200);
        }
        EXPECT_EQ(server_.Hits(file + ".mp4"), 1);
        EXPECT_TRUE(engine::Debug::CapturedContains("version 1 was refused; not fetched again"));

        // The new version comes under a new file name, so its hits are counted separately from
        // those of the refused file.
        server_.Set(Feed({Entry(package, 5, 2, server_.Creative(file + "-2.mp4"), 2)}),
                    {{file + "-2.mp4", clip}});
        game::MoreGamePanel::Reset();
        BuildPanel();
        ASSERT_TRUE(TickUntil([&] { return Showing(0); }));
        EXPECT_EQ(server_.Hits(file + "-2.mp4"), 1);
    }
    engine::Debug::StopCapture();
}

// A kept video found damaged at the next start is fetched again and plays; nothing is refused.
TEST_F(PromoVideoTest, ADamagedCachedVideoIsFetchedAgain) {
    const std::string clip = MakeVideo(media_.Path());
    if (clip.empty()) GTEST_SKIP() << "no ffmpeg to make a test video";
    server_.Set(Feed({Entry("com.maker.v", 5, 3, server_.Creative("v.mp4"), 2)}), {{"v.mp4", clip}});
    BuildPanel();
    ASSERT_TRUE(TickUntil([&] { return Showing(0); }));
    const fs::path file = *game::PromoCache::VideoPath(*Slot(0)->config);
    // The temporary stream closes at the end of this statement, so the zeros are on disk before
    // the panel is rebuilt. The stored version stays at 3, so nothing but the content tells that
    // the file is bad.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(2048, '\0');

    game::MoreGamePanel::Reset();
    BuildPanel();
    // Both conditions are needed: the hit alone would not show that the new copy plays, and a
    // showing slot alone would not show that it was fetched again.
    ASSERT_TRUE(TickUntil([&] { return Showing(0) && server_.Hits("v.mp4") == 2; }));
    EXPECT_FALSE(game::PromoCache::IsRefused("com.maker.v", 3));
    EXPECT_EQ(fs::file_size(file), clip.size());
}

TEST_F(PromoVideoTest, HeadlessRunsOpenTheVideoButDecodeNoMoreFrames) {
    const std::string clip = MakeVideo(media_.Path());
    if (clip.empty()) GTEST_SKIP() << "no ffmpeg to make a test video";
    // A static switch, set before the panel creates its player so that it applies from the first
    // frame.
    engine::VideoPlayer::SetDecodeFrames(false);
    server_.Set(Feed({Entry("com.maker.v", 5, 1, server_.Creative("v.mp4"), 2)}), {{"v.mp4", clip}});
    BuildPanel();
    ASSERT_TRUE(TickUntil([&] { return Showing(0); }));
    Settle(300);
    // At 15 frames a second the 300 ms would otherwise bring about four more frames. Exactly one
    // means that the video was opened and then held still.
    EXPECT_EQ(Slot(0)->videoPlayer->framesShown(), 1u);
}

}  // namespace
}  // namespace game_test
