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
    // The first candidate that exists and has not failed to open; empty when there is none.
    static std::string ResolvedPath();
    // The preferred path, $CARDGAME_FONT, then the fallbacks, in that order.
    static std::vector<std::string> Candidates();
    // The font files searched after the preferred path and $CARDGAME_FONT; the system's CJK
    // fonts unless changed.
    static void SetFallbacks(std::vector<std::string> paths);
    static std::vector<std::string> SystemFallbacks();
    // The first candidate that opens at pixelSize, its path in chosen; a file that exists but does
    // not open is logged once and passed over from then on. Null when none opens, with the reason
    // for each candidate in failures.
    static TTF_Font* OpenFirst(const std::vector<std::string>& candidates, int pixelSize, std::string& chosen,
                               std::string& failures);
    // Null (logged once) when no candidate can be opened.
    static TTF_Font* Get(int pixelSize);
    // Whether text can be drawn at all; otherwise a one-line reason naming every candidate.
    static bool Usable(std::string& error);
    // Closes every font and forgets which files failed.
    static void Shutdown();

private:
    static constexpr int kCheckSize = 32;
};

} // namespace Engine
