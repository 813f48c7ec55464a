#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The names of the temporary files the game writes beside a file of its data folder, and the
// clean-up of those a run that ended in the middle of a write left behind. Only names of exactly
// these forms are ours; anything else in the folder, and every link, is left alone.
class TempFiles {
public:
    static constexpr size_t kRandomLength = 6;  // the XXXXXX mkostemps fills with letters and digits
    static constexpr std::string_view kReplaceSuffix = ".tmp";
    static constexpr std::string_view kDownloadSuffix = ".part";
    static constexpr std::string_view kStageSuffix = ".dl";
    // Bounds of the start-up walk, so a planted tree cannot stall the start.
    static constexpr int kMaxDepth = 4;
    static constexpr size_t kMaxEntries = 20000;

    // mkostemps templates: ".<name>.XXXXXX.tmp" beside `path` for a whole-file replace, and
    // "<path>.XXXXXX.part" for a download on its way to `path`.
    static std::string ReplaceTemplate(const std::string& path);
    static std::string DownloadTemplate(const std::string& path);
    // ".<name>.<serial>.dl" beside `path`: a finished download waiting to be moved over `path`.
    static std::string StagePath(const std::string& path, uint64_t serial);

    // True for a file name (no folder) of one of the three forms above.
    static bool IsLeftover(std::string_view name);

    // Removes the regular files under `folder` (itself included, at most kMaxDepth folders deep)
    // whose names are leftovers, and logs each. Links are neither followed nor removed. Returns
    // how many files were removed. Only for a folder no running writer shares (the data folder,
    // once it is locked).
    static size_t CleanLeftovers(const std::string& folder);
};

}  // namespace engine
