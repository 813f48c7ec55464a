#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// An application/x-www-form-urlencoded body, fields in order. Empty, with the reason in `why`,
// when it breaks the encoding or the limits on field count and lengths.
std::optional<FormFields> ParseFormBody(std::string_view body, std::string* why);

// The value of one hexadecimal digit, -1 for anything else.
int HexValue(char c);

// Percent-decoding with '+' as a space; empty on a broken escape.
std::optional<std::string> DecodeFormText(std::string_view text);

}  // namespace server
