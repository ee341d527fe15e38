#pragma once
#include "Engine/Render/RichText.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// Pixel width of a piece of UTF-8 text.
using TextMeasure = std::function<int(std::string_view)>;
TextMeasure MeasureWith(TTF_Font* font);

// Wrapping and line height for one layout.
struct TextLayoutSettings {
    // Lines wrap when wider than this; 0 or less means no limit.
    float maxWidth = 0.0f;
    bool wrap = true;
    int lineHeight = 0;
    float lineSpacing = 1.0f;
};

// A coloured piece of one line, x in pixels from the line's left edge.
struct PlacedRun {
    std::string text;
    glm::vec4 color{1.0f};
    int line = 0;
    int x = 0;
    int width = 0;
};

// Text broken into lines: where each run goes and how much room it takes.
struct TextLayout {
    std::vector<PlacedRun> runs;
    std::vector<int> lineWidths;
    int width = 0;
    int height = 0;
    int lineStep = 0;

    int LineCount() const { return static_cast<int>(lineWidths.size()); }
    // Text of one line without colours.
    std::string LineText(int line) const;
};

// Breaks at spaces, between Chinese characters and at newlines, never inside a Latin word
// (a word wider than the line keeps its own line), and keeps closing punctuation off a line start.
TextLayout LayoutText(const std::vector<TextRun>& runs, const TextMeasure& measure, const TextLayoutSettings& settings);

// Decodes one UTF-8 code point at i and advances i; an invalid byte yields U+FFFD and moves one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& i);

} // namespace Engine
