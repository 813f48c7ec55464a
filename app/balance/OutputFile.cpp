/*
 * Passes the write on to the engine and copies the reason for a failure only if `error` is not
 * null.
 */
#include "app/balance/OutputFile.h"

#include "engine/core/DataFile.h"

namespace balance {

bool WriteWhole(const std::string& path, const std::string& text, std::string* error) {
    std::string reason;
    if (engine::DataFile::Replace(path, text, reason)) return true;
    if (error) *error = reason;
    return false;
}

}  // namespace balance
