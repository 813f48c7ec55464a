/*
 * Gives a test a directory that lives as long as the object, and builds paths inside it.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>

// A fresh folder under the system temp folder, removed with everything in it.
class PrefsTempDir {
public:
    PrefsTempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "morphlet-prefs-XXXXXX").string();
        // mkdtemp fills in the X's in place; on failure path_ stays empty and the destructor
        // removes nothing.
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~PrefsTempDir() {
        // With an error_code, a failed removal is not thrown out of the destructor.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    PrefsTempDir(const PrefsTempDir&) = delete;
    PrefsTempDir& operator=(const PrefsTempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string File(std::string_view name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};
