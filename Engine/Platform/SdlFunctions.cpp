// The SDL and font functions the engine calls, forwarded to the libraries opened at the first call.
// The program links neither: they and the sound, display, input and font libraries behind them
// (about sixty) would otherwise load into every run, also headless battles that never call them. A
// function missing from here fails the link; add it below as the others are.
#include "Engine/Core/SharedLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdarg>
#include <cstdio>

namespace {
// Being a local static, the library object is built when a forwarder first asks for it, so code
// running during static initialisation can call SDL without depending on the order in which source
// files are initialised. The forwarders keep plain function pointers into this library, and those
// are good only while it stays loaded.
Engine::SharedLibrary& Sdl() {
    // This is the runtime name of the SDL2 library on Linux, not the unversioned name that
    // development packages add for linking, so a player's machine needs no development files. It
    // must stay the same major SDL as the SDL.h included above, because the forwarders take their
    // types from that header.
    static Engine::SharedLibrary library("libSDL2-2.0.so.0", false);
    return library;
}
// Kept apart from Sdl() so that a run which draws or plays sound without calling a TTF_ function
// does not open the font library. SDL_ttf itself depends on SDL2, and the surfaces it returns are
// ordinary SDL surfaces, to be freed through SDL_FreeSurface.
Engine::SharedLibrary& Fonts() {
    static Engine::SharedLibrary library("libSDL2_ttf-2.0.so.0");
    return library;
}
} // namespace

