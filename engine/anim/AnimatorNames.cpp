/*
 * Keeps one process-wide map from hash to name, filled on first use with the known triggers and
 * then by Register. Nothing locks it, so calls must not overlap across threads.
 */
#include "engine/anim/AnimatorNames.h"

#include <string>
#include <unordered_map>

#include "engine/core/Hash.h"

namespace engine {
namespace {

std::unordered_map<int, std::string>& Table() {
    static std::unordered_map<int, std::string> table = [] {
        // Triggers of the shipped controllers, known even when set only by hash.
        const char* known[] = {"Idle",   "Begin", "TakeDamage", "Die",   "Run", "Hang",  "Slip",   "Jump",
                               "Attack", "Fly",   "Swim",       "Climb", "Sad", "Cheer", "DieFly", "Action"};
        std::unordered_map<int, std::string> t;
        for (const char* n : known)
            t.emplace(StringToHash(n), n);
        return t;
    }();
    return table;
}

}  // namespace

int AnimatorNames::Register(std::string_view name) {
    int hash = StringToHash(name);
    // When two names share a hash, the first one stays.
    Table().try_emplace(hash, name);
    return hash;
}

std::string_view AnimatorNames::Find(int hash) {
    const auto& t = Table();
    auto it = t.find(hash);
    // The view points into the map's own string; entries are never erased and rehashing does not
    // move them, so it stays valid.
    return it == t.end() ? std::string_view{} : std::string_view{it->second};
}

}  // namespace engine
