#pragma once
#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A stretch of text drawn in one colour.
struct TextRun {
    std::string text;
    glm::vec4 color{1.0f};
    bool operator==(const TextRun&) const = default;
};

// Splits `<color=#RRGGBB>`…`</color>` markup (also #RRGGBBAA, nestable) into coloured runs.
// Anything that is not a well-formed colour tag stays as literal text; an unclosed tag runs to the end.
std::vector<TextRun> ParseRichText(std::string_view text, const glm::vec4& baseColor);

// The visible characters only.
std::string StripRichText(std::string_view text);

// "#RRGGBB" or "#RRGGBBAA" (the '#' optional) as a colour in 0..1; empty when malformed.
std::optional<glm::vec4> ParseHexColor(std::string_view hex);

} // namespace Engine
