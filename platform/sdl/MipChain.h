#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// A picture's smaller levels made on the CPU instead of by glGenerateMipmap: software GL builds a
// new shader for the blits of each texture shape it meets, a stall of a frame or more the first
// time a text or icon of a new size shows mid-run.

// The next level down of an RGBA8 image: max(1, width / 2) × max(1, height / 2), each pixel the
// average of the block of pixels it covers (2 × 2, or 3 wide or tall at an odd edge).
std::vector<uint8_t> HalfImage(int width, int height, const uint8_t* rgba);

// Uploads `rgba` and every smaller level down to 1 × 1 to the bound GL_TEXTURE_2D.
void UploadWithMipmaps(int width, int height, const uint8_t* rgba);

}  // namespace platform
