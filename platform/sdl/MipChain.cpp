#include "platform/sdl/MipChain.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace platform {

std::vector<uint8_t> HalfImage(int width, int height, const uint8_t* rgba) {
    const int w = std::max(1, width / 2);
    const int h = std::max(1, height / 2);
    std::vector<uint8_t> out(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y) {
        // Output row y covers source rows [y0, y1): the last one also takes an odd leftover row.
        const int y0 = y * height / h;
        const int y1 = (y + 1) * height / h;
        for (int x = 0; x < w; ++x) {
            const int x0 = x * width / w;
            const int x1 = (x + 1) * width / w;
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                const uint8_t* p = rgba + (size_t(sy) * size_t(width) + size_t(x0)) * 4;
                for (int sx = x0; sx < x1; ++sx, p += 4)
                    for (int c = 0; c < 4; ++c)
                        sum[c] += p[c];
            }
            const unsigned n = unsigned((y1 - y0) * (x1 - x0));
            uint8_t* o = out.data() + (size_t(y) * size_t(w) + size_t(x)) * 4;
            for (int c = 0; c < 4; ++c)
                o[c] = uint8_t((sum[c] + n / 2) / n);
        }
    }
    return out;
}

void UploadWithMipmaps(int width, int height, const uint8_t* rgba) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    std::vector<uint8_t> level;
    for (int lod = 1; width > 1 || height > 1; ++lod) {
        level = HalfImage(width, height, rgba);
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        glTexImage2D(GL_TEXTURE_2D, lod, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
        rgba = level.data();
    }
}

}  // namespace platform
