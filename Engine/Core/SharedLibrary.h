#pragma once

#include <mutex>

namespace Engine {

// A shared library opened at the first call into it, so a run that never plays a sound or decodes a
// picture never loads the codec libraries behind it (they cost more to load than a short battle).
class SharedLibrary {
public:
    // `fileName` is the library's versioned name, as the runtime package installs it.
    explicit SharedLibrary(const char* fileName) : _fileName(fileName) {}

    // The exported function, or null when the library or the function is missing (SDL's error
    // text then says why).
    template <typename Function>
    Function* Find(const char* name) {
        return reinterpret_cast<Function*>(Symbol(name));
    }

private:
    void* Symbol(const char* name);

    const char* _fileName;
    std::once_flag _opened;
    void* _handle = nullptr;
};

} // namespace Engine
