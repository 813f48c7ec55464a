// The stored level record, as read back from the save.
#include "FuzzSupport.h"
#include "game/flow/DataLevel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto record = game::DataLevel::FromJson(FuzzText(data, size));
    if (record) {
        // What is read must be what the game can write back and read again unchanged.
        const auto again = game::DataLevel::FromJson(record->ToJson());
        if (!again || !(*again == *record)) __builtin_trap();
        (void)record->ToString();
    }
    return 0;
}
