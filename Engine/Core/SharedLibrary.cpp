#include "Engine/Core/SharedLibrary.h"

#include <SDL_loadso.h>

namespace Engine {

void* SharedLibrary::Symbol(const char* name) {
    std::call_once(_opened, [this] { _handle = SDL_LoadObject(_fileName); });
    return _handle ? SDL_LoadFunction(_handle, name) : nullptr;
}

} // namespace Engine
