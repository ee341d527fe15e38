/*
 * Makes a change to several save files take effect as a whole or not at all. Commit writes all new
 * texts into one journal, then Apply replaces the files and removes the journal last. If Apply
 * stops half way the journal remains, and Recover reads it back and applies it again from the
 * beginning. Repeating is harmless because each entry holds a file's whole text, not a difference.
 */
#include "Script/Data/SaveJournal.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Platform/Files.h"
#include "Script/Core/GameState.h"

namespace Manager {

std::string SaveJournal::Path() { return GameUtility::GameState::savePath() + "/commit.journal"; }

// "a.save" passes; ".save" fails for having nothing before the suffix, and "../a.save" fails on
// both the slash and the leading dot.
bool SaveJournal::IsSaveFileName(const std::string& name) {
    const std::string suffix = ".save";
    // The journal is outside input: a name must stay a plain file inside the save folder.
    return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0 &&
           name.find('/') == std::string::npos && name.find('\\') == std::string::npos && name.front() != '.' &&
           name.find('\0') == std::string::npos;
}

// Names are not checked here, but Read refuses the whole journal over one that IsSaveFileName
// rejects. Names and texts must be valid UTF-8, since this form of dump throws on anything else.
bool SaveJournal::Commit(const Files& files) {
    // Made an array explicitly, because with no files a default value would stay null and Read
    // would refuse it.
    Engine::Json entries = Engine::Json::array();
    for (const auto& [name, text] : files) entries.push_back({{"file", name}, {"text", text}});
    const Engine::Json journal = {{"files", entries}};
    return Engine::Files::WriteAtomic(Path(), journal.dump());
}

bool SaveJournal::Apply(const Files& files) {
    const std::string folder = GameUtility::GameState::savePath();
    for (const auto& [name, text] : files)
        if (!Engine::Files::WriteAtomic(folder + "/" + name, text)) return false;
    // Must come last: with the journal gone, nothing could finish a file that was not yet
    // replaced.
    return Engine::Files::RemoveFile(Path());
}

std::optional<SaveJournal::Files> SaveJournal::Read(std::string& error) {
    std::optional<std::string> text = Engine::Files::ReadText(Path(), &error);
    if (!text) return std::nullopt;
    // Parsing with exceptions off gives a discarded value for bad text, which the next test
    // catches.
    Engine::Json journal = Engine::Json::parse(*text, nullptr, false);
    if (journal.is_discarded() || !journal.is_object() || !journal.contains("files") || !journal["files"].is_array()) {
        error = "not a journal";
        return std::nullopt;
    }
    Files files;
    // One bad entry rejects the whole journal, since applying the rest would leave the files half
    // changed.
    for (const Engine::Json& entry : journal["files"]) {
        if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string() || !entry.contains("text") ||
            !entry["text"].is_string()) {
            error = "an entry without a file name and text";
            return std::nullopt;
        }
        std::string name = entry["file"].get<std::string>();
        if (!IsSaveFileName(name)) {
            error = "an entry names no save file of the folder: " + name;
            return std::nullopt;
        }
        files[name] = entry["text"].get<std::string>();
    }
    return files;
}

bool SaveJournal::Recover() {
    if (!Engine::Files::Exists(Path())) return true;
    std::string error;
    std::optional<Files> files = Read(error);
    if (!files) {
        Engine::Log::Error("damaged save journal " + Path() + ": " + error);
        if (std::optional<std::string> aside = Engine::Files::SetAside(Path()))
            Engine::Log::Warning("damaged save journal set aside as " + *aside);
        // True if the damaged journal was moved away; while it still stands there, the caller
        // learns that recovery is not done.
        return !Engine::Files::Exists(Path());
    }
    Engine::Log::Warning("finishing the save interrupted at " + Path());
    if (Apply(*files)) return true;
    Engine::Log::Error("the interrupted save " + Path() + " cannot be finished yet; its change is kept");
    return false;
}

// A journal that cannot be read counts as none here, and its error is dropped; Recover is the one
// that logs it.
std::optional<SaveJournal::Files> SaveJournal::Pending() {
    if (!Engine::Files::Exists(Path())) return std::nullopt;
    std::string error;
    return Read(error);
}

std::optional<std::string> SaveJournal::PendingText(const std::string& fileName) {
    std::optional<Files> files = Pending();
    if (!files) return std::nullopt;
    auto found = files->find(fileName);
    if (found == files->end()) return std::nullopt;
    return found->second;
}

} // namespace Manager
