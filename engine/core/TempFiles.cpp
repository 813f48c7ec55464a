/*
 * Builds the names of temporary files and recognises the same names later, so that ones left
 * behind can be removed. CleanLeftovers opens a folder and hands the descriptor to Walk, which
 * goes down through descriptors instead of full paths and asks IsLeftover about each entry that is
 * not a folder. The builders and IsLeftover share the length and suffix constants, but the dots
 * and their places are written out on both sides, so a change of form has to be made in both.
 */
#include "engine/core/TempFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Debug.h"

namespace engine {
namespace {

// Plain ASCII ranges, so the answer does not depend on the locale.
bool IsAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// `name` ends with "." + a run of `count` characters that pass `accept` + `suffix`, and something
// comes before that; the part before is returned (empty when the form does not match).
template <typename Accept>
std::string_view BeforeMarked(std::string_view name, std::string_view suffix, size_t minCount,
                              size_t maxCount, Accept accept) {
    if (name.size() <= suffix.size() || name.substr(name.size() - suffix.size()) != suffix) return {};
    std::string_view rest = name.substr(0, name.size() - suffix.size());
    size_t count = 0;
    // Counts the accepted characters backwards from the suffix. For ".save.json.a1B2c3.tmp" with
    // ".tmp" the run is "a1B2c3", six long, the character before it is a dot, and ".save.json" is
    // returned.
    while (count < rest.size() && accept(rest[rest.size() - 1 - count]))
        ++count;
    // The whole run is counted, so seven letters fail a limit of six instead of matching on the
    // last six. The last test leaves room for the dot and at least one character before it, which
    // also keeps the index on the next line in range.
    if (count < minCount || count > maxCount || count + 1 >= rest.size()) return {};
    if (rest[rest.size() - 1 - count] != '.') return {};
    return rest.substr(0, rest.size() - 1 - count);
}

const char* KindOf(mode_t mode) {
    if (S_ISLNK(mode)) return "a link";
    if (S_ISDIR(mode)) return "a folder";
    return "not a regular file";
}

// One Walk serves the whole recursion, so its counters and the entry limit span all folders
// together, not each one.
struct Walk {
    size_t entries = 0;
    size_t removed = 0;
    bool capped = false;

    // Takes ownership of `fd`, an open folder shown as `shown`.
    void Folder(int fd, const std::string& shown, int depth) {
        DIR* dir = ::fdopendir(fd);
        // On success the descriptor belongs to the DIR and closedir closes it; only this failure
        // path has to close it by hand.
        if (!dir) {
            ::close(fd);
            return;
        }
        // Names first: the folder is not changed while it is read.
        std::vector<std::string> names;
        while (const dirent* e = ::readdir(dir)) {
            const std::string_view name = e->d_name;
            if (name == "." || name == "..") continue;
            // Entry number kMaxEntries is still taken and the next one sets the cap. Names
            // gathered before that are still handled below, and any folder opened afterwards stops
            // at its first entry.
            if (++entries > TempFiles::kMaxEntries) {
                capped = true;
                break;
            }
            names.emplace_back(name);
        }
        for (const std::string& name : names) {
            const std::string path = shown + "/" + name;
            struct stat st {};
            // An entry that vanished or cannot be examined is skipped without a log line.
            if (::fstatat(::dirfd(dir), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
            if (S_ISDIR(st.st_mode)) {
                // The starting folder has depth 0, so folders at depth 4 are still searched but
                // the ones inside them are not.
                if (depth >= TempFiles::kMaxDepth) continue;
                // O_NOFOLLOW makes the open fail if the folder was replaced by a link after
                // fstatat looked at it.
                const int sub =
                    ::openat(::dirfd(dir), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (sub >= 0) Folder(sub, path, depth + 1);
                continue;
            }
            if (!TempFiles::IsLeftover(name)) continue;
            if (!S_ISREG(st.st_mode)) {
                Debug::LogWarning(fmt::format("{} has the name of a temporary file but is {}; left alone",
                                              path, KindOf(st.st_mode)));
                continue;
            }
            // unlinkat never follows a link, even one swapped in since the look.
            if (::unlinkat(::dirfd(dir), name.c_str(), 0) == 0) {
                ++removed;
                Debug::LogWarning(
                    fmt::format("removed {}, a temporary file left by a run that stopped in the "
                                "middle of a write",
                                path));
            } else {
                Debug::LogWarning(fmt::format("cannot remove the leftover temporary file {}: {}", path,
                                              std::strerror(errno)));
            }
        }
        ::closedir(dir);
    }
};

}  // namespace

// "data/save.json" gives "data/.save.json.XXXXXX.tmp". Staying in the target's folder keeps both
// names on one file system, which a rename over the target needs.
std::string TempFiles::ReplaceTemplate(const std::string& path) {
    const std::filesystem::path target(path);
    return (target.parent_path() / fmt::format(".{}.{}{}", target.filename().string(),
                                               std::string(kRandomLength, 'X'), kReplaceSuffix))
        .string();
}

// This form has no leading dot, which is why IsLeftover does not ask for one with this suffix.
std::string TempFiles::DownloadTemplate(const std::string& path) {
    return fmt::format("{}.{}{}", path, std::string(kRandomLength, 'X'), kDownloadSuffix);
}

std::string TempFiles::StagePath(const std::string& path, uint64_t serial) {
    const std::filesystem::path target(path);
    return (target.parent_path() / fmt::format(".{}.{}{}", target.filename().string(), serial, kStageSuffix))
        .string();
}

bool TempFiles::IsLeftover(std::string_view name) {
    if (name.find('/') != std::string_view::npos) return false;
    const std::string_view replaced =
        BeforeMarked(name, kReplaceSuffix, kRandomLength, kRandomLength, IsAlnum);
    // Two characters are the dot plus at least one character of the real file name.
    if (replaced.size() >= 2 && replaced[0] == '.') return true;
    if (!BeforeMarked(name, kDownloadSuffix, kRandomLength, kRandomLength, IsAlnum).empty()) return true;
    // Twenty digits are enough for the largest uint64_t serial, 18446744073709551615.
    const std::string_view staged = BeforeMarked(name, kStageSuffix, 1, 20, IsDigit);
    return staged.size() >= 2 && staged[0] == '.';
}

size_t TempFiles::CleanLeftovers(const std::string& folder) {
    // The folder itself may be a link the player chose; nothing under it is followed.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened, such as one that does not exist yet, counts as nothing
    // removed.
    if (fd < 0) return 0;
    Walk walk;
    walk.Folder(fd, folder, 0);
    if (walk.capped)
        Debug::LogWarning(
            fmt::format("{} holds more than {} entries; the search for leftover temporary files "
                        "stopped there",
                        folder, kMaxEntries));
    return walk.removed;
}

}  // namespace engine
