// The promotion feed fetched from the maker's server (and cached in the save).
#include "FuzzSupport.h"
#include "game/promo/AppPromotion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    (void)game::AppPromotion::Parse(FuzzText(data, size), error);
    return 0;
}
