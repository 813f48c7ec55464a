#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

// Pictures made byte by byte, so that tests can hold what an encoder would never write: image data
// that inflates far past its header, an empty image stream, a Huffman table that claims too much.
// Bombs are made here, never checked in.
namespace test_support {

inline void PutBigEndian32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(char((v >> shift) & 0xff));
}

inline void PutPngChunk(std::string& out, const char* type, const std::string& data) {
    PutBigEndian32(out, uint32_t(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    PutBigEndian32(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

struct PngParts {
    uint32_t width = 1, height = 1;
    int bitDepth = 8, colorType = 6;
    bool interlaced = false;
    std::string palette, transparency;  // PLTE and tRNS, when not empty
    std::vector<std::string> idat;      // compressed image data, one chunk each
};

inline std::string AssemblePng(const PngParts& p) {
    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    PutBigEndian32(header, p.width);
    PutBigEndian32(header, p.height);
    header += char(p.bitDepth);
    header += char(p.colorType);
    header += '\0';
    header += '\0';
    header += char(p.interlaced ? 1 : 0);
    PutPngChunk(out, "IHDR", header);
    if (!p.palette.empty()) PutPngChunk(out, "PLTE", p.palette);
    if (!p.transparency.empty()) PutPngChunk(out, "tRNS", p.transparency);
    for (const std::string& data : p.idat)
        PutPngChunk(out, "IDAT", data);
    PutPngChunk(out, "IEND", "");
    return out;
}

inline std::string Deflate(const std::string& raw) {
    uLongf size = compressBound(uLong(raw.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
              uLong(raw.size()), 9);
    out.resize(size);
    return out;
}

// A PNG of `width` × `height` (RGBA, 8 bit) whose image data inflates to `inflatedBytes` of zeros,
// compressed a block at a time so that making a bomb of a gigabyte takes no gigabyte.
inline std::string PngBomb(uint32_t width, uint32_t height, uint64_t inflatedBytes) {
    z_stream z{};
    deflateInit(&z, 9);
    std::vector<unsigned char> zeros(1 << 20, 0), chunk(1 << 16);
    std::string compressed;
    uint64_t left = inflatedBytes;
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        const size_t piece = size_t(std::min<uint64_t>(left, zeros.size()));
        z.next_in = zeros.data();
        z.avail_in = uInt(piece);
        left -= piece;
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = chunk.data();
            z.avail_out = uInt(chunk.size());
            rc = deflate(&z, flush);
            compressed.append(reinterpret_cast<char*>(chunk.data()), chunk.size() - z.avail_out);
        } while (z.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
    }
    deflateEnd(&z);
    PngParts p;
    p.width = width;
    p.height = height;
    p.idat = {compressed};
    return AssemblePng(p);
}

// A JPEG whose first Huffman table claims 16 × 255 codes in a segment that holds none.
inline std::string JpegWithBogusHuffmanTable() {
    std::string out("\xff\xd8\xff\xc4\x00\x13\x00", 7);
    out += std::string(16, '\xff');
    out += std::string("\xff\xd9", 2);
    return out;
}

}  // namespace test_support
