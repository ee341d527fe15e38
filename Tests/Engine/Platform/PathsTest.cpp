/*
 * Checks which source decides the data folder, one table row per source, and that the saves folder
 * follows it. Each row sets the three environment variables through scoped guards, applies the
 * command-line override, and compares both paths while the guards are still alive.
 */
#include "Engine/Platform/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using namespace Engine;

namespace {

// Sets or clears one environment variable for a scope, restoring it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // Copied into a string because the storage getenv points to may change once setenv runs.
        if (const char* old = std::getenv(name)) _old = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (_old) ::setenv(_name, _old->c_str(), 1);
        else ::unsetenv(_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; the string literals passed
    // here do.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(PathsTest, DataFolderFollowsOverrideThenEnvironmentThenXdgThenHome) {
    struct Row {
        const char* name;
        const char* override;
        const char* testDir;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Row rows[] = {
        {"command line wins", "/cli", "/env", "/xdg", "/home/p", "/cli"},
        {"test variable next", "", "/env", "/xdg", "/home/p", "/env"},
        {"xdg data home", "", nullptr, "/xdg", "/home/p", "/xdg/CardGame"},
        {"relative xdg is ignored", "", nullptr, "rel", "/home/p", "/home/p/.local/share/CardGame"},
        {"home fallback", "", nullptr, nullptr, "/home/p", "/home/p/.local/share/CardGame"},
    };
    for (const Row& row : rows) {
        ScopedEnv testDir("CARDGAME_DATA_DIR", row.testDir);
        ScopedEnv xdg("XDG_DATA_HOME", row.xdg);
        ScopedEnv home("HOME", row.home);
        Paths::SetDataDir(row.override);
        EXPECT_EQ(Paths::DataDir(), row.expected) << row.name;
        EXPECT_EQ(Paths::SavesDir(), std::string(row.expected) + "/Saves") << row.name;
    }
    // The guards restore only the environment. The override is separate state, cleared here
    // whatever the last row left in it.
    Paths::SetDataDir("");
}

} // namespace
