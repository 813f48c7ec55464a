// Stored dates and times (wheel, gift and revenue timers).
#include "FuzzSupport.h"
#include "game/flow/Helper.h"
#include "game/flow/LocalDateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = FuzzText(data, size);
    // Text that parses must survive a round trip: printed and parsed again it has to give an equal
    // moment, or the target traps. Other text only has to be turned down without a crash.
    if (const auto moment = game::LocalDateTime::Parse(text)) {
        const auto again = game::LocalDateTime::Parse(moment->ToString());
        if (!again || !(*again == *moment)) __builtin_trap();
        (void)game::LocalDateTime::FromCalendarSeconds(moment->Midnight().CalendarSeconds());
    }
    (void)game::Helper::CheckNewDay(std::string(text), false);
    return 0;
}
