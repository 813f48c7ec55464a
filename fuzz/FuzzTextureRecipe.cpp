// Texture recipes of content/textures.json.
#include "FuzzSupport.h"
#include "engine/render/TextureRecipe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const nlohmann::json j = FuzzJson(data, size);
    std::string error;
    const auto recipe = engine::TextureRecipe::Parse(j, error);
    if (!recipe) return 0;
    if (recipe->width < 1 || recipe->height < 1 || recipe->width > engine::TextureRecipe::kMaxSize ||
        recipe->height > engine::TextureRecipe::kMaxSize)
        __builtin_trap();
    // Painting costs the whole size; small ones keep the fuzzer fast while reaching every kind.
    if (recipe->width * recipe->height <= 64 * 64) (void)recipe->Generate();
    return 0;
}
