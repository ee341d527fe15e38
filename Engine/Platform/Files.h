#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// File-system helpers of the game. Failures are logged with the path and reported by the result.
class Files {
public:
    static bool Exists(const std::string& path);
    static bool IsDirectory(const std::string& path);
    // True when the directory exists afterwards.
    static bool CreateDirectories(const std::string& path);
    // True when nothing is left at the path afterwards (also when nothing was there).
    static bool DeleteRecursive(const std::string& path);
    // Player data files are small; anything larger is taken as damage rather than read without end.
    static constexpr std::size_t MaxReadBytes = 4u << 20;
    // Whole regular file as bytes; nothing when it is missing, unreadable, not a regular file (a FIFO
    // or device would block or never end) or larger than MaxReadBytes. The reason goes to *why.
    static std::optional<std::string> ReadText(const std::string& path, std::string* why = nullptr);
    // Replaces the file in one step: a reader sees either the old content or the new, whole.
    static bool WriteAtomic(const std::string& path, std::string_view bytes);
    // Renames a damaged file to "<path>.damaged" (or "-2", "-3"... when taken) so nothing is lost;
    // returns the new path.
    static std::optional<std::string> SetAside(const std::string& path);

    // Deletes the temporaries of interrupted atomic writes ("<name>.tmp.<pid>.<n>") in the folder
    // whose writing process is gone; returns how many went.
    static int RemoveStaleTemporaries(const std::string& folder);

    // Removes one file and makes the removal durable; true when nothing is left at the path.
    static bool RemoveFile(const std::string& path);

    // The steps of an atomic write (and of a durable removal) that a crash test may stop the process at.
    enum class WriteStep { Staged, Committed, Removed };
    using WriteObserver = std::function<void(WriteStep step, const std::string& target)>;
    // Test seam: called after each step of every atomic write and removal; null removes it.
    static void SetWriteObserver(WriteObserver observer);
};

// The two halves of an atomic write: Stage writes and syncs a temporary file beside the target,
// Commit renames it over the target. An uncommitted temporary is removed on destruction.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::string target);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    bool Stage(std::string_view bytes);
    bool Commit();
    const std::string& TempPath() const { return _temp; }

private:
    std::string _target;
    std::string _temp;
    bool _staged = false;
};

} // namespace Engine
