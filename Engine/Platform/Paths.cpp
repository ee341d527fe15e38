/*
 * Chooses the data directory and builds the save and preference paths on it. Nothing is cached, so
 * SetDataDir affects later calls only, and no directory is created here.
 */
#include "Engine/Platform/Paths.h"

#include <cstdlib>

namespace Engine {
namespace {

std::string& Override() {
    static std::string dir;
    return dir;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

} // namespace

std::string Paths::DataDir() {
    // An explicit directory wins over CARDGAME_DATA_DIR, then XDG_DATA_HOME, then HOME.
    if (!Override().empty()) return Override();
    std::string fromTests = Environment("CARDGAME_DATA_DIR");
    if (!fromTests.empty()) return fromTests;
    // Relative values of XDG_DATA_HOME are invalid and ignored.
    std::string xdg = Environment("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') return xdg + "/CardGame";
    std::string home = Environment("HOME");
    if (!home.empty()) return home + "/.local/share/CardGame";
    // Without any of these, data goes under the current working directory.
    return "CardGame-data";
}

std::string Paths::SavesDir() { return DataDir() + "/Saves"; }
std::string Paths::PreferencesFile() { return DataDir() + "/Preferences.json"; }
void Paths::SetDataDir(std::string dir) { Override() = std::move(dir); }

} // namespace Engine
