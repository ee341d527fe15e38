// The picture functions the renderer calls, forwarded to the image library opened at the first
// call. The program does not link it: its JPEG, TIFF and WebP libraries would otherwise load into
// every run, also headless ones that decode nothing. Each answers as the library does on failure
// when it cannot be loaded.
#include "Engine/Core/SharedLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

namespace {
Engine::SharedLibrary& Images() {
    static Engine::SharedLibrary library("libSDL2_image-2.0.so.0");
    return library;
}
} // namespace

extern "C" {

SDL_Surface* IMG_Load(const char* file) {
    static auto* real = Images().Find<decltype(IMG_Load)>("IMG_Load");
    return real ? real(file) : nullptr;
}
int IMG_SavePNG(SDL_Surface* surface, const char* file) {
    static auto* real = Images().Find<decltype(IMG_SavePNG)>("IMG_SavePNG");
    return real ? real(surface, file) : -1;
}

} // extern "C"
