/*
 * Holds two helpers for small data files: a log that appends one JSON object per line, and an
 * identifier that is read back from its file or made anew. Both report file trouble as a warning
 * and let the caller carry on.
 */
#include "platform/sdk/JsonLinesFile.h"

#include <unistd.h>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <random>

#include "engine/core/DataFile.h"
#include "engine/core/Debug.h"

namespace platform {

bool JsonLinesFile::Append(const nlohmann::ordered_json& line) {
    std::string error;
    const int fd = engine::DataFile::OpenAppend(path_, error);
    // Nothing is written if the file did not open. The line and its break are passed as one
    // string, so they go out in a single call.
    const bool ok = fd >= 0 && engine::DataFile::WriteAll(fd, line.dump() + '\n', error);
    if (fd >= 0) ::close(fd);
    if (ok) return true;
    // Warns once per object, so a full disk does not flood the log; the caller still gets false
    // for each lost line.
    if (!warned_) {
        warned_ = true;
        engine::Debug::LogWarning(fmt::format("cannot append to {} ({}); its events are lost", path_, error));
    }
    return false;
}

std::string JsonLinesFile::Now() {
    using namespace std::chrono;
    const auto now = time_point_cast<milliseconds>(system_clock::now());
    const auto ms = now.time_since_epoch().count() % 1000;
    // The time is cut to whole seconds for the first part and the milliseconds are added by hand,
    // padded to three digits: 7 ms prints as ".007".
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z", time_point_cast<seconds>(now), ms);
}

std::string StoredIdentifier(const std::string& path) {
    // 32 hexadecimal digits and a line break.
    constexpr size_t kMaxBytes = 64;
    std::string text, error;
    const engine::DataFile::Status status = engine::DataFile::Read(path, kMaxBytes, text, error);
    if (status == engine::DataFile::Status::Ok) {
        const std::string id = text.substr(0, text.find('\n'));
        // A wrong length or character falls through to a new identifier, which then replaces the
        // damaged file.
        if (id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos) return id;
    } else if (status != engine::DataFile::Status::Missing) {
        engine::Debug::LogWarning(fmt::format("identifier: {}", error));
    }
    std::random_device device;
    std::string id;
    // Four draws of 32 bits, eight digits each with leading zeros, make the 32 digits checked
    // above.
    for (int i = 0; i < 4; ++i)
        id += fmt::format("{:08x}", device());
    // A path that is no regular file is left untouched; the identifier then lasts for this run
    // only.
    if (status == engine::DataFile::Status::NotRegular || !engine::DataFile::Replace(path, id + '\n', error))
        engine::Debug::LogWarning(fmt::format("cannot keep an identifier in {}; a new one each run", path));
    return id;
}

}  // namespace platform
