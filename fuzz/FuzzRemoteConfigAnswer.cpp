// The remote configuration answer of the maker's server, read into the table of typed values.
#include "FuzzSupport.h"
#include "platform/sdk/HttpRemoteConfigSdk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)platform::HttpRemoteConfigSdk::ParseAnswer(std::string(FuzzText(data, size)));
    return 0;
}
