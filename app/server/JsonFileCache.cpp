/*
 * Answers a JSON file from memory while its version on disk stays the same, and reads and checks
 * it again once that changes. Answer opens the file on each call, compares it with the version
 * kept in seen_, then replays the stored verdict or makes a new one. Refuse turns a bad verdict
 * into the last good text or a 500. Request threads share this state under mutex_, which Answer
 * takes and Refuse relies on being held.
 */
#include "app/server/JsonFileCache.h"

#include <unistd.h>

#include <cstdio>

#include "app/server/ServerReply.h"

namespace server {

JsonFileCache::JsonFileCache(std::string root, std::string relative, size_t maxBytes, std::string what,
                             Check check, bool keepLastGood)
    : root_(std::move(root)),
      relative_(std::move(relative)),
      what_(std::move(what)),
      maxBytes_(maxBytes),
      check_(std::move(check)),
      keepLastGood_(keepLastGood) {}

HttpReply JsonFileCache::Refuse(const std::string& why) {
    if (keepLastGood_ && lastGood_) return JsonReply(*lastGood_);
    (void)why;
    return ErrorReply(500, "the " + what_ + " is malformed");
}

HttpReply JsonFileCache::Answer() {
    RootFile file;
    const RootFileOpen opened = OpenUnderRoot(root_, relative_, maxBytes_, file);
    std::lock_guard lock(mutex_);
    const std::string path = root_ + "/" + relative_;
    switch (opened) {
        case RootFileOpen::Ok:
            break;
        case RootFileOpen::Missing:
            return ErrorReply(404, "no " + what_ + " on this server");
        case RootFileOpen::Refused:
            std::fprintf(stderr, "morphlet-server: %s is a link or not a regular file; not handed out\n",
                         path.c_str());
            return ErrorReply(404, "no " + what_ + " on this server");
        case RootFileOpen::TooLarge:
        case RootFileOpen::Unreadable:
            std::fprintf(stderr, "morphlet-server: %s is unreadable or too large\n", path.c_str());
            if (keepLastGood_ && lastGood_) return JsonReply(*lastGood_);
            return ErrorReply(500, "the " + what_ + " cannot be read");
    }
    // Same version as last time: the descriptor is closed unread and the earlier verdict is given
    // again, good or bad.
    if (seenAny_ && file.SameVersion(seen_)) {
        close(file.fd);
        return seenText_ ? JsonReply(*seenText_) : Refuse(seenWhy_);
    }
    std::string text;
    const bool read = ReadRootFile(file, text);
    close(file.fd);
    file.fd = -1;
    // A failed read leaves seen_ as it was, so the next request tries this version again.
    if (!read) {
        std::fprintf(stderr, "morphlet-server: %s is unreadable\n", path.c_str());
        return ErrorReply(500, "the " + what_ + " cannot be read");
    }
    // Stored before the check, so a refused version also counts as seen and is neither parsed nor
    // logged twice. The copy outlives the descriptor, which is why fd was set to -1 first.
    seen_ = file;
    seenAny_ = true;
    // With exceptions turned off, malformed text gives a discarded value instead of a throw.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    std::optional<std::string> why;
    if (j.is_discarded())
        why = "it is not JSON";
    else
        why = check_(j);
    if (why) {
        seenText_.reset();
        seenWhy_ = *why;
        std::fprintf(stderr, "morphlet-server: %s refused: %s%s\n", path.c_str(), why->c_str(),
                     keepLastGood_ && lastGood_ ? "; the last good version is answered" : "");
        return Refuse(*why);
    }
    seenText_ = text;
    lastGood_ = text;
    return JsonReply(std::move(text));
}

}  // namespace server
