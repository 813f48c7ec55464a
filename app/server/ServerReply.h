#pragma once

#include <string>

#include "app/server/HttpMessage.h"

namespace server {

// A JSON error answer, {"error": why}.
HttpReply ErrorReply(int status, const std::string& why);
// A JSON answer that the client must not cache.
HttpReply JsonReply(std::string json);

}  // namespace server
