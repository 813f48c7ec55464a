/*
 * Turns PNG bytes into an RGBA texture in two rounds, so that memory for the picture is taken only
 * once the data has proved to fit its header. First the chunks are walked without libpng, the
 * header's size and mode are checked, and the compressed data is inflated into a reused buffer
 * just to count its bytes. Then libpng decodes the same bytes from the start, with its errors
 * jumping back into PngReader::Read and its rows landing directly in the texture. A failure in
 * either round gives a null texture and fills `error`.
 */
#include "engine/assets/PngDecoding.h"

#include <png.h>
#include <zlib.h>

#include <array>
#include <csetjmp>
#include <cstring>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/PictureRows.h"

namespace engine {
namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Text, colour-profile and other ancillary chunks are skipped; this caps what libpng keeps of any.
constexpr png_alloc_size_t kMaxChunkBytes = 256u << 10;

// PNG stores its numbers high byte first. Each byte is widened before the shift, so a top byte of
// 0x80 or more does not reach the sign bit of an int. Bytes 0, 0, 1, 0 give 256.
uint32_t BigEndian32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

struct Header {
    uint32_t width = 0, height = 0;
    int bitDepth = 0, colorType = 0;
    bool interlaced = false;
};

// The chunks as they lie: the header and the pieces of compressed image data, in order.
struct Layout {
    Header header;
    // Views into the caller's bytes, not copies: they hold only while those bytes do.
    std::vector<std::string_view> idat;
};

// Walks from chunk to chunk by their lengths without checking checksums, which is left to libpng.
// Succeeds once a complete header was read, even if later chunks are cut short or there is no
// image data.
bool ReadLayout(std::string_view bytes, Layout& layout, std::string& error) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t size = bytes.size();
    size_t at = sizeof kSignature;
    bool first = true;
    // A chunk is 4 bytes of length, 4 of type, the data and 4 of checksum, hence the 12. The
    // header chunk at offset 8 with 13 bytes of data puts the next one at 8 + 13 + 12 = 33.
    while (at + 12 <= size) {
        const uint32_t length = BigEndian32(p + at);
        const char* type = bytes.data() + at + 4;
        // Compared by subtraction, which cannot wrap because the loop condition already left at
        // least 12 bytes; adding a huge length to `at` could wrap where size_t has 32 bits.
        if (length > size - at - 12) break;  // cut short: libpng says how
        const std::string_view data(bytes.data() + at + 8, length);
        if (first) {
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13) {
                error = "PNG does not start with its header";
                return false;
            }
            const auto* h = reinterpret_cast<const unsigned char*>(data.data());
            // Width and height take four bytes each, then come bit depth, colour type,
            // compression, filter and interlace method; the compression and filter bytes are not
            // looked at here.
            layout.header = {BigEndian32(h), BigEndian32(h + 4), h[8], h[9], h[12] == 1};
            first = false;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            layout.idat.push_back(data);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
        at += size_t(length) + 12;
    }
    if (first) {
        error = "PNG without a header";
        return false;
    }
    return true;
}

// Inflates the image data into a scratch buffer and stops as soon as it passes `needed` bytes.
bool InflatesWithin(const std::vector<std::string_view>& pieces, uint64_t needed, std::string& error) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) {
        error = "zlib does not start";
        return false;
    }
    std::array<unsigned char, 64 * 1024> scratch;
    uint64_t total = 0;
    int rc = Z_OK;
    // One zlib stream runs through all the pieces, so `z` keeps its state from piece to piece and
    // a boundary may fall anywhere, even inside a compressed symbol. Running out of pieces before
    // the stream ends still returns true: this is an upper bound, and too little data is for
    // libpng to report.
    for (size_t i = 0; i < pieces.size() && rc != Z_STREAM_END; ++i) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(pieces[i].data()));
        z.avail_in = uInt(pieces[i].size());
        while (z.avail_in > 0 && rc != Z_STREAM_END) {
            // The same buffer is overwritten on each turn, since only the count matters. The total
            // is tested after each fill, so at most one buffer's worth is inflated past `needed`.
            z.next_out = scratch.data();
            z.avail_out = uInt(scratch.size());
            rc = inflate(&z, Z_NO_FLUSH);
            total += scratch.size() - z.avail_out;
            if (total > needed) {
                inflateEnd(&z);
                error = fmt::format("PNG data inflates past the {} bytes its header needs", needed);
                return false;
            }
            if (rc != Z_OK && rc != Z_STREAM_END) {
                // Z_BUF_ERROR with input left cannot happen with room to write; anything else is damage.
                error = fmt::format("PNG data does not inflate ({})", z.msg ? z.msg : zError(rc));
                inflateEnd(&z);
                return false;
            }
        }
    }
    inflateEnd(&z);
    return true;
}

