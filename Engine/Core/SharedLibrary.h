#pragma once

#include <mutex>
#include <string>

namespace Engine {

// A shared library opened at the first call into it, so a run that never draws, plays a sound or
// decodes a picture never loads the libraries behind it (they cost more to load than a short battle).
class SharedLibrary {
public:
    // `fileName` is the library's versioned name, as the runtime package installs it. A library
    // that is not SDL itself leaves the reason it could not be opened in SDL's error text.
    explicit SharedLibrary(const char* fileName, bool reportToSdl = true)
        : _fileName(fileName), _reportToSdl(reportToSdl) {}

    // The exported function, or null when the library or the function is missing.
    template <typename Function>
    Function* Find(const char* name) {
        return reinterpret_cast<Function*>(Symbol(name));
    }
    // The exported function; a missing library or function ends the program with the reason.
    template <typename Function>
    Function* Require(const char* name) {
        return reinterpret_cast<Function*>(RequiredSymbol(name));
    }

private:
    void* Symbol(const char* name);
    void* RequiredSymbol(const char* name);

    const char* _fileName;
    bool _reportToSdl;
    std::once_flag _opened;
    void* _handle = nullptr;
    std::string _failure;
};

} // namespace Engine
