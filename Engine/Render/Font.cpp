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
struct FontState {
    std::string preferred;
    std::string opened;
    std::map<int, TTF_Font*> bySize;
    std::set<int> failedSizes;
    // Fonts are closed at exit so leak checks stay quiet.
    ~FontState() {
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
    if (ResolvedPath() != State().opened) CloseAll();
}

std::vector<std::string> Font::Candidates() {
    std::vector<std::string> candidates;
    if (!State().preferred.empty()) candidates.push_back(State().preferred);
    if (const char* env = std::getenv("CARDGAME_FONT")) candidates.emplace_back(env);
    candidates.insert(candidates.end(), {
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    });
    return candidates;
}

std::string Font::ResolvedPath() {
    for (const std::string& candidate : Candidates()) {
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return {};
}

TTF_Font* Font::Get(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    FontState& state = State();
    if (auto found = state.bySize.find(pixelSize); found != state.bySize.end()) return found->second;
    if (state.failedSizes.count(pixelSize)) return nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("Font: cannot start the font library: ") + TTF_GetError());
        state.failedSizes.insert(pixelSize);
        return nullptr;
    }
    std::string path = ResolvedPath();
    if (path.empty()) {
        Log::Error("Font: no font file found (set a font path or CARDGAME_FONT)");
        state.failedSizes.insert(pixelSize);
        return nullptr;
    }
    // Face 0 of a collection is the Simplified Chinese one.
    TTF_Font* font = TTF_OpenFontIndex(path.c_str(), pixelSize, 0);
    if (!font) {
        Log::Error("Font: cannot open " + path + ": " + TTF_GetError());
        state.failedSizes.insert(pixelSize);
        return nullptr;
    }
    state.opened = path;
    state.bySize[pixelSize] = font;
    return font;
}

void Font::Shutdown() {
    CloseAll();
    State().opened.clear();
}

} // namespace Engine
