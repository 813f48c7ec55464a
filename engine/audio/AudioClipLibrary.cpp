/*
 * Keeps the process's clips in one map by name, filled from JSON recipes or by Add. Get, Has and
 * names load the default file first if no load or Clear came before. Loading goes from LoadDefault
 * through LoadFile to LoadJson, which hands each recipe to ClipSynthesizer and stores the clips it
 * gets back.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/audio/ClipSynthesizer.h"
#include "engine/core/Debug.h"

namespace engine {
namespace {

struct Library {
    // std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, AudioClipPtr, std::less<>> clips;
    std::set<std::string, std::less<>> reportedMissing;
    bool loaded = false;
};

Library& Lib() {
    static Library lib;
    return lib;
}

}  // namespace

AudioClipPtr AudioClipLibrary::Get(std::string_view name) {
    Library& lib = Lib();
    if (!lib.loaded) LoadDefault();
    if (auto it = lib.clips.find(name); it != lib.clips.end()) return it->second;
    // insert reports true only when the name is new to the set, which limits the warning to one
    // per name.
    if (lib.reportedMissing.insert(std::string(name)).second)
        Debug::LogWarning(fmt::format("AudioClipLibrary: no clip named '{}'", name));
    return nullptr;
}

bool AudioClipLibrary::Has(std::string_view name) {
    if (!Lib().loaded) LoadDefault();
    return Lib().clips.contains(name);
}

std::string AudioClipLibrary::DefaultPath() {
    return std::string(MORPHLET_CONTENT_DIR) + "/sounds.json";
}

int AudioClipLibrary::LoadDefault() {
    return LoadFile(DefaultPath());
}

int AudioClipLibrary::LoadFile(const std::string& path) {
    // Set before the file is opened, so a missing or broken file is tried once and not again on
    // every Get.
    Lib().loaded = true;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError(fmt::format("AudioClipLibrary: cannot read {}", path));
        return 0;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadJson(text.str(), path);
}

int AudioClipLibrary::LoadJson(std::string_view text, std::string_view origin) {
    Library& lib = Lib();
    lib.loaded = true;
    nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // The order matters: contains and at are reached only for a parsed object, since at throws on
    // other types.
    if (root.is_discarded() || !root.is_object() || !root.contains("clips") ||
        !root.at("clips").is_object()) {
        Debug::LogError(
            fmt::format("AudioClipLibrary: {} is not a sound list (a JSON object with \"clips\")", origin));
        return 0;
    }
    int rate = 22050;
    if (root.contains("sampleRate")) {
        const auto& r = root.at("sampleRate");
        if (r == 22050 || r == 44100)
            rate = r.get<int>();
        else
            Debug::LogWarning(fmt::format("AudioClipLibrary: {}: sampleRate {} unsupported, using 22050",
                                          origin, r.dump()));
    }
    int made = 0;
    for (const auto& [name, recipe] : root.at("clips").items()) {
        std::string error;
        AudioClipPtr clip = ClipSynthesizer::Prepare(name, recipe, rate, error);
        if (!clip) {
            Debug::LogWarning(
                fmt::format("AudioClipLibrary: {}: clip '{}' skipped: {}", origin, name, error));
            continue;
        }
        // Replacing a clip does not disturb those who hold the old one, as they share its
        // ownership.
        lib.clips[name] = std::move(clip);
        lib.reportedMissing.erase(name);
        ++made;
    }
    return made;
}

// Does not mark the library as loaded: a first Get after it still reads the default file, whose
// clips replace added ones of the same name.
void AudioClipLibrary::Add(AudioClipPtr clip) {
    if (!clip) return;
    Library& lib = Lib();
    lib.reportedMissing.erase(clip->name());
    // std::move is only a cast here; the pointer is emptied by the assignment, after its name has
    // served as the key.
    lib.clips[clip->name()] = std::move(clip);
}

void AudioClipLibrary::Clear() {
    Library& lib = Lib();
    lib.clips.clear();
    lib.reportedMissing.clear();
    // Counts as loaded, or the next Get would fill the library again from the default file.
    lib.loaded = true;
}

// In sorted order, as the map keeps them.
std::vector<std::string> AudioClipLibrary::names() {
    if (!Lib().loaded) LoadDefault();
    std::vector<std::string> out;
    for (const auto& [name, clip] : Lib().clips)
        out.push_back(name);
    return out;
}

}  // namespace engine
