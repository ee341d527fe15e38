#pragma once
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Engine {

// The game's font, opened once per pixel size; its path is a setting with a fallback search.
class Font {
public:
    // Preferred font file; tried before the fallbacks. Closes fonts opened from another file.
    static void SetPath(const std::string& path);
    // The file that will be used, or empty when none of the candidates exists.
    static std::string ResolvedPath();
    static std::vector<std::string> Candidates();
    // Null (logged once per size) when no font can be opened.
    static TTF_Font* Get(int pixelSize);
    static void Shutdown();
};

} // namespace Engine