// libpng's state for one picture. Its error handler jumps back into Read(), which holds no object
// with a destructor, so nothing is skipped on the way.
struct PngReader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::string_view bytes;
    size_t at = 0;
    // A fixed array, so the error handler can keep the text without allocating; longer messages
    // are cut to 199 characters.
    char message[200] = {};
    PictureRows picture;  // filled between the decoder's steps, never from inside them

    // Also runs when creation failed halfway: libpng accepts a null `png`, and `info` is passed
    // only if it exists.
    ~PngReader() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }

    // libpng requires that an error handler does not return, so this one ends in the jump. The
    // text is copied first, for DecodePng to put into its error.
    static void OnError(png_structp png, png_const_charp text) {
        auto* self = static_cast<PngReader*>(png_get_error_ptr(png));
        std::snprintf(self->message, sizeof self->message, "%s", text ? text : "libpng error");
        png_longjmp(png, 1);
    }
    static void OnWarning(png_structp, png_const_charp) {}
    static void OnRead(png_structp png, png_bytep out, png_size_t length) {
        auto* self = static_cast<PngReader*>(png_get_io_ptr(png));
        // png_error does not return, so the copy below runs only with enough bytes left. `at`
        // never passes the size, which keeps the subtraction from wrapping.
        if (length > self->bytes.size() - self->at) png_error(png, "PNG is cut short");
        std::memcpy(out, self->bytes.data() + self->at, length);
        self->at += length;
    }

    // setjmp gives 0 on the first pass and non-zero when OnError jumps back, which ends the read
    // with false. The name comes by pointer and the picture is a member so that their destructors
    // belong to the caller's frame, which the jump does not cut away.
    bool Read(const ImageDecoder::Limits& limits, std::string* name) {
        if (setjmp(png_jmpbuf(png))) return false;
        png_set_user_limits(png, png_uint_32(limits.maxWidth), png_uint_32(limits.maxHeight));
        png_set_chunk_malloc_max(png, kMaxChunkBytes);
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        png_set_read_fn(png, this, &OnRead);
        png_read_info(png, info);
        // These conversions bring all colour types to 8-bit RGBA: palettes and low bit depths are
        // expanded, 16-bit samples cut to 8, grey spread over three channels, and opaque alpha
        // added where there is none. They must be set before png_read_update_info, which works out
        // the new row size. A 1-bit grey row of 10 pixels grows from 2 bytes to 40.
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
        // The row pointers lie width * 4 bytes apart, so a longer row would run over its neighbour
        // or out of the texture.
        if (png_get_rowbytes(png, info) != size_t(w) * 4) png_error(png, "PNG does not convert to RGBA");
        picture.Allocate(int(w), int(h), std::move(*name));
        png_read_image(png, picture.rows.data());
        return true;
    }
};

}  // namespace

bool IsPng(std::string_view bytes) {
    return bytes.size() >= sizeof kSignature && std::memcmp(bytes.data(), kSignature, sizeof kSignature) == 0;
}

