/*
 * Converts between raw bytes and padded Base64 text. One alphabet string serves both directions:
 * encoding indexes it with 6-bit values, and decoding uses a reverse table built from it at
 * compile time. Both handle a group of three bytes or four characters at a time, held in the low
 * 24 bits of a 32-bit integer.
 */
#include "engine/crypto/Base64.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Entries start at -1 because 0 is a real value, that of 'A'; a zero-filled table would accept
// foreign characters as 'A'.
constexpr std::array<int8_t, 256> MakeReverse() {
    std::array<int8_t, 256> table{};
    for (auto& v : table)
        v = -1;
    for (int i = 0; i < 64; ++i)
        table[uint8_t(kAlphabet[i])] = int8_t(i);
    return table;
}

constexpr std::array<int8_t, 256> kReverse = MakeReverse();

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Going through uint8_t stops bytes from 0x80 up from sign-extending over their
        // neighbours. "Man" gives 0x4D616E, which splits into 19, 22, 5, 46 and comes out as
        // "TWFu".
        const uint32_t v = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 |
                           uint32_t(uint8_t(bytes[i + 2]));
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += kAlphabet[v >> 6 & 63];
        out += kAlphabet[v & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest == 1) {
        const uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += "==";
    } else if (rest == 2) {
        const uint32_t v = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8;
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += kAlphabet[v >> 6 & 63];
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    // Empty text passes this test and decodes to an empty string, not to nullopt.
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int pads = 0;
        // "TQ==" counts 2 pads and "TWE=" counts 1. "TQ=A" counts 0, so its '=' reaches the table
        // lookup and is refused.
        if (last) pads = (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=');
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + size_t(k)];
            if (k >= 4 - pads) {
                v <<= 6;
                continue;
            }
            const int8_t d = kReverse[uint8_t(c)];
            if (d < 0) return std::nullopt;  // includes a '=' anywhere but at the very end
            v = v << 6 | uint32_t(d);
        }
        // Two pads leave one output byte, so the 16 bits below it must be zero: "TQ==" gives
        // 0x4D0000 and passes, "TR==" gives 0x4D1000 and is refused.
        if (pads == 2 && (v & 0xFFFF) != 0) return std::nullopt;
        if (pads == 1 && (v & 0xFF) != 0) return std::nullopt;
        out += char(v >> 16 & 0xFF);
        if (pads < 2) out += char(v >> 8 & 0xFF);
        if (pads < 1) out += char(v & 0xFF);
    }
    return out;
}

}  // namespace engine