// Defines a function under the library's own C name, so callers include the normal headers and
// their calls link to this definition. For SDL_Delay it yields a body that asks Sdl() for
// "SDL_Delay" once, keeps the pointer in a static, and returns real(ms). Later calls reuse the
// pointer, and the language makes the first lookup happen once even if two threads arrive
// together. The parameter and argument lists carry their own parentheses so that their commas do
// not split the macro's arguments. Returning a void expression is legal C++, so void functions
// need no second macro.
#define CARDGAME_FORWARD(library, result, name, parameters, arguments)                                                 \
    result name parameters {                                                                                           \
        static auto* real = library().Require<decltype(name)>(#name);                                                  \
        return real arguments;                                                                                         \
    }

extern "C" {

// Formatted here: a variable argument list cannot be passed on.
int SDL_SetError(SDL_PRINTF_FORMAT_STRING const char* format, ...) {
    // Written out by hand because the macro can name the fixed parameters but has no way to
    // forward the "..." part. The looked-up type is still the variadic one from the header, so the
    // call below uses the right calling convention.
    static auto* real = Sdl().Require<decltype(SDL_SetError)>("SDL_SetError");
    // Limits the message to 1023 characters and the terminator; vsnprintf cuts off a longer one
    // instead of writing past the end.
    char text[1024];
    va_list arguments;
    // Names the last fixed parameter, after which the variable ones begin. It must be paired with
    // va_end in this same function before returning.
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    // The finished text goes in as an argument, never as the format, since it may hold percent
    // signs of its own. A format of "100%% done" becomes "100% done", and reading that as a format
    // again would take "% d" for a conversion with no argument behind it.
    return real("%s", text);
}

// The first argument picks the library: a TTF_ function listed with Sdl would compile and link,
// then be looked up in the wrong library at its first call. Types that differ from the header's
// declaration fail to compile, but swapped arguments of the same type, such as w and h, do not.
// Some familiar SDL names are header macros, so the entry must be the function behind them:
// SDL_BlitSurface needs SDL_UpperBlit, SDL_BlitScaled needs SDL_UpperBlitScaled, and SDL_LoadWAV
// needs both SDL_LoadWAV_RW and SDL_RWFromFile.
CARDGAME_FORWARD(Sdl, SDL_Surface*, SDL_ConvertSurfaceFormat, (SDL_Surface * src, Uint32 pixel_format, Uint32 flags),
                 (src, pixel_format, flags))
CARDGAME_FORWARD(Sdl, SDL_Renderer*, SDL_CreateRenderer, (SDL_Window * window, int index, Uint32 flags),
                 (window, index, flags))
CARDGAME_FORWARD(Sdl, SDL_Surface*, SDL_CreateRGBSurfaceWithFormat,
                 (Uint32 flags, int width, int height, int depth, Uint32 format), (flags, width, height, depth, format))
CARDGAME_FORWARD(Sdl, SDL_Renderer*, SDL_CreateSoftwareRenderer, (SDL_Surface * surface), (surface))
CARDGAME_FORWARD(Sdl, SDL_Texture*, SDL_CreateTextureFromSurface, (SDL_Renderer * renderer, SDL_Surface* surface),
                 (renderer, surface))
CARDGAME_FORWARD(Sdl, SDL_Window*, SDL_CreateWindow, (const char* title, int x, int y, int w, int h, Uint32 flags),
                 (title, x, y, w, h, flags))
CARDGAME_FORWARD(Sdl, void, SDL_Delay, (Uint32 ms), (ms))
CARDGAME_FORWARD(Sdl, void, SDL_DestroyRenderer, (SDL_Renderer * renderer), (renderer))
CARDGAME_FORWARD(Sdl, void, SDL_DestroyTexture, (SDL_Texture * texture), (texture))
CARDGAME_FORWARD(Sdl, void, SDL_DestroyWindow, (SDL_Window * window), (window))
CARDGAME_FORWARD(Sdl, int, SDL_FillRect, (SDL_Surface * dst, const SDL_Rect* rect, Uint32 color), (dst, rect, color))
CARDGAME_FORWARD(Sdl, void, SDL_FreeSurface, (SDL_Surface * surface), (surface))
CARDGAME_FORWARD(Sdl, void, SDL_FreeWAV, (Uint8 * audio_buf), (audio_buf))
CARDGAME_FORWARD(Sdl, const char*, SDL_GetCurrentVideoDriver, (void), ())
CARDGAME_FORWARD(Sdl, char*, SDL_getenv, (const char* name), (name))
CARDGAME_FORWARD(Sdl, const char*, SDL_GetError, (void), ())
CARDGAME_FORWARD(Sdl, Uint32, SDL_GetMouseState, (int* x, int* y), (x, y))
CARDGAME_FORWARD(Sdl, Uint64, SDL_GetPerformanceCounter, (void), ())
CARDGAME_FORWARD(Sdl, Uint64, SDL_GetPerformanceFrequency, (void), ())
CARDGAME_FORWARD(Sdl, const char*, SDL_GetPixelFormatName, (Uint32 format), (format))
CARDGAME_FORWARD(Sdl, int, SDL_GetRendererOutputSize, (SDL_Renderer * renderer, int* w, int* h), (renderer, w, h))
CARDGAME_FORWARD(Sdl, void, SDL_GetRGBA,
                 (Uint32 pixel, const SDL_PixelFormat* format, Uint8* r, Uint8* g, Uint8* b, Uint8* a),
                 (pixel, format, r, g, b, a))
CARDGAME_FORWARD(Sdl, int, SDL_GetSurfaceBlendMode, (SDL_Surface * surface, SDL_BlendMode* blendMode),
                 (surface, blendMode))
CARDGAME_FORWARD(Sdl, void, SDL_GetWindowSize, (SDL_Window * window, int* w, int* h), (window, w, h))
CARDGAME_FORWARD(Sdl, SDL_Surface*, SDL_GetWindowSurface, (SDL_Window * window), (window))
CARDGAME_FORWARD(Sdl, int, SDL_InitSubSystem, (Uint32 flags), (flags))
CARDGAME_FORWARD(Sdl, SDL_bool, SDL_IntersectRect, (const SDL_Rect* A, const SDL_Rect* B, SDL_Rect* result),
                 (A, B, result))
CARDGAME_FORWARD(Sdl, SDL_AudioSpec*, SDL_LoadWAV_RW,
                 (SDL_RWops * src, int freesrc, SDL_AudioSpec* spec, Uint8** audio_buf, Uint32* audio_len),
                 (src, freesrc, spec, audio_buf, audio_len))
CARDGAME_FORWARD(Sdl, int, SDL_LockSurface, (SDL_Surface * surface), (surface))
CARDGAME_FORWARD(Sdl, Uint32, SDL_MapRGBA, (const SDL_PixelFormat* format, Uint8 r, Uint8 g, Uint8 b, Uint8 a),
                 (format, r, g, b, a))
CARDGAME_FORWARD(Sdl, int, SDL_PollEvent, (SDL_Event * event), (event))
CARDGAME_FORWARD(Sdl, void, SDL_QuitSubSystem, (Uint32 flags), (flags))
CARDGAME_FORWARD(Sdl, int, SDL_RenderClear, (SDL_Renderer * renderer), (renderer))
CARDGAME_FORWARD(Sdl, int, SDL_RenderCopy,
                 (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Rect* srcrect, const SDL_Rect* dstrect),
                 (renderer, texture, srcrect, dstrect))
CARDGAME_FORWARD(Sdl, int, SDL_RenderCopyEx,
                 (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Rect* srcrect, const SDL_Rect* dstrect,
                  const double angle, const SDL_Point* center, const SDL_RendererFlip flip),
                 (renderer, texture, srcrect, dstrect, angle, center, flip))
CARDGAME_FORWARD(Sdl, int, SDL_RenderCopyExF,
                 (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Rect* srcrect, const SDL_FRect* dstrect,
                  const double angle, const SDL_FPoint* center, const SDL_RendererFlip flip),
                 (renderer, texture, srcrect, dstrect, angle, center, flip))
CARDGAME_FORWARD(Sdl, int, SDL_RenderFillRect, (SDL_Renderer * renderer, const SDL_Rect* rect), (renderer, rect))
CARDGAME_FORWARD(Sdl, int, SDL_RenderFillRectF, (SDL_Renderer * renderer, const SDL_FRect* rect), (renderer, rect))
CARDGAME_FORWARD(Sdl, int, SDL_RenderFlush, (SDL_Renderer * renderer), (renderer))
CARDGAME_FORWARD(Sdl, int, SDL_RenderGeometry,
                 (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int num_vertices,
                  const int* indices, int num_indices),
                 (renderer, texture, vertices, num_vertices, indices, num_indices))
CARDGAME_FORWARD(Sdl, void, SDL_RenderPresent, (SDL_Renderer * renderer), (renderer))
CARDGAME_FORWARD(Sdl, int, SDL_RenderReadPixels,
                 (SDL_Renderer * renderer, const SDL_Rect* rect, Uint32 format, void* pixels, int pitch),
                 (renderer, rect, format, pixels, pitch))
CARDGAME_FORWARD(Sdl, int, SDL_RenderSetClipRect, (SDL_Renderer * renderer, const SDL_Rect* rect), (renderer, rect))
CARDGAME_FORWARD(Sdl, int, SDL_RWclose, (SDL_RWops * context), (context))
CARDGAME_FORWARD(Sdl, SDL_RWops*, SDL_RWFromFile, (const char* file, const char* mode), (file, mode))
CARDGAME_FORWARD(Sdl, size_t, SDL_RWwrite, (SDL_RWops * context, const void* ptr, size_t size, size_t num),
                 (context, ptr, size, num))
CARDGAME_FORWARD(Sdl, SDL_bool, SDL_SetHintWithPriority,
                 (const char* name, const char* value, SDL_HintPriority priority), (name, value, priority))
CARDGAME_FORWARD(Sdl, int, SDL_SetRenderDrawBlendMode, (SDL_Renderer * renderer, SDL_BlendMode blendMode),
                 (renderer, blendMode))
CARDGAME_FORWARD(Sdl, int, SDL_SetRenderDrawColor, (SDL_Renderer * renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a),
                 (renderer, r, g, b, a))
CARDGAME_FORWARD(Sdl, int, SDL_SetSurfaceBlendMode, (SDL_Surface * surface, SDL_BlendMode blendMode),
                 (surface, blendMode))
CARDGAME_FORWARD(Sdl, int, SDL_SetTextureAlphaMod, (SDL_Texture * texture, Uint8 alpha), (texture, alpha))
CARDGAME_FORWARD(Sdl, int, SDL_SetTextureBlendMode, (SDL_Texture * texture, SDL_BlendMode blendMode),
                 (texture, blendMode))
CARDGAME_FORWARD(Sdl, int, SDL_SetTextureColorMod, (SDL_Texture * texture, Uint8 r, Uint8 g, Uint8 b),
                 (texture, r, g, b))
CARDGAME_FORWARD(Sdl, void, SDL_StopTextInput, (void), ())
CARDGAME_FORWARD(Sdl, void, SDL_UnlockSurface, (SDL_Surface * surface), (surface))
CARDGAME_FORWARD(Sdl, int, SDL_UpperBlit,
                 (SDL_Surface * src, const SDL_Rect* srcrect, SDL_Surface* dst, SDL_Rect* dstrect),
                 (src, srcrect, dst, dstrect))
CARDGAME_FORWARD(Sdl, int, SDL_UpperBlitScaled,
                 (SDL_Surface * src, const SDL_Rect* srcrect, SDL_Surface* dst, SDL_Rect* dstrect),
                 (src, srcrect, dst, dstrect))
CARDGAME_FORWARD(Sdl, Uint32, SDL_WasInit, (Uint32 flags), (flags))
CARDGAME_FORWARD(Sdl, size_t, SDL_WriteLE16, (SDL_RWops * dst, Uint16 value), (dst, value))
CARDGAME_FORWARD(Sdl, size_t, SDL_WriteLE32, (SDL_RWops * dst, Uint32 value), (dst, value))

CARDGAME_FORWARD(Fonts, void, TTF_CloseFont, (TTF_Font * font), (font))
CARDGAME_FORWARD(Fonts, int, TTF_FontLineSkip, (const TTF_Font* font), (font))
CARDGAME_FORWARD(Fonts, int, TTF_GlyphIsProvided32, (TTF_Font * font, Uint32 ch), (font, ch))
CARDGAME_FORWARD(Fonts, int, TTF_Init, (void), ())
CARDGAME_FORWARD(Fonts, TTF_Font*, TTF_OpenFontIndex, (const char* file, int ptsize, long index), (file, ptsize, index))
CARDGAME_FORWARD(Fonts, void, TTF_Quit, (void), ())
CARDGAME_FORWARD(Fonts, SDL_Surface*, TTF_RenderUTF8_Blended, (TTF_Font * font, const char* text, SDL_Color fg),
                 (font, text, fg))
CARDGAME_FORWARD(Fonts, int, TTF_SizeUTF8, (TTF_Font * font, const char* text, int* w, int* h), (font, text, w, h))
CARDGAME_FORWARD(Fonts, int, TTF_WasInit, (void), ())

} // extern "C"
