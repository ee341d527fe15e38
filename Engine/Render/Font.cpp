/*
 * Finds a font file and keeps one open font per pixel size in a single process-wide state. Get
 * answers from that cache, or has OpenFirst try the candidates in order and remembers the files
 * and sizes that failed. SetPath and SetFallbacks close the fonts when the file they resolve to is
 * no longer the opened one, so a pointer from Get holds only until such a change or Shutdown. The
 * state has no lock, so calls from several threads need one outside.
 */
#include "Engine/Render/Font.h"

#include "Engine/Core/Log.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

namespace Engine {

namespace {
std::vector<std::string> SystemFonts() {
    return {
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    };
}

struct FontState {
    std::string preferred;
    std::string opened;
    std::map<int, TTF_Font*> bySize;
    // Sizes for which no candidate opened, so that Get does not search the disk again on every
    // call. CloseAll empties it, which gives a new path a fresh try.
    std::set<int> failedSizes;
    // Candidates that exist but did not open, with the reason.
    std::map<std::string, std::string> unusable;
    // Why the last search found no font.
    std::string failures;
    std::vector<std::string> fallbacks = SystemFonts();
    // Fonts are closed at exit so leak checks stay quiet.
    ~FontState() {
        // The fonts have to be closed before TTF_Quit, which takes down the library they depend
        // on.
        for (auto& [size, font] : bySize) TTF_CloseFont(font);
        if (TTF_WasInit()) TTF_Quit();
    }
};

FontState& State() {
    static FontState state;
    return state;
}

void CloseAll() {
    for (auto& [size, font] : State().bySize) TTF_CloseFont(font);
    State().bySize.clear();
    State().failedSizes.clear();
}
} // namespace

void Font::SetPath(const std::string& path) {
    State().preferred = path;
    // Before the first successful Get the opened path is empty, so any path that resolves also
    // clears the failed sizes.
    if (ResolvedPath() != State().opened) CloseAll();
}

std::vector<std::string> Font::Candidates() {
    std::vector<std::string> candidates;
    if (!State().preferred.empty()) candidates.push_back(State().preferred);
    if (const char* env = std::getenv("CARDGAME_FONT")) candidates.emplace_back(env);
    candidates.insert(candidates.end(), State().fallbacks.begin(), State().fallbacks.end());
    return candidates;
}

void Font::SetFallbacks(std::vector<std::string> paths) {
    State().fallbacks = std::move(paths);
    if (ResolvedPath() != State().opened) CloseAll();
}

std::string Font::ResolvedPath() {
    for (const std::string& candidate : Candidates()) {
        std::error_code error;
        // Skipping files known not to open keeps this answer in step with OpenFirst. A damaged
        // file that has not been tried yet can still be returned.
        if (State().unusable.count(candidate)) continue;
        // The error_code form makes a path that cannot be examined count as missing instead of
        // throwing.
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return {};
}

TTF_Font* Font::OpenFirst(const std::vector<std::string>& candidates, int pixelSize, std::string& chosen,
                          std::string& failures) {
    FontState& state = State();
    failures.clear();
    // The library starts at the first open. TTF_Init counts its calls, so the check avoids a
    // second start that the one TTF_Quit would not balance.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        failures = std::string("the font library did not start: ") + TTF_GetError();
        return nullptr;
    }
    for (const std::string& candidate : candidates) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(candidate, error)) {
            failures += (failures.empty() ? "" : "; ") + candidate + ": no such file";
            continue;
        }
        if (state.unusable.count(candidate)) {
            failures += (failures.empty() ? "" : "; ") + candidate + ": " + state.unusable[candidate];
            continue;
        }
        // Face 0 of a collection is the Simplified Chinese one.
        if (TTF_Font* font = TTF_OpenFontIndex(candidate.c_str(), pixelSize, 0)) {
            chosen = candidate;
            return font;
        }
        const std::string reason = TTF_GetError();
        // A damaged file is passed over for good, once said: the next font of the list takes its place.
        Log::Warning("Font: cannot open " + candidate + " (" + reason + "); trying the next font");
        state.unusable[candidate] = reason;
        failures += (failures.empty() ? "" : "; ") + candidate + ": " + reason;
    }
    return nullptr;
}

bool Font::Usable(std::string& error) {
    // A successful check leaves the font in the cache, so a later Get of that size costs nothing
    // more.
    if (Get(kCheckSize)) return true;
    error = "no font can be opened (" + State().failures + "); install fonts-wqy-microhei or set CARDGAME_FONT to a font file";
    return false;
}

TTF_Font* Font::Get(int pixelSize) {
    // Clamped before the lookup, so that out-of-range sizes share an entry: 0 is cached as 1 and
    // 900 as 512.
    pixelSize = std::clamp(pixelSize, 1, 512);
    FontState& state = State();
    if (auto found = state.bySize.find(pixelSize); found != state.bySize.end()) return found->second;
    if (state.failedSizes.count(pixelSize)) return nullptr;
    std::string chosen;
    TTF_Font* font = OpenFirst(Candidates(), pixelSize, chosen, state.failures);
    if (!font) {
        // Said once, not once per size.
        if (state.failedSizes.empty()) Log::Error("Font: no font can be opened (" + state.failures + ")");
        state.failedSizes.insert(pixelSize);
        return nullptr;
    }
    state.opened = chosen;
    state.bySize[pixelSize] = font;
    return font;
}

void Font::Shutdown() {
    // The preferred path, the fallbacks and the started library stay, so a later Get searches
    // afresh and opens fonts again.
    CloseAll();
    State().opened.clear();
    State().unusable.clear();
    State().failures.clear();
}

std::vector<std::string> Font::SystemFallbacks() { return SystemFonts(); }

} // namespace Engine
