/*
 * Splits a form body at '&' and at the first '=', then decodes names and values separately.
 * Splitting comes before decoding, so an escaped %26 or %3D stays part of the text and cannot
 * create a field. The first error ends the parse and no fields are returned.
 */
#include "app/server/FormBody.h"

#include "app/server/ServerLimits.h"

namespace server {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> DecodeFormText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // Two digits must follow: "%4" fails here, while "%41" gives 4 * 16 + 1 = 65, the
            // letter A.
            if (i + 2 >= text.size()) return std::nullopt;
            const int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out += char(hi * 16 + lo);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<FormFields> ParseFormBody(std::string_view body, std::string* why) {
    auto fail = [why](const char* reason) -> std::optional<FormFields> {
        if (why) *why = reason;
        return std::nullopt;
    };
    FormFields fields;
    // An empty body is a valid form with no fields, whereas an empty piece within a body is an
    // error.
    if (body.empty()) return fields;
    size_t start = 0;
    // The <= lets a trailing '&' be seen: after "a=1&" start is 4, equal to the size, and the
    // empty last piece is refused.
    while (start <= body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string_view::npos) end = body.size();
        const std::string_view pair = body.substr(start, end - start);
        start = end + 1;
        if (pair.empty()) return fail("empty field");
        if (fields.size() == ServerLimits::kMaxFormFields) return fail("too many fields");
        const size_t eq = pair.find('=');
        // "a=" is accepted with an empty value, and "a=b=c" gives the value "b=c".
        if (eq == std::string_view::npos || eq == 0) return fail("field without a name or value");
        auto name = DecodeFormText(pair.substr(0, eq));
        auto value = DecodeFormText(pair.substr(eq + 1));
        if (!name || !value) return fail("broken percent escape");
        // Lengths are checked after decoding, so "%41" counts as one byte.
        if (name->size() > ServerLimits::kMaxFieldName) return fail("field name too long");
        if (value->size() > ServerLimits::kMaxFieldValue) return fail("field value too long");
        fields.emplace_back(std::move(*name), std::move(*value));
        if (end == body.size()) break;
    }
    return fields;
}

}  // namespace server
