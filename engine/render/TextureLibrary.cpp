#include "engine/render/TextureLibrary.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextureRecipe.h"

#ifndef MORPHLET_CONTENT_DIR
#define MORPHLET_CONTENT_DIR "content"
#endif

namespace engine {
namespace {

struct Entry {
    std::optional<TextureRecipe> recipe;
    std::shared_ptr<Texture2D> texture;
};

struct State {
    std::map<std::string, Entry, std::less<>> entries;
    std::set<std::string, std::less<>> warned;
    bool loaded = false;
};

State& S() {
    static State s;
    return s;
}

// The texture's size is the recipe's; its pixels are painted when first read.
std::shared_ptr<Texture2D> Prepare(const TextureRecipe& recipe) {
    return std::make_shared<Texture2D>(recipe.width, recipe.height, recipe.name,
                                       [recipe](std::vector<uint8_t>& rgba) {
                                           std::shared_ptr<Texture2D> painted = recipe.Generate();
                                           rgba = std::move(painted->MutablePixels());
                                       });
}

int AddRecipes(const nlohmann::json& root, std::string_view source) {
    const nlohmann::json* list = nullptr;
    if (root.is_object() && root.contains("textures"))
        list = &root["textures"];
    else if (root.is_array())
        list = &root;
    if (!list || !list->is_array()) {
        Debug::LogError(fmt::format("TextureLibrary: {} has no \"textures\" list", source));
        return 0;
    }
    int added = 0;
    for (size_t i = 0; i < list->size(); ++i) {
        std::string error;
        auto recipe = TextureRecipe::Parse((*list)[i], error);
        if (!recipe) {
            Debug::LogWarning(fmt::format("TextureLibrary: {} entry {} skipped: {}", source, i, error));
            continue;
        }
        auto& entries = S().entries;
        if (entries.count(recipe->name))
            Debug::LogWarning(fmt::format("TextureLibrary: {} redefines \"{}\"", source, recipe->name));
        std::string name = recipe->name;
        SpriteLibrary::Forget(name);
        entries[name] = Entry{std::move(recipe), nullptr};
        ++added;
    }
    return added;
}

}  // namespace

std::string TextureLibrary::DefaultPath() {
    const char* env = std::getenv("MORPHLET_CONTENT_DIR");
    std::string dir = env && *env ? env : MORPHLET_CONTENT_DIR;
    return dir + "/textures.json";
}

int TextureLibrary::LoadRecipesFromString(std::string_view text, std::string_view source) {
    S().loaded = true;
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        Debug::LogError(fmt::format("TextureLibrary: {} is not valid JSON", source));
        return 0;
    }
    return AddRecipes(root, source);
}

int TextureLibrary::LoadRecipes(const std::string& path) {
    S().loaded = true;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError(fmt::format("TextureLibrary: cannot open {}", path));
        return 0;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return LoadRecipesFromString(buffer.str(), path);
}

std::shared_ptr<Texture2D> TextureLibrary::Get(std::string_view name) {
    State& s = S();
    if (!s.loaded) LoadDefault();
    auto it = s.entries.find(name);
    if (it == s.entries.end()) {
        if (s.warned.insert(std::string(name)).second)
            Debug::LogWarning(fmt::format("TextureLibrary: no texture \"{}\"", name));
        return Missing();
    }
    Entry& e = it->second;
    if (!e.texture && e.recipe) e.texture = Prepare(*e.recipe);
    return e.texture ? e.texture : Missing();
}

void TextureLibrary::PaintAll() {
    State& s = S();
    if (!s.loaded) LoadDefault();
    for (auto& [name, e] : s.entries) {
        if (!e.texture && e.recipe) e.texture = Prepare(*e.recipe);
        if (e.texture) e.texture->pixels();
    }
}

bool TextureLibrary::Has(std::string_view name) {
    State& s = S();
    if (!s.loaded) LoadDefault();
    return s.entries.find(name) != s.entries.end();
}

void TextureLibrary::Add(std::string name, std::shared_ptr<Texture2D> texture) {
    State& s = S();
    if (!texture) {
        Debug::LogWarning(fmt::format("TextureLibrary: no texture given for \"{}\"", name));
        return;
    }
    SpriteLibrary::Forget(name);
    s.entries[std::move(name)] = Entry{std::nullopt, std::move(texture)};
}

std::vector<std::string> TextureLibrary::Names() {
    State& s = S();
    if (!s.loaded) LoadDefault();
    std::vector<std::string> out;
    out.reserve(s.entries.size());
    for (const auto& [name, entry] : s.entries)
        out.push_back(name);
    return out;
}

const std::shared_ptr<Texture2D>& TextureLibrary::Missing() {
    static const std::shared_ptr<Texture2D> tex = [] {
        auto t = std::make_shared<Texture2D>(8, 8, "missing");
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                bool on = ((x / 4) + (y / 4)) % 2 == 0;
                t->SetPixel(x, y, on ? 255 : 0, 0, on ? 255 : 0, 255);
            }
        return t;
    }();
    return tex;
}

void TextureLibrary::Clear() {
    State& s = S();
    s.entries.clear();
    s.warned.clear();
    s.loaded = false;
    SpriteLibrary::Clear();
}

}  // namespace engine
