/*
 * Gives a test its own directory on disk and deletes it when the object goes out of scope, with
 * helpers to build paths inside it and count its entries.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

namespace TestSupport {

// A fresh directory for one test, removed with everything in it afterwards.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "cardgame-test-XXXXXX").string();
        // mkdtemp replaces the X's in the buffer it is given, so the pattern must be a writable
        // string. On failure it returns null and the path stays empty.
        char* made = ::mkdtemp(pattern.data());
        _path = made ? made : "";
    }
    ~TempDir() {
        // The error-code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would remove the directory while the other object still used it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return _path; }
    std::string operator/(const std::string& name) const { return _path + "/" + name; }

    // Counts direct children; what lies inside subfolders is not included.
    int EntryCount() const {
        int count = 0;
        for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(_path)) ++count;
        return count;
    }

private:
    std::string _path;
};

} // namespace TestSupport
