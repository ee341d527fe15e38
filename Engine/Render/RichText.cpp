/*
 * Turns colour-tagged text into runs in one left-to-right scan. ParseRichText keeps a stack of
 * colours with the base colour at the bottom; OpeningTag recognises a tag through ParseHexColor,
 * and Append emits the literal text before each accepted tag in the colour on top. StripRichText
 * goes through the same scan, so both agree on what is markup.
 */
#include "Engine/Render/RichText.h"

namespace Engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Drops empty text and extends the last run when the colour is unchanged, so neighbouring runs
// differ in colour.
void Append(std::vector<TextRun>& runs, std::string_view text, const glm::vec4& color) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().color == color) runs.back().text.append(text);
    else runs.push_back({std::string(text), color});
}

// Length of an opening colour tag at the start of text and its colour, or 0.
std::size_t OpeningTag(std::string_view text, glm::vec4& color) {
    constexpr std::string_view prefix = "<color=";
    if (!text.starts_with(prefix)) return 0;
    std::size_t close = text.find('>');
    if (close == std::string_view::npos) return 0;
    std::string_view value = text.substr(prefix.size(), close - prefix.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (!value.starts_with('#')) return 0;
    auto parsed = ParseHexColor(value);
    if (!parsed) return 0;
    color = *parsed;
    return close + 1;
}

} // namespace

std::optional<glm::vec4> ParseHexColor(std::string_view hex) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        int high = HexDigit(hex[i * 2]), low = HexDigit(hex[i * 2 + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // Two digits make one channel: "80" is 8 * 16 + 0 = 128, stored as 128 / 255, about 0.502.
        // With six digits alpha keeps its 1.
        channels[i] = (high * 16 + low) / 255.0f;
    }
    return glm::vec4(channels[0], channels[1], channels[2], channels[3]);
}

std::vector<TextRun> ParseRichText(std::string_view text, const glm::vec4& baseColor) {
    constexpr std::string_view closing = "</color>";
    std::vector<TextRun> runs;
    std::vector<glm::vec4> stack{baseColor};
    std::size_t literalStart = 0, i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        glm::vec4 color(1.0f);
        std::size_t tag = OpeningTag(text.substr(i), color);
        // A closing tag counts only while a tag is open; otherwise it stays literal, and the base
        // colour is never popped.
        bool closes = tag == 0 && stack.size() > 1 && text.substr(i).starts_with(closing);
        if (tag == 0 && !closes) {
            // literalStart stays where it is, so this '<' becomes part of the next literal
            // stretch.
            ++i;
            continue;
        }
        Append(runs, text.substr(literalStart, i - literalStart), stack.back());
        if (closes) {
            stack.pop_back();
            i += closing.size();
        } else {
            // Alpha of the tag multiplies the label's own alpha.
            stack.push_back({color.r, color.g, color.b, color.a * baseColor.a});
            i += tag;
        }
        literalStart = i;
    }
    Append(runs, text.substr(literalStart), stack.back());
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string plain;
    for (const TextRun& run : ParseRichText(text, glm::vec4(1.0f))) plain += run.text;
    return plain;
}

} // namespace Engine
