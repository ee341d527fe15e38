/*
 * Opens a library with dlopen at the first symbol lookup and resolves functions by name, keeping
 * the failure text for the caller, SDL or the exit message.
 */
#include "Engine/Core/SharedLibrary.h"

#include <SDL_error.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace Engine {

void* SharedLibrary::Symbol(const char* name) {
    // Opening is tried once; after a failure, later lookups return null without another attempt.
    std::call_once(_opened, [this] {
        _handle = dlopen(_fileName, RTLD_LAZY | RTLD_LOCAL);
        if (!_handle) _failure = dlerror();
    });
    void* found = _handle ? dlsym(_handle, name) : nullptr;
    if (!found && _handle) _failure = std::string("no ") + name + " in " + _fileName;
    if (!found && _reportToSdl) SDL_SetError("%s", _failure.c_str());
    return found;
}

void* SharedLibrary::RequiredSymbol(const char* name) {
    void* found = Symbol(name);
    if (found) return found;
    std::fprintf(stderr, "CardGame: cannot load %s: %s\n", _fileName, _failure.c_str());
    std::exit(1);
}

} // namespace Engine
