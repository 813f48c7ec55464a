/*
 * Feeds ImageDecoder pictures built in memory and checks the pixels of good ones and the error
 * text of bad ones. Good PNG and JPEG bytes come from stb's writers or from PngParts, whose raw
 * rows are built here, compressed and assembled, so that a single field or byte can be made wrong.
 * Both decoder tests run a table of cases through ImageDecoder::Decode. The last test goes through
 * ImageDecodeJob with real paths, where the file's status and the decoding result are reported
 * separately.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "PrefsTempDir.h"
#include "engine/assets/ImageDecodeJob.h"
#include "engine/assets/ImageDecoder.h"
#include "support/HostileImages.h"

namespace {

using engine::ImageDecoder;
using test_support::AssemblePng;
using test_support::Deflate;
using test_support::PngParts;

// stb hands the encoded file over in pieces, so each call appends. ctx is the std::string whose
// address was passed to the writer.
void Append(void* ctx, void* data, int size) {
    static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size_t(size));
}

// RGB pixels given top row first.
std::string EncodedPng(int w, int h, const std::vector<unsigned char>& rgb) {
    std::string out;
    // The last argument is the row stride in bytes: rows are packed with no padding.
    stbi_write_png_to_func(&Append, &out, w, h, 3, rgb.data(), w * 3);
    return out;
}

// One flat colour at quality 90. JPEG is lossy, so decoded channels can differ slightly from r, g
// and b.
std::string EncodedJpeg(int w, int h, unsigned char r, unsigned char g, unsigned char b) {
    std::vector<unsigned char> rgb(size_t(w) * size_t(h) * 3);
    for (size_t i = 0; i < rgb.size(); i += 3)
        rgb[i] = r, rgb[i + 1] = g, rgb[i + 2] = b;
    std::string out;
    stbi_write_jpg_to_func(&Append, &out, w, h, 3, rgb.data(), 90);
    return out;
}

// Unfiltered rows of one RGBA colour, in the passes of an interlaced picture when asked.
std::string RawRows(uint32_t w, uint32_t h, bool interlaced, std::string rgba, size_t extra = 0) {
    std::string raw;
    auto rows = [&](uint32_t pw, uint32_t ph) {
        // A pass without columns contributes nothing, not even filter bytes. A picture 4 wide has
        // no second pass, as that one starts at column 4.
        if (pw == 0) return;
        for (uint32_t y = 0; y < ph; ++y) {
            // Every PNG row starts with a filter byte; 0 means the pixels follow unchanged.
            raw += '\0';
            for (uint32_t x = 0; x < pw; ++x)
                raw += rgba;
        }
    };
    if (!interlaced) {
        rows(w, h);
    } else {
        // Start and step of the seven Adam7 passes. Sizes round up: for 9x7 the first pass is (9 -
        // 0 + 7) / 8 = 2 wide and (7 - 0 + 7) / 8 = 1 high, and the third is 3 wide and 1 high.
        // The comparison with the start comes first because the subtraction is unsigned and would
        // wrap for a small picture.
        const int x0[7] = {0, 4, 0, 2, 0, 1, 0}, y0[7] = {0, 0, 4, 0, 2, 0, 1};
        const int dx[7] = {8, 8, 4, 4, 2, 2, 1}, dy[7] = {8, 8, 8, 4, 4, 2, 2};
        for (int p = 0; p < 7; ++p)
            rows(w > uint32_t(x0[p]) ? (w - x0[p] + dx[p] - 1) / dx[p] : 0,
                 h > uint32_t(y0[p]) ? (h - y0[p] + dy[p] - 1) / dy[p] : 0);
    }
    // The extra zero bytes lie beyond what the header's size calls for, which makes a picture that
    // inflates too far.
    return raw + std::string(extra, '\0');
}

std::string RgbaPng(uint32_t w, uint32_t h, bool interlaced, size_t extra = 0) {
    PngParts p;
    p.width = w;
    p.height = h;
    p.interlaced = interlaced;
    p.idat = {Deflate(RawRows(w, h, interlaced, std::string("\x10\x20\x30\xff", 4), extra))};
    return AssemblePng(p);
}

struct Pixel {
    int x, y;  // texture coordinates: row 0 is the bottom row
    engine::Texture2D::Rgba rgba;
    // Allowed difference for red, green and blue; alpha is compared exactly.
    int tolerance = 0;
};

struct GoodCase {
    const char* name;
    std::string bytes;
    int width, height;
    std::vector<Pixel> pixels;
};

TEST(ImageDecoderTest, PngAndJpegOfEveryKindDecodeToRgbaBottomRowFirst) {
    PngParts palette;
    palette.width = 2;
    palette.height = 1;
    palette.colorType = 3;
    // Two entries, red and blue, with alpha 255 and 0x40. The row below is a filter byte, then
    // indices 0 and 1. The lengths are spelled out because a literal with zero bytes would
    // otherwise be cut at the first one.
    palette.palette = std::string("\xff\x00\x00\x00\x00\xff", 6);
    palette.transparency = std::string("\xff\x40", 2);
    palette.idat = {Deflate(std::string("\x00\x00\x01", 3))};
    PngParts gray16;
    gray16.width = 1;
    gray16.height = 1;
    gray16.colorType = 0;
    gray16.bitDepth = 16;
    // A filter byte, then one big-endian sample, 0x8000. Cut to 8 bits it is 0x80, repeated in
    // red, green and blue.
    gray16.idat = {Deflate(std::string("\x00\x80\x00", 3))};
    // Split over several chunks, as encoders do for large pictures.
    PngParts split;
    split.width = 4;
    split.height = 4;
    const std::string compressed = Deflate(RawRows(4, 4, false, std::string("\x01\x02\x03\xff", 4)));
    // The pieces are 5 bytes each; substr shortens the last one if the length is not a multiple of
    // 5.
    for (size_t at = 0; at < compressed.size(); at += 5)
        split.idat.push_back(compressed.substr(at, 5));

    const std::vector<GoodCase> cases = {
        // Top row red, green; bottom row blue, white.
        {"png rgb",
         EncodedPng(2, 2, {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255}),
         2,
         2,
         {{0, 0, {0, 0, 255, 255}}, {1, 1, {0, 255, 0, 255}}, {0, 1, {255, 0, 0, 255}}}},
        {"png palette with transparency",
         AssemblePng(palette),
         2,
         1,
         {{0, 0, {255, 0, 0, 255}}, {1, 0, {0, 0, 255, 0x40}}}},
        {"png 16-bit gray", AssemblePng(gray16), 1, 1, {{0, 0, {0x80, 0x80, 0x80, 255}}}},
        {"png interlaced", RgbaPng(9, 7, true), 9, 7, {{8, 6, {0x10, 0x20, 0x30, 255}}}},
        {"png in many chunks", AssemblePng(split), 4, 4, {{3, 3, {1, 2, 3, 255}}}},
        {"jpeg", EncodedJpeg(16, 8, 200, 40, 40), 16, 8, {{5, 5, {200, 40, 40, 255}, 12}}},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto texture = ImageDecoder::Decode(c.bytes, {}, error);
        // Stops here on failure, since the lines below dereference the texture.
        ASSERT_TRUE(texture) << error;
        EXPECT_EQ(texture->width(), c.width);
        EXPECT_EQ(texture->height(), c.height);
        for (const Pixel& p : c.pixels) {
            const auto got = texture->GetPixel(p.x, p.y);
            EXPECT_NEAR(got.r, p.rgba.r, p.tolerance) << p.x << "," << p.y;
            EXPECT_NEAR(got.g, p.rgba.g, p.tolerance);
            EXPECT_NEAR(got.b, p.rgba.b, p.tolerance);
            EXPECT_EQ(got.a, p.rgba.a);
        }
    }
}

struct BadCase {
    const char* name;
    std::string bytes;
    const char* reason;  // part of the error
};

TEST(ImageDecoderTest, HostilePicturesAreRefusedWithTheirReason) {
    PngParts hugeHeader;
    // Only the header is set. The expected reason is the size, although the picture has no image
    // data either.
    hugeHeader.width = hugeHeader.height = 100000;
    PngParts emptyData;
    emptyData.width = emptyData.height = 4;
    // One image data chunk of zero length, unlike noData below, which sets no chunk.
    emptyData.idat = {""};
    PngParts noData;
    noData.width = noData.height = 4;
    PngParts badDepth;
    badDepth.colorType = 2;
    // PNG allows only 8 or 16 bits per sample for colour type 2.
    badDepth.bitDepth = 4;
    badDepth.idat = {Deflate(std::string(4, '\0'))};
    std::string badCrc = RgbaPng(4, 4, false);
    // The closing chunk takes the last 12 bytes, so the 4 before it, starting at size - 16, are
    // the checksum of the image data.
    badCrc[badCrc.size() - 16] ^= 0x55;  // in the checksum of the image data
    // Cutting 20 bytes from this removes the 12-byte closing chunk, the 4-byte checksum and the
    // last 4 bytes of compressed data.
    const std::string good = RgbaPng(8, 8, false);
    const std::string jpeg = EncodedJpeg(16, 16, 1, 2, 3);

    // The limit in the bomb's reason is the exact raw size of a 1024x1024 RGBA picture: 1024 rows
    // of 1 filter byte and 4096 pixel bytes, 1024 x 4097 = 4195328. For the 8x8 case it is 8 x 33
    // = 264, and its rows hold 265.
    const std::vector<BadCase> cases = {
        {"empty", "", "empty image"},
        {"not a picture", "GIF89a....", "not a PNG or JPEG"},
        {"more bytes than the cap", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(5u << 20, 'x'),
         "over the cap"},
        {"bomb", test_support::PngBomb(1024, 1024, 64u << 20), "inflates past the 4195328 bytes"},
        {"one byte past its header", RgbaPng(8, 8, false, 1), "inflates past"},
        {"interlaced, one byte past", RgbaPng(9, 7, true, 1), "inflates past"},
        {"header over the cap", AssemblePng(hugeHeader), "100000x100000 is over the cap"},
        {"wide png", EncodedPng(4096, 1, std::vector<unsigned char>(4096 * 3, 7)), "4096x1 is over the cap"},
        {"empty image data", AssemblePng(emptyData), "does not decode"},
        {"no image data", AssemblePng(noData), "does not decode"},
        {"bit depth that does not fit its colour type", AssemblePng(badDepth), "is not valid"},
        {"damaged checksum", badCrc, "does not decode"},
        {"cut in the image data", good.substr(0, good.size() - 20), "does not decode"},
        {"no header", std::string("\x89PNG\r\n\x1a\n", 8), "without a header"},
        {"jpeg huffman table claiming too much", test_support::JpegWithBogusHuffmanTable(),
         "does not decode"},
        {"jpeg cut after its start", jpeg.substr(0, 40), "does not decode"},
        {"wide jpeg", EncodedJpeg(4096, 8, 1, 1, 1), "4096x8 is over the cap"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(ImageDecoder::Decode(c.bytes, {}, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// The worker reads the file as the data folder's files are read: a link or a FIFO is not followed
// or waited on, and a damaged file says so.
TEST(ImageDecoderTest, AJobReadsAndDecodesItsFileOnTheWorker) {
    PrefsTempDir dir;
    const std::string png = RgbaPng(8, 8, false);
    const std::string good = dir.File("good.png"), junk = dir.File("junk.png"), link = dir.File("link.png"),
                      fifo = dir.File("fifo.png");
    {
        FILE* f = fopen(good.c_str(), "wb");
        fwrite(png.data(), 1, png.size(), f);
        fclose(f);
    }
    {
        FILE* f = fopen(junk.c_str(), "wb");
        fputs("junk", f);
        fclose(f);
    }
    // The link leads to the good picture, so its refusal comes from being a link and not from its
    // content.
    ASSERT_EQ(::symlink(good.c_str(), link.c_str()), 0);
    // Nothing ever writes to this FIFO, so a plain blocking open for reading would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    struct Case {
        std::string path;
        engine::DataFile::Status status;
        bool decodes;
    };
    // The junk file reads as Ok yet does not decode: the status covers reading the file only.
    const std::vector<Case> cases = {{good, engine::DataFile::Status::Ok, true},
                                     {junk, engine::DataFile::Status::Ok, false},
                                     {link, engine::DataFile::Status::NotRegular, false},
                                     {fifo, engine::DataFile::Status::NotRegular, false},
                                     {dir.File("missing.png"), engine::DataFile::Status::Missing, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto job = engine::ImageDecodeJob::FromFile(c.path, {});
        job->Wait();
        ASSERT_TRUE(job->Done());
        EXPECT_EQ(job->fileStatus(), c.status) << job->error();
        EXPECT_EQ(job->texture() != nullptr, c.decodes) << job->error();
        if (!c.decodes) {
            // A failure must leave a message, whether reading or decoding went wrong.
            EXPECT_FALSE(job->error().empty());
        }
    }
}

}  // namespace
