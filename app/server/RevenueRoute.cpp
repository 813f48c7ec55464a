/*
 * Turns a posted form into one stored revenue row and answers the client. Handle checks the
 * content type, has the body parsed, then passes the fields to Validate, which either builds a
 * RevenueRow or gives the reason for a 400. A good row goes to the committer, and the answer waits
 * for its callback. Validate touches no shared state, so a refused form ends before anything is
 * submitted.
 */
#include "app/server/RevenueRoute.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>

#include "app/server/GroupCommitter.h"
#include "app/server/ServerReply.h"

namespace server {

namespace {

constexpr std::array<const char*, 10> kFields = {"platform",     "packagename", "ad_platform", "ad_source",
                                                 "ad_unit_name", "ad_format",   "currency",    "value",
                                                 "appsflyer_id", "firebase_id"};
// Fields that mean nothing when empty; the two identifiers may be, before the game knows them.
constexpr std::array<const char*, 6> kRequired = {"platform", "packagename", "ad_format",
                                                  "currency", "value",       "ad_platform"};

// Bytes are read as unsigned char so that UTF-8 text (0x80 and up) passes; as signed values they
// would be negative and fall below 0x20.
bool Printable(const std::string& text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

}  // namespace

std::optional<RevenueRow> RevenueRoute::Validate(const FormFields& fields, std::string* why) {
    auto fail = [why](std::string reason) -> std::optional<RevenueRow> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    // Gathered by name because fields may come in any order. The loop refuses unknown and repeated
    // names, so once the missing-field check has passed the map holds exactly the names in
    // kFields, and the byName[...] lookups below cannot add an empty entry.
    std::map<std::string, std::string> byName;
    for (const auto& field : fields) {
        const std::string& name = field.first;
        const std::string& value = field.second;
        if (std::find_if(kFields.begin(), kFields.end(), [&name](const char* f) { return name == f; }) ==
            kFields.end())
            return fail("unknown field " + name);
        if (!Printable(value)) return fail("control characters in " + name);
        if (!byName.emplace(name, value).second) return fail("field given twice: " + name);
    }
    for (const char* f : kFields)
        if (!byName.count(f)) return fail(std::string("missing field ") + f);
    for (const char* f : kRequired)
        if (byName[f].empty()) return fail(std::string("empty field ") + f);

    RevenueRow row;
    row.platform = byName["platform"];
    int platform = 0;
    // The whole text must be the number: "3x" parses as 3 but stops before the x and is refused,
    // as are "-1" and a number too large for int. The row keeps the text as sent, not the parsed
    // number.
    auto [pend, pec] =
        std::from_chars(row.platform.data(), row.platform.data() + row.platform.size(), platform);
    if (pec != std::errc() || pend != row.platform.data() + row.platform.size() || platform < 0)
        return fail("platform is not a platform number");
    const std::string& value = byName["value"];
    // from_chars ignores the locale, so the decimal mark is a point: "0.5" and "5e-3" pass, while
    // "0,5" stops at the comma. It also accepts "inf" and "nan", hence the isfinite test. Zero is
    // allowed.
    auto [vend, vec] =
        std::from_chars(value.data(), value.data() + value.size(), row.value, std::chars_format::general);
    if (vec != std::errc() || vend != value.data() + value.size() || !std::isfinite(row.value) ||
        row.value < 0)
        return fail("value is not an amount");
    row.packagename = byName["packagename"];
    row.ad_platform = byName["ad_platform"];
    row.ad_source = byName["ad_source"];
    row.ad_unit_name = byName["ad_unit_name"];
    row.ad_format = byName["ad_format"];
    row.currency = byName["currency"];
    row.appsflyer_id = byName["appsflyer_id"];
    row.firebase_id = byName["firebase_id"];
    return row;
}

void RevenueRoute::Handle(HttpExchange& exchange, GroupCommitter& committer) {
    const HttpRequest& req = exchange.request();
    const std::string type = req.Header("Content-Type");
    // Only the start is compared, so a suffix such as "; charset=utf-8" is accepted.
    if (type.rfind("application/x-www-form-urlencoded", 0) != 0)
        return exchange.Reply(ErrorReply(400, "the report must be a URL-encoded form"));
    std::string why;
    std::optional<FormFields> fields = ParseFormBody(req.body, &why);
    // Both steps write to the same `why`, and the second is skipped when the first fails, so the
    // 400 carries the reason of the step that refused.
    std::optional<RevenueRow> row = fields ? Validate(*fields, &why) : std::nullopt;
    if (!row) return exchange.Reply(ErrorReply(400, why));
    // Answered once the row is on disk, or refused with nothing stored.
    DeferredReply reply = exchange.Defer();
    // The callback owns the reply and captures nothing else, so it does not depend on Handle's
    // locals. The committer's text is not passed on to the client.
    committer.Submit(std::move(*row), [reply = std::move(reply)](bool stored, const std::string&) {
        if (stored) {
            HttpReply ok;
            ok.body = "{\"ok\":true}";
            reply(std::move(ok));
        } else {
            reply(ErrorReply(503, "the row could not be stored; try again later"));
        }
    });
}

}  // namespace server
