#pragma once
#include <map>
#include <optional>
#include <string>

namespace Manager {

// The commit record of a change that spans several save files: the new text of every file, written
// and synced as one file beside them and committed by one rename. Once committed the change counts
// as made; the files are then replaced one by one and the journal removed. A start that finds a
// committed journal replaces the files again before anything is read.
class SaveJournal {
public:
    // File name in the save folder -> its whole new text.
    using Files = std::map<std::string, std::string>;

    static std::string Path();
    // Writes the journal and commits it; false (nothing committed) when it cannot.
    static bool Commit(const Files& files);
    // Replaces every file the journal names, then removes it; false when a file could not be written
    // (the journal stays for the next try).
    static bool Apply(const Files& files);
    // Finishes a journal left by an interrupted change: true when none is left. An unreadable journal
    // is set aside, since its change cannot be told apart from damage.
    static bool Recover();
    // The files of a committed journal that could not be applied yet; nothing when there is none.
    static std::optional<Files> Pending();
    // The text a pending journal holds for a file, so a load sees the committed change.
    static std::optional<std::string> PendingText(const std::string& fileName);

private:
    static std::optional<Files> Read(std::string& error);
    static bool IsSaveFileName(const std::string& name);
};

} // namespace Manager
