// HTML colours of recipes and settings.
#include "FuzzSupport.h"
#include "engine/core/Color.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(FuzzText(data, size));  // NUL-terminated, as the parser wants
    engine::Color color;
    if (engine::Color::TryParseHtml(text.c_str(), color)) {
        for (float c : {color.r, color.g, color.b, color.a})
            if (!(c >= 0.f && c <= 1.f)) __builtin_trap();
    }
    return 0;
}
