#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// The game's sound clips by name, made from recipes (see ClipSynthesizer): a recipe is checked
// when loaded and its samples are rendered when a device first reads them.
// The first Get loads content/sounds.json unless something was loaded or cleared before.
// A file:
//   { "sampleRate": 22050 (or 44100), "clips": { "coin": recipe, ... } }
class AudioClipLibrary {
public:
    // nullptr (logged once per name) when there is no such clip; callers play nothing then.
    static AudioClipPtr Get(std::string_view name);
    static bool Has(std::string_view name);

    // Adds or replaces the file's clips; a bad recipe is logged and skipped, a file that is
    // unreadable or not valid JSON is logged and changes nothing. Returns the clips made.
    static int LoadFile(const std::string& path);
    static int LoadJson(std::string_view text, std::string_view origin = "sounds");
    static int LoadDefault();  // content/sounds.json
    static std::string DefaultPath();

    static void Add(AudioClipPtr clip);
    // Empties the library; Get does not load the default file after this.
    static void Clear();
    static std::vector<std::string> names();
};

}  // namespace engine
