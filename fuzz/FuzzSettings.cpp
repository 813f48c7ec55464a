// config.json: every typed read the game makes of it.
#include "FuzzSupport.h"
#include "engine/assets/Settings.h"
#include "platform/sdk/HouseAdOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Settings::LoadFromJson(FuzzJson(data, size));
    // Dotted paths, a bare section, a path deeper than the others, and keys with empty parts or
    // none at all, each read as every type.
    for (const char* key : {"ads.sdk_key", "store.page", "server.url", "ads", "a.b.c.d", ".", "..", ""}) {
        (void)engine::Settings::Has(key);
        (void)engine::Settings::GetString(key, "default");
        (void)engine::Settings::GetNumber(key, 1.0);
        (void)engine::Settings::GetBool(key, true);
    }
    (void)platform::HouseAdOptions::FromSettings(false);
    // Cleared so that the next input in this process starts without these values.
    engine::Settings::Clear();
    return 0;
}
