/*
 * Finds a header by a linear scan; a missing header and an empty one look the same to the caller.
 */
#include "app/server/HttpMessage.h"

#include <strings.h>

namespace server {

std::string HttpRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
    return {};
}

}  // namespace server
