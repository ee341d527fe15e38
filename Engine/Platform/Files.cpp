#include "Engine/Platform/Files.h"

#include "Engine/Core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace Engine {
namespace fs = std::filesystem;
namespace {

std::string Describe(int error) { return std::strerror(error); }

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
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

} // namespace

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
    if (!error) return true;
    Log::Error("Files: cannot delete " + path + ": " + error.message());
    return false;
}

std::optional<std::string> Files::ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in || IsDirectory(path)) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        Log::Error("Files: cannot read " + path);
        return std::nullopt;
    }
    return content.str();
}

bool Files::WriteAtomic(const std::string& path, std::string_view bytes) {
    AtomicFileWriter writer(path);
    return writer.Stage(bytes) && writer.Commit();
}

std::optional<std::string> Files::SetAside(const std::string& path) {
    for (int attempt = 1; attempt < 1000; ++attempt) {
        std::string candidate = path + ".damaged";
        if (attempt > 1) candidate.append("-").append(std::to_string(attempt));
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
    _staged = true;
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) Log::Error("Files: cannot write " + _target + ": " + Describe(error));
    return ok;
}

bool AtomicFileWriter::Commit() {
    if (!_staged) return false;
    if (std::rename(_temp.c_str(), _target.c_str()) != 0) {
        Log::Error("Files: cannot replace " + _target + ": " + Describe(errno));
        return false;
    }
    _staged = false;
    SyncDirectory(ParentOf(_target));
    return true;
}

} // namespace Engine
