#pragma once

#include <optional>
#include <string>

#include "app/server/FormBody.h"
#include "app/server/HttpMessage.h"
#include "app/server/RevenueStore.h"

namespace server {

class GroupCommitter;

// POST /api/firebase_analystic: the game's revenue report, ten form fields; each good form is one
// row of the store, answered 200 once it is on disk (503 when it could not be stored); a bad one
// gets 400 and leaves the store as it was.
class RevenueRoute {
public:
    static void Handle(HttpExchange& exchange, GroupCommitter& committer);
    // The row of a form, or empty with the reason in `why`.
    static std::optional<RevenueRow> Validate(const FormFields& fields, std::string* why);
};

}  // namespace server
