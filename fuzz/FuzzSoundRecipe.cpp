// Sound recipes of content/sounds.json, synthesised at a low rate to keep each run short.
#include "FuzzSupport.h"
#include "engine/audio/ClipSynthesizer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const nlohmann::json j = FuzzJson(data, size);
    std::string error;
    (void)engine::ClipSynthesizer::Synthesize("fuzz", j, 200, error);
    return 0;
}
