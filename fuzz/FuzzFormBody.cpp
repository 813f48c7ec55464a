// The revenue report's body as the maker's server reads it: the URL-encoded form, then the row
// checks. Whatever the bytes, a parsed form keeps to the field limits.
#include <cstdlib>

#include "FuzzSupport.h"
#include "app/server/FormBody.h"
#include "app/server/RevenueRoute.h"
#include "app/server/ServerLimits.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string why;
    const auto fields = server::ParseFormBody(FuzzText(data, size), &why);
    if (!fields) return 0;
    if (fields->size() > server::ServerLimits::kMaxFormFields) std::abort();
    for (const auto& [name, value] : *fields)
        if (name.empty() || name.size() > server::ServerLimits::kMaxFieldName ||
            value.size() > server::ServerLimits::kMaxFieldValue)
            std::abort();
    (void)server::RevenueRoute::Validate(*fields, &why);
    return 0;
}
