/*
 * Reads, replaces, renames and removes files through POSIX calls, logging most failures. An atomic
 * write goes through AtomicFileWriter: the bytes are written and synced to a temporary beside the
 * target, renamed over it, and the directory is synced. A process killed midway leaves a temporary
 * whose name carries its process id, by which RemoveStaleTemporaries later recognises it. An
 * optional observer is told of each completed step.
 */
#include "Engine/Platform/Files.h"

#include "Engine/Core/Log.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {
namespace fs = std::filesystem;
namespace {

std::string Describe(int error) { return std::strerror(error); }

// A bare name such as "a.json" has no parent, so "." stands for the current directory, which open
// can take.
std::string ParentOf(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// The rename is durable only once the directory entry itself is on disk.
void SyncDirectory(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool WriteAll(int fd, std::string_view bytes) {
    // write may take fewer bytes than asked, so the part written is cut off and the rest tried
    // again.
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            // A signal interrupted the call before anything was written, so it is repeated.
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

Files::WriteObserver& Observer() {
    static Files::WriteObserver observer;
    return observer;
}

void Notify(Files::WriteStep step, const std::string& target) {
    if (Observer()) Observer()(step, target);
}

std::optional<std::string> Refuse(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return std::nullopt;
}

// Reads at most limit + 1 bytes, so a file that grows or never ends is caught by its size.
bool ReadBounded(int fd, std::size_t limit, std::string& out) {
    char buffer[65536];
    // Passing the limit still returns true; ReadText recognises that case by the size of the
    // content.
    while (out.size() <= limit) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (got == 0) break;
        out.append(buffer, std::size_t(got));
    }
    return true;
}

// The writer's process id of a temporary named "<target>.tmp.<pid>.<n>", or 0 for another name.
long TemporaryWriter(const std::string& name) {
    // The last mark counts, so a target whose own name contains ".tmp." still works.
    // "a.json.tmp.123.4" gives 123, while "a.json.tmp.123" has no second number and gives 0.
    std::size_t mark = name.rfind(".tmp.");
    if (mark == std::string::npos || mark == 0) return 0;
    std::string_view rest = std::string_view(name).substr(mark + 5);
    std::size_t dot = rest.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == rest.size()) return 0;
    long pid = 0;
    auto [end, error] = std::from_chars(rest.data(), rest.data() + dot, pid);
    if (error != std::errc() || end != rest.data() + dot || pid <= 0) return 0;
    for (char c : rest.substr(dot + 1))
        if (c < '0' || c > '9') return 0;
    return pid;
}

// Our own process writes nothing while it cleans up, so only another live process keeps its temporaries.
bool WriterIsAlive(long pid) {
    // A temporary bearing our own id can come from an earlier process whose id was reused, so it
    // may go.
    if (pid == long(::getpid())) return false;
    // Signal 0 delivers nothing and only tests for the process. EPERM means that it exists but
    // belongs to someone else.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

} // namespace

int Files::RemoveStaleTemporaries(const std::string& folder) {
    std::error_code error;
    int removed = 0;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        long pid = TemporaryWriter(name);
        // Kept apart from the iterator's error, so one file that cannot be checked or removed does
        // not end the loop.
        std::error_code fileError;
        if (pid == 0 || WriterIsAlive(pid) || !it->is_regular_file(fileError)) continue;
        if (fs::remove(it->path(), fileError)) {
            ++removed;
            Log::Warning("Files: removed " + it->path().string() + ", left by an interrupted save");
        }
    }
    return removed;
}

void Files::SetWriteObserver(WriteObserver observer) { Observer() = std::move(observer); }

bool Files::Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool Files::IsDirectory(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool Files::CreateDirectories(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (fs::is_directory(path)) return true;
    Log::Error("Files: cannot create directory " + path + ": " + error.message());
    return false;
}

bool Files::DeleteRecursive(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    // A path that does not exist is no error for remove_all.
    if (!error) return true;
    Log::Error("Files: cannot delete " + path + ": " + error.message());
    return false;
}

std::optional<std::string> Files::ReadText(const std::string& path, std::string* why) {
    const std::string tooLarge = "larger than " + std::to_string(MaxReadBytes) + " bytes";
    struct stat info {};
    // Checked before opening: opening a FIFO or a device may block or have effects of its own.
    if (::stat(path.c_str(), &info) != 0) return Refuse(why, Describe(errno));
    if (!S_ISREG(info.st_mode)) return Refuse(why, "not a regular file");
    if (std::size_t(info.st_size) > MaxReadBytes) return Refuse(why, tooLarge);
    // If a FIFO took the path's place since the check, O_NONBLOCK keeps the open from waiting for
    // a writer; O_NOCTTY keeps a terminal from becoming the controlling one.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Refuse(why, Describe(errno));
    std::string content;
    // Checked again on the open file: the path may have been swapped in between.
    bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    bool read = regular && ReadBounded(fd, MaxReadBytes, content);
    // Saved now because close may change errno.
    int error = errno;
    ::close(fd);
    if (!regular) return Refuse(why, "not a regular file");
    if (!read) {
        Log::Error("Files: cannot read " + path + ": " + Describe(error));
        return Refuse(why, Describe(error));
    }
    // The file may have grown since its size was checked.
    if (content.size() > MaxReadBytes) return Refuse(why, tooLarge);
    return content;
}

bool Files::WriteAtomic(const std::string& path, std::string_view bytes) {
    AtomicFileWriter writer(path);
    // If either half fails, the writer's destructor removes the temporary and the old file stays
    // as it was.
    return writer.Stage(bytes) && writer.Commit();
}

bool Files::RemoveFile(const std::string& path) {
    // A file already missing counts as removed, and the directory is still synced and the observer
    // told.
    if (std::remove(path.c_str()) != 0 && errno != ENOENT) {
        Log::Error("Files: cannot remove " + path + ": " + Describe(errno));
        return false;
    }
    SyncDirectory(ParentOf(path));
    Notify(WriteStep::Removed, path);
    return true;
}

std::optional<std::string> Files::SetAside(const std::string& path) {
    for (int attempt = 1; attempt < 1000; ++attempt) {
        std::string candidate = path + ".damaged";
        if (attempt > 1) candidate.append("-").append(std::to_string(attempt));
        // rename would silently replace an existing file, so taken names are skipped: ".damaged",
        // then ".damaged-2", up to ".damaged-999".
        if (Exists(candidate)) continue;
        if (std::rename(path.c_str(), candidate.c_str()) != 0) {
            Log::Error("Files: cannot set aside " + path + ": " + Describe(errno));
            return std::nullopt;
        }
        return candidate;
    }
    Log::Error("Files: no free name to set aside " + path);
    return std::nullopt;
}

AtomicFileWriter::AtomicFileWriter(std::string target) : _target(std::move(target)) {
    static unsigned counter = 0;
    // The temporary shares the target's directory because rename cannot cross file systems. The
    // process id and the counter keep the names of two writers for one target apart.
    _temp = _target + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(++counter);
}

AtomicFileWriter::~AtomicFileWriter() {
    if (_staged) std::remove(_temp.c_str());
}

bool AtomicFileWriter::Stage(std::string_view bytes) {
    int fd = ::open(_temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Files: cannot write " + _target + ": " + Describe(errno));
        return false;
    }
    // Set before any byte is written, so the destructor also removes a half-written temporary. It
    // does not mean that the write succeeded: call Commit only after Stage has returned true.
    _staged = true;
    // The content must be on disk before the rename, or a power loss could leave the new name on
    // incomplete data.
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int error = errno;
    // close can report a late write error; an earlier error is kept in preference to it.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) Log::Error("Files: cannot write " + _target + ": " + Describe(error));
    if (ok) Notify(Files::WriteStep::Staged, _target);
    return ok;
}

bool AtomicFileWriter::Commit() {
    if (!_staged) return false;
    if (std::rename(_temp.c_str(), _target.c_str()) != 0) {
        Log::Error("Files: cannot replace " + _target + ": " + Describe(errno));
        return false;
    }
    // The temporary's name is gone after the rename, so the destructor has nothing to remove.
    // After a failed rename the mark stays and it cleans up.
    _staged = false;
    SyncDirectory(ParentOf(_target));
    Notify(Files::WriteStep::Committed, _target);
    return true;
}

} // namespace Engine