// `channels` doubles as the verdict: it stays 0 for a pair of depth and colour type that PNG does
// not allow. For types 0 and 3 the bool itself becomes the count, one sample per pixel.
std::optional<uint64_t> PngInflatedSize(uint32_t width, uint32_t height, int bitDepth, int colorType,
                                        bool interlaced) {
    int channels = 0;
    switch (colorType) {
        case 0:
            channels = (bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8 || bitDepth == 16);
            break;
        case 3:
            channels = (bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8);
            break;
        case 2:
            channels = (bitDepth == 8 || bitDepth == 16) ? 3 : 0;
            break;
        case 4:
            channels = (bitDepth == 8 || bitDepth == 16) ? 2 : 0;
            break;
        case 6:
            channels = (bitDepth == 8 || bitDepth == 16) ? 4 : 0;
            break;
        default:
            break;
    }
    if (channels == 0) return std::nullopt;
    const uint64_t bitsPerPixel = uint64_t(channels) * uint64_t(bitDepth);
    // Pixels are packed and each row is rounded up to whole bytes. Five 8-bit RGB pixels take 1 +
    // 15 = 16 bytes, ten 1-bit pixels 1 + 2 = 3. An empty pass has no rows and so no filter bytes
    // either.
    auto rows = [bitsPerPixel](uint64_t w, uint64_t h) -> uint64_t {
        if (w == 0 || h == 0) return 0;
        return h * (1 + (w * bitsPerPixel + 7) / 8);  // each row starts with its filter byte
    };
    if (!interlaced) return rows(width, height);
    static constexpr int kX0[7] = {0, 4, 0, 2, 0, 1, 0}, kY0[7] = {0, 0, 4, 0, 2, 0, 1};
    static constexpr int kDx[7] = {8, 8, 4, 4, 2, 2, 1}, kDy[7] = {8, 8, 8, 4, 4, 2, 2};
    uint64_t total = 0;
    for (int pass = 0; pass < 7; ++pass) {
        // Counts the columns start, start + step, ... inside the width, rounding up; the
        // comparison keeps the unsigned subtraction from wrapping. In the second pass (start 4,
        // step 8) a width of 5 gives 1 column and a width of 4 none. A 3×3 picture of 8-bit grey
        // comes to 2 + 2 + 3 + 4 + 4 = 15 bytes, against 12 without interlacing.
        const uint64_t w = width > uint32_t(kX0[pass]) ? (width - kX0[pass] + kDx[pass] - 1) / kDx[pass] : 0;
        const uint64_t h =
            height > uint32_t(kY0[pass]) ? (height - kY0[pass] + kDy[pass] - 1) / kDy[pass] : 0;
        total += rows(w, h);
    }
    return total;
}

std::shared_ptr<Texture2D> DecodePng(std::string_view bytes, const ImageDecoder::Limits& limits,
                                     std::string& error, std::string name) {
    Layout layout;
    if (!ReadLayout(bytes, layout, error)) return nullptr;
    const Header& h = layout.header;
    if (h.width == 0 || h.height == 0 || h.width > uint32_t(limits.maxWidth) ||
        h.height > uint32_t(limits.maxHeight)) {
        error = fmt::format("image of {}x{} is over the cap of {}x{}", h.width, h.height, limits.maxWidth,
                            limits.maxHeight);
        return nullptr;
    }
    const std::optional<uint64_t> needed =
        PngInflatedSize(h.width, h.height, h.bitDepth, h.colorType, h.interlaced);
    if (!needed) {
        error = fmt::format("PNG of bit depth {} and colour type {} is not valid", h.bitDepth, h.colorType);
        return nullptr;
    }
    // The data is inflated once here to be counted and again by libpng; this pass has to come
    // before Read, which allocates the texture.
    if (!InflatesWithin(layout.idat, *needed, error)) return nullptr;

    PngReader reader;
    reader.bytes = bytes;
    // libpng keeps the address of `reader` for its error handler, so the reader must stay in place
    // until it is destroyed.
    reader.png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, &PngReader::OnError, &PngReader::OnWarning);
    if (reader.png) reader.info = png_create_info_struct(reader.png);
    if (!reader.png || !reader.info) {
        error = "libpng does not start";
        return nullptr;
    }
    if (!reader.Read(limits, &name)) {
        error = fmt::format("image does not decode ({})", reader.message);
        return nullptr;
    }
    return std::move(reader.picture.texture);
}

}  // namespace engine
