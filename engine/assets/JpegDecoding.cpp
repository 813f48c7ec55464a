#include "engine/assets/JpegDecoding.h"

#include <cstdio>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include <csetjmp>
#include <cstring>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/PictureRows.h"

namespace engine {
namespace {

// A progressive stream may hold any number of scans, each a pass over the whole picture; real
// pictures have about ten.
constexpr int kMaxScans = 64;
// The decoder's own working memory (a progressive picture keeps all its coefficients).
constexpr long kMaxDecoderMemory = 64L << 20;

// libjpeg's state for one picture. The error manager jumps back into Read(), which holds no object
// with a destructor, so nothing is skipped on the way.
struct JpegReader {
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf jump;
    bool created = false;
    char message[JMSG_LENGTH_MAX] = {};
    PictureRows picture;  // filled between the decoder's steps, never from inside them

    ~JpegReader() {
        if (created) jpeg_destroy_decompress(&cinfo);
    }

    static JpegReader* Of(j_common_ptr cinfo) { return static_cast<JpegReader*>(cinfo->client_data); }
    static void OnError(j_common_ptr cinfo) {
        JpegReader* self = Of(cinfo);
        (*cinfo->err->format_message)(cinfo, self->message);
        std::longjmp(self->jump, 1);
    }
    // Warnings about damaged data are many and say nothing the result does not.
    static void OnMessage(j_common_ptr, int) {}
    static void OnProgress(j_common_ptr cinfo) {
        auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
        if (d->input_scan_number <= kMaxScans) return;
        JpegReader* self = Of(cinfo);
        std::snprintf(self->message, sizeof self->message, "more than %d scans", kMaxScans);
        std::longjmp(self->jump, 1);
    }

    bool Read(std::string_view bytes, const ImageDecoder::Limits& limits, std::string* name) {
        cinfo.err = jpeg_std_error(&errors);
        errors.error_exit = &OnError;
        errors.emit_message = &OnMessage;
        cinfo.client_data = this;
        if (setjmp(jump)) return false;
        jpeg_create_decompress(&cinfo);
        created = true;
        cinfo.mem->max_memory_to_use = kMaxDecoderMemory;
        progress.progress_monitor = &OnProgress;
        cinfo.progress = &progress;
        jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()),
                     (unsigned long)bytes.size());
        if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) {
            std::snprintf(message, sizeof message, "no picture in the stream");
            return false;
        }
        if (cinfo.image_width == 0 || cinfo.image_height == 0 ||
            cinfo.image_width > JDIMENSION(limits.maxWidth) ||
            cinfo.image_height > JDIMENSION(limits.maxHeight)) {
            std::snprintf(message, sizeof message, "image of %ux%u is over the cap of %dx%d",
                          cinfo.image_width, cinfo.image_height, limits.maxWidth, limits.maxHeight);
            return false;
        }
        cinfo.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&cinfo);
        if (cinfo.output_components != 4 || cinfo.output_width != cinfo.image_width ||
            cinfo.output_height != cinfo.image_height) {
            std::snprintf(message, sizeof message, "JPEG does not convert to RGBA");
            return false;
        }
        picture.Allocate(int(cinfo.output_width), int(cinfo.output_height), std::move(*name));
        while (cinfo.output_scanline < cinfo.output_height) {
            JSAMPROW* next = picture.rows.data() + cinfo.output_scanline;
            if (jpeg_read_scanlines(&cinfo, next, cinfo.output_height - cinfo.output_scanline) == 0) {
                std::snprintf(message, sizeof message, "JPEG is cut short");
                return false;
            }
        }
        return true;
    }
};

}  // namespace

bool IsJpeg(std::string_view bytes) {
    return bytes.size() >= 3 && uint8_t(bytes[0]) == 0xff && uint8_t(bytes[1]) == 0xd8 &&
           uint8_t(bytes[2]) == 0xff;
}

std::shared_ptr<Texture2D> DecodeJpeg(std::string_view bytes, const ImageDecoder::Limits& limits,
                                      std::string& error, std::string name) {
    JpegReader reader;
    if (!reader.Read(bytes, limits, &name)) {
        const bool overCap = std::strncmp(reader.message, "image of ", 9) == 0;
        error = overCap ? reader.message : fmt::format("image does not decode ({})", reader.message);
        return nullptr;
    }
    return std::move(reader.picture.texture);
}

}  // namespace engine
