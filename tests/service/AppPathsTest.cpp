/*
 * Checks where the application places its data folder and settings file for different environments
 * and command-line overrides. An override wins over the environment, an absolute XDG value wins
 * over the home folder, and the password database supplies the home when HOME is unusable. The
 * variables belong to the whole process, so a scope guard restores them after each case.
 */
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "app/AppPaths.h"

namespace {

// Sets or clears environment variables for one test and puts them back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied, because the pointer from getenv may not survive the setenv
        // below.
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::string old_;
    // Tells a variable that was unset from one that was empty, which old_ alone cannot.
    bool had_ = false;
};

TEST(AppPathsTest, DataAndSettingsFollowTheXdgRules) {
    struct Case {
        const char* name;
        const char* dataHome;
        const char* configHome;
        std::string dataOverride, configOverride;
        std::string data, config;
    };
    const std::vector<Case> cases = {
        {"XDG folders", "/x/data", "/x/config", "", "", "/x/data/morphlet", "/x/config/morphlet/config.json"},
        {"home fallback", nullptr, nullptr, "", "", "/home/p/.local/share/morphlet",
         "/home/p/.config/morphlet/config.json"},
        {"relative XDG values are ignored", "rel/data", "rel/config", "", "", "/home/p/.local/share/morphlet",
         "/home/p/.config/morphlet/config.json"},
        {"command line wins", "/x/data", "/x/config", "/cli/dir", "/cli/c.json", "/cli/dir", "/cli/c.json"},
    };
    // Stays in place for all cases, while the two XDG guards in the loop are undone after each
    // round.
    ScopedEnv home("HOME", "/home/p");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv data("XDG_DATA_HOME", c.dataHome);
        ScopedEnv config("XDG_CONFIG_HOME", c.configHome);
        EXPECT_EQ(app::AppPaths::DataDir(c.dataOverride), c.data);
        EXPECT_EQ(app::AppPaths::ConfigPath(c.configOverride), c.config);
    }
}

// Without HOME the save does not fall back to a shared folder: the home comes from the password
// database, as the shell's own would.
TEST(AppPathsTest, WithoutHomeThePasswordDatabaseNamesIt) {
    const passwd* entry = getpwuid(geteuid());
    if (!entry || !entry->pw_dir || entry->pw_dir[0] != '/')
        GTEST_SKIP() << "no home in the password database";
    const std::string home = entry->pw_dir;
    // Unset, empty and relative values must all count as no home. The cast gives the list one
    // element type; a bare nullptr beside string literals would not deduce.
    for (const char* value : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        SCOPED_TRACE(value ? value : "unset");
        ScopedEnv unset("HOME", value);
        ScopedEnv data("XDG_DATA_HOME", nullptr);
        ScopedEnv config("XDG_CONFIG_HOME", nullptr);
        EXPECT_EQ(app::AppPaths::DataDir(""), home + "/.local/share/morphlet");
        EXPECT_EQ(app::AppPaths::ConfigPath(""), home + "/.config/morphlet/config.json");
    }
}

}  // namespace
