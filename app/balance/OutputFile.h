#pragma once

#include <string>

namespace balance {

// Writes `text` to `path` through a temporary file beside it, so a reader never sees half a report.
// False with the reason in `error`.
bool WriteWhole(const std::string& path, const std::string& text, std::string* error);

}  // namespace balance
