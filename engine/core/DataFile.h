#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Files of the data folder, where another program may have planted a link, a FIFO or a device in
// place of a file. Nothing here follows a link at the file's own name, blocks on a FIFO or reads
// without a size cap, and a file is replaced only through a temporary file created exclusively.
class DataFile {
public:
    enum class Status {
        Ok,
        Missing,
        NotRegular,  // a link, a FIFO, a device or a folder: reported, never touched
        TooLarge,
        Failed,
    };

    // The whole file, when it is a regular file of at most `maxBytes`. `error` says why not.
    static Status Read(const std::string& path, size_t maxBytes, std::string& bytes, std::string& error);

    // A descriptor for appending (created with `mode` when missing), or -1 with `error`.
    static int OpenAppend(const std::string& path, std::string& error, mode_t mode = 0644);
    // A descriptor for reading and writing an existing or new regular file, or -1 with `error`.
    static int OpenReadWrite(const std::string& path, std::string& error, mode_t mode = 0644);

    // Replaces the file as a whole: an exclusive temporary file beside it is written, synced and
    // renamed over it, and the folder synced, so a crash leaves the old contents or the new. A link
    // at `path` is left alone (false). The new file gets `mode`.
    static bool Replace(const std::string& path, std::string_view data, std::string& error,
                        mode_t mode = 0644);

    // Writes all of `data` to `fd`; false with `error` on the first failure.
    static bool WriteAll(int fd, std::string_view data, std::string& error);
    // Makes a rename or a new name in `folder` reach the disk.
    static void SyncFolder(const std::string& folder);
};

}  // namespace engine
