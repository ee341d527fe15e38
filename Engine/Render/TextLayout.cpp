/*
 * Breaks coloured UTF-8 runs into lines and places each piece in pixels. LayoutText first has
 * SplitUnits cut the runs into unbreakable units, then measures them, lets BreakLines assign them
 * to lines, and finally joins neighbouring pieces of equal colour into placed runs. Widths come
 * from a callback, so the layout itself needs no font; MeasureWith supplies one backed by SDL_ttf.
 */
#include "Engine/Render/TextLayout.h"

#include "Engine/Core/Utf8.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

enum class CharKind { Newline, Space, Ideograph, Closing, Word };

bool IsClosingPunctuation(char32_t c) {
    static const std::u32string closing = U",.!?;:)]}%，。！？、；：）」』》〉】…～";
    return closing.find(c) != std::u32string::npos;
}

CharKind Classify(char32_t c) {
    if (c == U'\n') return CharKind::Newline;
    // Spaces and closing punctuation must be tested before the ideograph ranges, which also
    // contain the ideographic space U+3000 and full-width marks such as U+FF0C.
    if (c == U' ' || c == U'\t' || c == U'\u3000') return CharKind::Space;
    if (IsClosingPunctuation(c)) return CharKind::Closing;
    // CJK blocks, kana, hangul and full-width forms break between any two characters.
    if ((c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
        (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF))
        return CharKind::Ideograph;
    return CharKind::Word;
}

struct Fragment {
    std::size_t run;
    std::string text;
};

// The smallest piece that a line break may not split.
struct Unit {
    std::vector<Fragment> fragments;
    CharKind kind = CharKind::Word;
    int width = 0;

    void Add(std::size_t run, std::string_view text) {
        if (!fragments.empty() && fragments.back().run == run) fragments.back().text.append(text);
        else fragments.push_back({run, std::string(text)});
    }
};

// Units may span runs: a word whose first half is red and second half blue becomes one unit with
// two fragments, so a colour change gives no break point. "Hello, world" yields "Hello,", a space
// and "world", because closing punctuation joins whatever precedes it except spaces and newlines.
std::vector<Unit> SplitUnits(const std::vector<TextRun>& runs) {
    std::vector<Unit> units;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        std::string_view text = runs[r].text;
        std::size_t i = 0;
        while (i < text.size()) {
            std::size_t start = i;
            CharKind kind = Classify(NextCodePoint(text, i));
            std::string_view piece = text.substr(start, i - start);
            bool joins = false;
            if (!units.empty()) {
                CharKind last = units.back().kind;
                if (kind == CharKind::Word) joins = last == CharKind::Word;
                else if (kind == CharKind::Space) joins = last == CharKind::Space;
                else if (kind == CharKind::Closing) joins = last != CharKind::Space && last != CharKind::Newline;
            }
            if (!joins) {
                units.emplace_back();
                // Punctuation that starts a unit counts as a word, so letters right after it join
                // it.
                units.back().kind = kind == CharKind::Closing ? CharKind::Word : kind;
            }
            units.back().Add(r, piece);
        }
    }
    return units;
}

struct Line {
    std::vector<const Unit*> units;
    int width = 0;
    bool HasContent() const { return !units.empty(); }
    void TrimTrailingSpace() {
        while (!units.empty() && units.back()->kind == CharKind::Space) {
            width -= units.back()->width;
            units.pop_back();
        }
    }
};

// The lines point into units, which must therefore outlive them and not be resized. There is at
// least one line, even for empty input.
std::vector<Line> BreakLines(const std::vector<Unit>& units, const TextLayoutSettings& settings) {
    bool limited = settings.wrap && settings.maxWidth > 0.0f;
    std::vector<Line> lines(1);
    for (const Unit& unit : units) {
        Line* line = &lines.back();
        if (unit.kind == CharKind::Newline) {
            line->TrimTrailingSpace();
            lines.emplace_back();
            continue;
        }
        // Spaces at the start of any line but the first are dropped, also after an explicit
        // newline.
        if (unit.kind == CharKind::Space && !line->HasContent() && lines.size() > 1) continue;
        // Spaces never cause a wrap; they may overhang and are trimmed later. With a limit of 100,
        // a word of 60, a space of 10 and a word of 50 make 120, so the second word moves down and
        // the first line ends up 60 wide. A unit too wide for an empty line stays there whole.
        if (limited && unit.kind != CharKind::Space && line->HasContent() &&
            line->width + unit.width > settings.maxWidth + 0.01f) {
            line->TrimTrailingSpace();
            lines.emplace_back();
            // Adding a line may move the vector's storage, so the pointer has to be taken again.
            line = &lines.back();
        }
        line->units.push_back(&unit);
        line->width += unit.width;
    }
    lines.back().TrimTrailingSpace();
    return lines;
}

} // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const std::size_t length = Utf8::SequenceLength(text, i);
    if (length == 0) {
        ++i;
        return U'\uFFFD';
    }
    const auto lead = static_cast<unsigned char>(text[i]);
    // The shift leaves just the payload bits of the lead byte. For E4 B8 AD the length is 3 and
    // the mask 0x0F, giving 4, then 0x138, then U+4E2D.
    char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += length;
    return c;
}

TextMeasure MeasureWith(TTF_Font* font) {
    return [font](std::string_view text) {
        if (!font || text.empty()) return 0;
        int width = 0, height = 0;
        // SDL_ttf needs a terminated string, which a string_view does not promise.
        std::string copy(text);
        TTF_SizeUTF8(font, copy.c_str(), &width, &height);
        return width;
    };
}

std::string TextLayout::LineText(int line) const {
    std::string text;
    for (const PlacedRun& run : runs)
        if (run.line == line) text += run.text;
    return text;
}

TextLayout LayoutText(const std::vector<TextRun>& runs, const TextMeasure& measure, const TextLayoutSettings& settings) {
    std::vector<Unit> units = SplitUnits(runs);
    for (Unit& unit : units)
        for (const Fragment& fragment : unit.fragments) unit.width += measure(fragment.text);

    TextLayout layout;
    layout.lineStep = static_cast<int>(std::lround(settings.lineHeight * settings.lineSpacing));
    std::vector<Line> lines = BreakLines(units, settings);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        int x = 0;
        for (const Unit* unit : lines[l].units) {
            for (const Fragment& fragment : unit->fragments) {
                int width = unit->fragments.size() == 1 ? unit->width : measure(fragment.text);
                PlacedRun* last = layout.runs.empty() ? nullptr : &layout.runs.back();
                if (last && last->line == int(l) && last->color == runs[fragment.run].color) {
                    last->text += fragment.text;
                    last->width += width;
                } else {
                    layout.runs.push_back({fragment.text, runs[fragment.run].color, int(l), x, width});
                }
                x += width;
            }
        }
        layout.lineWidths.push_back(lines[l].width);
        layout.width = std::max(layout.width, lines[l].width);
    }
    int count = layout.LineCount();
    // The last line takes its plain height, not a full step: three lines of height 20 at spacing
    // 1.5 have a step of 30 and need 30 * 2 + 20 = 80.
    layout.height = count == 0 ? 0 : layout.lineStep * (count - 1) + settings.lineHeight;
    return layout;
}

} // namespace Engine
