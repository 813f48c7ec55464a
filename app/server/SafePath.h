#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

// The file under `root` that a request's relative path names, or empty when the path could leave
// the folder: only segments of letters, digits, '-', '_' and '.', none hidden, none "..", and the
// resolved file (after links) still inside the folder.
std::optional<std::string> ResolveUnder(const std::string& root, std::string_view relative);

}  // namespace server
