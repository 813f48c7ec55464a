#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {

// Every texture of the game by name, painted from the recipes in content/textures.json (see
// TextureRecipe for the format). Recipes are read once; a texture is made with its size the
// first time it is asked for, and painted only when its pixels are first read. The first Get with nothing
// loaded reads the default file. A name that is not there logs once and gets a magenta checker, so missing
// art shows and never crashes.
class TextureLibrary {
public:
    // Adds the recipes of a file (or of JSON text); bad entries are logged and skipped.
    // Returns how many were added; 0 with a log line when the whole file is unusable.
    static int LoadRecipes(const std::string& path);
    static int LoadRecipesFromString(std::string_view json, std::string_view source = "<text>");
    // $MORPHLET_CONTENT_DIR (environment, else the build's content folder) + "/textures.json".
    static std::string DefaultPath();
    static int LoadDefault() { return LoadRecipes(DefaultPath()); }

    static std::shared_ptr<Texture2D> Get(std::string_view name);
    // Paints every recipe now, so no screen pays for it the first time it opens.
    static void PaintAll();
    static bool Has(std::string_view name);
    // A texture made at run time (downloaded pictures, tests); replaces one of the same name.
    static void Add(std::string name, std::shared_ptr<Texture2D> texture);
    static std::vector<std::string> Names();
    static const std::shared_ptr<Texture2D>& Missing();
    // Forgets everything, including that anything was loaded.
    static void Clear();
};

}  // namespace engine
