#pragma once

#include <string>
#include <string_view>

namespace engine {

// Output files that must arrive whole: every write, the flush and the close are checked, so a
// full disk (or /dev/full) is a failure with its reason, never a silent success.
class FileOutput {
public:
    // Replaces the file's contents. False with the reason in `error` when any step fails.
    static bool Write(const std::string& path, std::string_view data, std::string* error = nullptr);
    // The same on standard output.
    static bool WriteStdout(std::string_view data, std::string* error = nullptr);
    // Whether `path` could be created or replaced now: its folder exists (it is never created) and
    // it, or the folder for a new file, is writable. False with the reason otherwise.
    static bool CanWrite(const std::string& path, std::string* error = nullptr);
};

}  // namespace engine
