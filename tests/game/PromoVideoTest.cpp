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
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoPlayer.h"
#include "game/promo/PromoCache.h"

namespace game_test {
namespace {

using game::AppInfoItem;
namespace fs = std::filesystem;

// A short H.264 MP4 made with the ffmpeg command line; empty when it is not installed.
std::string MakeVideo(const fs::path& dir, const char* seconds = "1") {
    const fs::path out = dir / "clip.mp4";
    const std::string command = "ffmpeg -loglevel error -y -f lavfi -i testsrc=size=160x120:rate=15 -t " +
                                std::string(seconds) + " -c:v libx264 -pix_fmt yuv420p '" + out.string() +
                                "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) return {};
    std::ifstream in(out, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Three frames, fewer than the decoder holds back: each loop shows all three, none is left behind
// in the decoder when the file starts again.
TEST(VideoLoopTest, EveryFrameOfAShortClipShowsOnEachLoop) {
    TempDir media("morphlet-media");
    if (MakeVideo(media.Path(), "0.2").empty()) GTEST_SKIP() << "no ffmpeg to make a test video";
    engine::VideoDecoder decoder((fs::path(media.Path()) / "clip.mp4").string(), true, {});
    decoder.SetPlaying(true);
    std::set<size_t> frames;
    uint64_t seen = 0;
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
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
    TempDir media_{"morphlet-media"};
};

TEST_F(PromoVideoTest, AVideoCreativeIsCachedAndPlaysIntoTheSlot) {
    const std::string clip = MakeVideo(media_.Path());
    if (clip.empty()) GTEST_SKIP() << "no ffmpeg to make a test video";
    server_.Set(Feed({Entry("com.maker.v", 5, 3, server_.Creative("v.mp4"), 2)}), {{"v.mp4", clip}});
    BuildPanel();
    ASSERT_TRUE(TickUntil([&] { return Showing(0); }));
    AppInfoItem* slot = Slot(0);
    const fs::path file = *game::PromoCache::VideoPath(*slot->config);
    EXPECT_EQ(file.parent_path(), CacheRoot() / "Video");
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(fs::file_size(file), clip.size());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("BriskoPromoVersion_com.maker.v"), 3);
    ASSERT_TRUE(slot->Icon->texture);
    EXPECT_EQ(slot->Icon->texture->width(), 160);
    // Frames keep coming, past the clip's end (it loops).
    const uint64_t before = slot->videoPlayer->framesShown();
    ASSERT_TRUE(TickUntil([&] { return slot->videoPlayer->framesShown() > before + 20; }));

    // The next run plays the cached file without fetching it again.
    game::MoreGamePanel::Reset();
    BuildPanel();
    ASSERT_TRUE(TickUntil([&] { return Showing(0); }));
    EXPECT_EQ(server_.Hits("v.mp4"), 1);
}

TEST_F(PromoVideoTest, AVideoThatDoesNotDecodeLeavesTheSlotHidden) {
    server_.Set(Feed({Entry("com.maker.v", 5, 1, server_.Creative("v.mp4"), 2)}),
                {{"v.mp4", std::string(4096, '\x42')}});
    BuildPanel();
    ASSERT_TRUE(TickUntil([&] { return server_.Hits("v.mp4") == 1; }));
    Settle(400);
    EXPECT_FALSE(Slot(0)->gAds->activeSelf());
    EXPECT_NE(Slot(0)->nowState, AppInfoItem::State::Playing);
}

TEST_F(PromoVideoTest, HeadlessRunsOpenTheVideoButDecodeNoMoreFrames) {
    const std::string clip = MakeVideo(media_.Path());
    if (clip.empty()) GTEST_SKIP() << "no ffmpeg to make a test video";
    engine::VideoPlayer::SetDecodeFrames(false);
    server_.Set(Feed({Entry("com.maker.v", 5, 1, server_.Creative("v.mp4"), 2)}), {{"v.mp4", clip}});
    BuildPanel();
    ASSERT_TRUE(TickUntil([&] { return Showing(0); }));
    Settle(300);
    EXPECT_EQ(Slot(0)->videoPlayer->framesShown(), 1u);
}

}  // namespace
}  // namespace game_test
