#pragma once

#include <sys/types.h>

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// A regular file opened under the maker's folder, and what identifies this version of it.
struct RootFile {
    int fd = -1;
    size_t size = 0;
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{};

    bool SameVersion(const RootFile& other) const;
};

enum class RootFileOpen { Ok, Missing, Refused, TooLarge, Unreadable };

// Opens `relative` under `root` without following any link on the way (the folder itself may be
// one). Only segments of letters, digits, '-', '_' and '.', none hidden, none "..": anything else,
// a link or a file that is not regular is Refused. The caller closes `out.fd` on Ok.
RootFileOpen OpenUnderRoot(const std::string& root, std::string_view relative, size_t maxBytes,
                           RootFile& out);

// The whole of an opened file; false when it cannot be read or is not the size it had.
bool ReadRootFile(const RootFile& file, std::string& out);

}  // namespace server
