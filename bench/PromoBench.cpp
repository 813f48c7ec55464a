// The more-games panel's work on the main thread: reading the feed, decoding a downloaded picture,
// and the safe cache path of an entry.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/assets/ImageDecoder.h"
#include "engine/net/Application.h"
#include "game/promo/AppPromotion.h"
#include "game/promo/PromoCache.h"

namespace {

std::string SamplePng(int w, int h) {
    std::vector<unsigned char> pixels(size_t(w) * size_t(h) * 3);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<unsigned char>(i * 31 % 251);
    std::string out;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size);
        },
        &out, w, h, 3, pixels.data(), w * 3);
    return out;
}

void BM_ParseSampleFeed(benchmark::State& state) {
    std::ifstream in(std::string(MORPHLET_CONTENT_DIR) + "/promotion-sample/feed.json");
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    std::string error;
    for (auto _ : state)
        benchmark::DoNotOptimize(game::AppPromotion::Parse(text, error));
}
BENCHMARK(BM_ParseSampleFeed);

// A slot's picture as the sample's creatives are: 320 × 180 PNG.
void BM_DecodeCreativePicture(benchmark::State& state) {
    const std::string png = SamplePng(int(state.range(0)), int(state.range(1)));
    std::string error;
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::ImageDecoder::Decode(png, {}, error));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(png.size()));
}
BENCHMARK(BM_DecodeCreativePicture)->Args({320, 180})->Args({1024, 1024})->Unit(benchmark::kMicrosecond);

// The cache path of an entry whose package name is 10 000 characters of mixed junk.
void BM_CachePathOfAHostileName(benchmark::State& state) {
    engine::Application::persistentDataPath = "/tmp/morphlet-bench";
    game::PromotionConfig c;
    for (int i = 0; i < 1000; ++i)
        c.PackageName += "../a/%2e\\";
    c.PackageName.resize(10000, 'x');
    for (auto _ : state)
        benchmark::DoNotOptimize(game::PromoCache::ImagePath(c));
    engine::Application::persistentDataPath.clear();
}
BENCHMARK(BM_CachePathOfAHostileName);

}  // namespace
